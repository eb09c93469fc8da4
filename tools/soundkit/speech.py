"""Mandarin speech from eSpeak NG. It is given pinyin with tone numbers, for it reads characters as English."""

import ctypes
from dataclasses import dataclass
from functools import cache

import numpy as np

from soundkit.signal import RATE, band, fade, room, trim

SYNCHRONOUS_OUTPUT = 2
RATE_PARAMETER, VOLUME_PARAMETER, PITCH_PARAMETER, RANGE_PARAMETER = 1, 2, 3, 4

_heard = []


@ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int, ctypes.c_void_p)
def _collect(samples, count, _events):
    if count > 0:
        _heard.append(np.ctypeslib.as_array(samples, (count,)) / 32768)
    return 0


@cache
def _synthesizer():
    """The library and its sample rate. Starting the program instead would take longer than all the speaking."""
    library = ctypes.CDLL("libespeak-ng.so.1")
    sample_rate = library.espeak_Initialize(SYNCHRONOUS_OUTPUT, 0, None, 0)
    library.espeak_SetSynthCallback(_collect)
    return library, sample_rate


@dataclass(frozen=True)
class Voice:
    variant: str  # one of `espeak-ng --voices=variant`
    pitch: int  # 0 to 99
    pace: int  # words a minute
    size: float = 1.0  # of the throat: below 1 is childlike, above 1 burly

    def say(self, pinyin):
        library, sample_rate = _synthesizer()
        if library.espeak_SetVoiceByName(f"cmn-latn-pinyin+{self.variant}".encode()):
            raise RuntimeError("eSpeak NG has no Mandarin voice")
        # The full volume would clip inside the synthesizer; the wide range keeps the four tones apart.
        settings = {RATE_PARAMETER: self.pace, VOLUME_PARAMETER: 60, PITCH_PARAMETER: self.pitch, RANGE_PARAMETER: 85}
        for parameter, value in settings.items():
            library.espeak_SetParameter(parameter, value, 0)

        _heard.clear()
        text = pinyin.encode()
        library.espeak_Synth(text, ctypes.c_size_t(len(text) + 1), 0, 0, 0, 0, None, None)
        speech = _stretch(trim(np.concatenate(_heard), floor=-45), self.size * RATE / sample_rate)
        return fade(trim(room(band(fade(speech), 90, 6500), 0.22, 0.14), floor=-48), rise=0.003)


def _stretch(sound, factor):
    padded = -(-len(sound) // 4096) * 4096
    stretched = round(padded * factor / 64) * 64
    return np.fft.irfft(np.fft.rfft(sound, padded), stretched)[: len(sound) * stretched // padded]
