"""What the table effects and the interface sounds have in common: short runs of notes in the key of D."""

from soundkit.instruments import chime, zither
from soundkit.score import parse, pitch_of
from soundkit.signal import fade, level, mix, room, trim

TONIC = 74

# Loudness by purpose: what is heard all the time stays below what asks for attention, and that below the voices.
FAINT, SOFT, CLEAR, SPOKEN = -28, -24, -20, -17


def run(instrument, notes, quaver=0.09):
    """The notes, in the notation of soundkit.score, one after the other."""
    parts, at = [], 0
    for note in parse(notes):
        parts.append((at, instrument(pitch_of(note.step, TONIC))))
        at += note.quavers * quaver
    return mix(*parts)


def string(pitch):
    return zither(pitch, 1.1)


def finish(sound, loudness):
    """The sound in the tea house's room, at its loudness."""
    return level(fade(trim(room(sound, 0.35, 0.16), floor=-50), rise=0.0003), loudness)


def ding():
    """The countdown repeats it every second."""
    return finish(run(lambda pitch: chime(pitch, 0.55), "5'"), SOFT)
