"""Plays pentatonic music that is written in numbered notation.

A note is a degree (1, 2, 3, 5 or 6; 0 is a rest), with ' for each octave up and , for each octave down; then perhaps
an ornament; then its length in quavers after a colon, unless that is 1. Bars end in "|". The ornaments are
~ vibrato, / a slide up from the degree below, ^ a grace note from the degree above and * a tremolo.
"""

import re
from dataclasses import dataclass

import numpy as np

from soundkit import instruments
from soundkit.signal import RATE, fade, pan, room, trim

DEGREES = "12356"
SEMITONES = (0, 2, 4, 7, 9)
OCTAVE = len(DEGREES)
LAST_RING = 4  # seconds that strings may sound on after the last bar
NOTE = re.compile(r"([012356])([',]*)([~/^*]?)(?::([\d.]+))?")

# The chord on each degree, bass first. The scale has no fifth above 3, so that one is the tonic chord inverted.
CHORDS = {
    "1": "1,, 1, 5, 1 3",
    "2": "2,, 2, 6, 2 5",
    "3": "3,, 3, 5, 1 3",
    "5": "5,, 2, 5, 6, 2",
    "6": "6,, 3, 6, 1 3",
}


@dataclass
class Note:
    step: int | None  # along the scale from the tonic; None for a rest
    ornament: str
    quavers: float


@dataclass
class Section:
    """A few bars. The figure is what the accompanist plays in each: a digit picks a string of the chord, "." waits."""

    chords: str
    figure: str
    zither: str = ""
    flute: str = ""
    woodblock: str = ""  # one bar: "x" is high, "o" low and "." silent
    sweep: bool = False  # led into by a glissando


def parse(text):
    notes = []
    for word in text.split():
        degree, octaves, ornament, quavers = NOTE.fullmatch(word).groups()
        step = None if degree == "0" else DEGREES.index(degree) + OCTAVE * (octaves.count("'") - octaves.count(","))
        notes.append(Note(step, ornament, float(quavers or 1)))
    return notes


def pitch_of(step, tonic):
    return tonic + 12 * (step // OCTAVE) + SEMITONES[step % OCTAVE]


def perform(sections, tonic, crotchets_a_minute):
    """The sections one after the other, slowing down over the last, in a small hall."""
    lengths = [len(section.chords.split()) * len(section.figure) for section in sections]
    band = _Band(tonic, 30 / crotchets_a_minute, slows_from=sum(lengths[:-1]), ends=sum(lengths))
    for index, section in enumerate(sections):
        band.play(section, sum(lengths[:index]))
    return fade(trim(room(band.tape, 1.7, 0.38), floor=-60), rise=0.005, fall=0.6)


class _Band:
    """Records the notes of the players. Times are in quavers from the start of the piece."""

    def __init__(self, tonic, quaver, slows_from, ends):
        self.tonic, self.quaver, self.slows_from = tonic, quaver, slows_from
        self.random = np.random.RandomState(tonic)
        self.tape = np.zeros((round((self._seconds(ends) + LAST_RING) * RATE), 2), np.float32)

    def play(self, section, start):
        bar = len(section.figure)
        chords = section.chords.split()
        for index, chord in enumerate(chords):
            self._accompany(section, parse(CHORDS[chord]), start + index * bar)
        for melody, player in ((section.zither, self._pluck), (section.flute, self._blow)):
            if melody:
                self._phrase(melody, player, start, bar, len(chords))
        if section.sweep:
            for step in range(10):
                self._add(start - 1.3 + step * 0.12, instruments.zither(self._pitch(step - 2)), 0.07 + step / 90, 0.1)

    def _phrase(self, melody, player, start, bar, bar_count):
        bars = [parse(text) for text in melody.split("|") if text.strip()]
        if [sum(note.quavers for note in notes) for notes in bars] != [bar] * bar_count:
            raise ValueError(f"Not {bar_count} bars of {bar} quavers: {melody}")
        at = 0
        for note in sum(bars, []):
            if note.step is not None:
                # Each phrase of four bars swells and ebbs, and leans on the first beat of a bar.
                arch = np.sin(np.pi * (at / (4 * bar) % 1))
                player(note, start + at, 0.7 + 0.2 * arch + (0.1 if at % bar == 0 else 0))
            at += note.quavers

    def _accompany(self, section, chord, start):
        self._add(start, instruments.zither(self._pitch(chord[0].step), 3.4, brightness=0.3), 0.36, 0)
        for at, string in enumerate(section.figure):
            if string != ".":
                sound = instruments.zither(self._pitch(chord[int(string)].step), 2.0, brightness=0.55)
                self._add(start + at, sound, 0.17 if at % 2 else 0.21, -0.45)
        for at, stroke in enumerate(section.woodblock):
            if stroke != ".":
                self._add(start + at, instruments.woodblock(self._pitch(8 if stroke == "x" else 5)), 0.09, 0.6)

    def _pluck(self, note, at, force):
        pitch = self._pitch(note.step)
        if note.ornament == "*":
            strokes = round(note.quavers * self.quaver * 11)
            for stroke in range(strokes):
                gain = 0.5 if stroke == 0 else 0.2 + 0.07 * np.sin(np.pi * stroke / strokes) - 0.04 * (stroke % 2)
                self._add(at + note.quavers * stroke / strokes, instruments.zither(pitch, 0.3), gain * force, 0.25)
            return
        if note.ornament == "^":
            self._add(at - 0.08 / self.quaver, instruments.zither(self._pitch(note.step + 1), 0.2), 0.3 * force, 0.25)
        seconds = 3.2 if note.quavers > 2 else 1.5
        sound = instruments.zither(pitch, seconds, 0.32 if note.ornament == "~" else 0.0, self._slide(note))
        self._add(at, sound, 0.6 * force, 0.25)

    def _blow(self, note, at, force):
        """The flute sounds an octave above what is written."""
        if note.ornament == "^":
            self._add(at - 0.09 / self.quaver, instruments.flute(self._pitch(note.step + 1) + 12, 0.06), 0.2, -0.15)
        seconds = round(self._seconds(at + note.quavers) - self._seconds(at), 2)
        self._add(at, instruments.flute(self._pitch(note.step) + 12, seconds, self._slide(note)), 0.3 * force, -0.15)

    def _slide(self, note):
        return self._pitch(note.step) - self._pitch(note.step - 1) if note.ornament == "/" else 0

    def _pitch(self, step):
        return pitch_of(step, self.tonic)

    def _seconds(self, at):
        return self.quaver * (at + 0.015 * max(0, at - self.slows_from) ** 2)

    def _add(self, at, sound, gain, side):
        # No hand is as even as a clock.
        start = round((self._seconds(at) + self.random.uniform(0, 0.012)) * RATE)
        self.tape[start : start + len(sound)] += pan(sound, side) * (gain * self.random.uniform(0.92, 1.05))
