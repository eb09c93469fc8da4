"""Strings, flute, bells and the things on a mahjong table. Pitches are MIDI numbers: 69 is 440 Hz."""

from functools import cache

import numpy as np

from soundkit.signal import RATE, band, fade, noise, times

HIGHEST_PARTIAL = 9000


def hertz(pitch):
    return 440 * 2 ** ((pitch - 69) / 12)


def _partials(cycles, at, partials):
    """The sum of (ratio, strength, decay in seconds) partials over a fundamental that has run so many cycles."""
    total = np.zeros(len(at), np.float32)
    phase, at = (2 * np.pi * cycles).astype(np.float32), at.astype(np.float32)
    for ratio, strength, decay in partials:
        heard = slice(0, round(8 * decay * RATE))
        total[heard] += strength * np.sin(ratio * phase[heard]) * np.exp(-at[heard] / decay)
    return total


def _cycles(pitch):
    return np.cumsum(hertz(pitch)) / RATE


def _vibrato(at, depth, delay):
    return depth * np.sin(2 * np.pi * 5.3 * at) * np.clip((at - delay) / 0.35, 0, 1)


@cache
def zither(pitch, seconds=2.6, vibrato=0.0, slide=0, brightness=1.0):
    """A plucked string. The left hand may shake it, or press it up from `slide` semitones below."""
    at = times(seconds)
    pressed = np.clip((at - 0.05) / 0.13, 0, 1)
    bend = _vibrato(at, vibrato, 0.15) - slide * (1 + np.cos(np.pi * pressed)) / 2
    ring = 0.85 * (262 / hertz(pitch)) ** 0.4
    # Plucking at a seventh of the length thins out the seventh partial; stiffness stretches them all a little.
    partials = [
        (n * (1 + 4e-5 * n * n), np.sin(np.pi * n / 7.3) / n ** (2.3 - 0.75 * brightness), ring / (1 + 0.3 * (n - 1)))
        for n in range(1, min(20, int(HIGHEST_PARTIAL / hertz(pitch))) + 1)
    ]
    string = _partials(_cycles(pitch + bend), at, partials)
    nail = band(noise(0.03, pitch), 1200, 4500) * np.exp(-times(0.03) / 0.004)
    string[: len(nail)] += 0.1 * brightness * nail
    return fade(string / np.abs(string).max(), rise=0.002, fall=seconds / 3)


@cache
def flute(pitch, seconds, slide=0):
    """A bamboo flute: a breathy tone that swells, with a vibrato that sets in on long notes."""
    at = times(seconds + 0.08)
    bend = _vibrato(at, 0.16, 0.3) - (0.25 + slide) * np.exp(-at / 0.05)
    strengths = (1, 0.32, 0.2, 0.06, 0.04, 0.015)
    tone = _partials(_cycles(pitch + bend), at, [(n + 1, strength, 6) for n, strength in enumerate(strengths)])
    breath = band(noise(seconds + 0.08, pitch), hertz(pitch), 3500) * (0.035 + 0.12 * np.exp(-at / 0.06))
    swell = 0.75 + 0.25 * np.sin(np.pi * at / at[-1]) + _vibrato(at, 0.05, 0.3)
    return fade((tone + breath) * swell * 0.5, rise=0.05, fall=min(0.12 + seconds / 6, 0.4))


def _struck(frequency, seconds, partials):
    at = times(seconds)
    audible = [partial for partial in partials if partial[0] * frequency < HIGHEST_PARTIAL]
    return fade(_partials(frequency * at, at, audible), rise=0.0005, fall=seconds / 4)


def chime(pitch, seconds=0.9):
    """A small bell."""
    partials = [(1, 1, 0.24), (1.004, 0.3, 0.3), (2, 0.18, 0.14), (2.76, 0.12, 0.08), (5.4, 0.05, 0.03)]
    return _struck(hertz(pitch), seconds, [(ratio, strength, ring * seconds) for ratio, strength, ring in partials])


def gong(pitch, seconds=2.2):
    ratios = (1, 1.01, 1.52, 2.02, 2.48, 2.95, 3.61, 4.3, 5.2, 6.4)
    partials = [(ratio, ratio**-1.1, 0.3 * seconds / ratio**0.5) for ratio in ratios]
    return fade(_struck(hertz(pitch), seconds, partials), rise=0.008) / 3


def woodblock(pitch):
    return _struck(hertz(pitch), 0.16, [(1, 1, 0.022), (2.4, 0.35, 0.009), (3.9, 0.15, 0.005)])


def drum(pitch):
    at = times(0.45)
    skin = _partials(_cycles(pitch + 5 * np.exp(-at / 0.03)), at, [(1, 1, 0.1), (1.6, 0.4, 0.05), (2.3, 0.2, 0.03)])
    return fade(skin, fall=0.1)


def clack(seed, weight=0.5, size=1.0):
    """Two hard pieces meeting. `weight` is how much the table thuds; no two seeds sound quite alike."""
    random = np.random.RandomState(seed)
    modes = [(1, 1, 0.009), (1.47, 0.8, 0.007), (2.09, 0.6, 0.005), (2.83, 0.35, 0.003)]
    modes = [(ratio * random.uniform(0.95, 1.05), strength, ring) for ratio, strength, ring in modes]
    body = _struck(1750 / size * random.uniform(0.9, 1.1), 0.12, modes)
    snap = band(noise(0.12, seed), 1200, 6000) * np.exp(-times(0.12) / 0.003)
    thud = _struck(190, 0.12, [(1, 1, 0.02), (2.2, 0.7, 0.014), (3.7, 0.5, 0.01)])
    return fade(0.4 * body + 0.5 * snap + 0.6 * weight * thud, rise=0.0003)


def swish(seconds, rising):
    """Silk drawn through the air."""
    progress = times(seconds) / seconds
    bright = progress if rising else 1 - progress
    air = noise(seconds, 7)
    return (band(air, 300, 900) * (1 - bright) + 0.6 * band(air, 1500, 3500) * bright) * np.sin(np.pi * progress) ** 2
