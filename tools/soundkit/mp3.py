"""The form that sounds ship in."""

import io

import numpy as np
import soundfile

from soundkit.signal import RATE


def encode(sound):
    file = io.BytesIO()
    with soundfile.SoundFile(file, "w", RATE, sound.ndim, format="MP3") as mp3:
        # The encoder keeps a copy of each write on the stack.
        for start in range(0, len(sound), RATE):
            mp3.write(np.ascontiguousarray(sound[start : start + RATE], np.float32))
    return file.getvalue()
