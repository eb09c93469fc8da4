"""Shaping, mixing and levelling of samples."""

import numpy as np

RATE = 32000


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def noise(seconds, seed):
    return np.random.RandomState(seed).standard_normal(round(seconds * RATE))


def fade(sound, rise=0.001, fall=0.02):
    """The sound brought in from silence and out to it, over so many seconds."""
    at = np.arange(len(sound)) / RATE
    gain = np.clip(at / rise, 0, 1) * np.clip((at[-1] - at) / fall, 0, 1) ** 2
    return (sound.T * gain).T


def band(sound, low, high):
    """What lies between two frequencies, with slopes of 12 dB an octave."""
    size = fast_size(len(sound) + RATE // 20)
    hertz = np.fft.rfftfreq(size, 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound, size) * gain)[: len(sound)]


def fast_size(length):
    """A length of at least this that the Fourier transform is quick for."""
    return 1 << (length - 1).bit_length()


def mix(*parts):
    """The sum of (start in seconds, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in parts]
    total = np.zeros((max(at + len(sound) for at, sound in placed), *placed[0][1].shape[1:]))
    for at, sound in placed:
        total[at : at + len(sound)] += sound
    return total


def pan(sound, side):
    """The sound in two channels, from -1 (left) to 1 (right)."""
    angle = (side + 1) * np.pi / 4
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def room(sound, seconds, amount, seed=0):
    """The sound with a reverberation that dies away in so many seconds. Each channel gets its own."""
    if sound.ndim == 2:
        return np.column_stack([room(channel, seconds, amount, seed) for seed, channel in enumerate(sound.T)])
    at = times(seconds)
    tail = fade(band(noise(seconds, seed), 200, 3500) * 1000 ** (-at / seconds), rise=0.02)
    response = tail * amount / np.linalg.norm(tail)
    response[0] = 1

    size = fast_size(2 * len(response))
    spectrum, block = np.fft.rfft(response, size), size - len(response)
    echoes = [
        (start / RATE, np.fft.irfft(np.fft.rfft(sound[start : start + block], size) * spectrum))
        for start in range(0, len(sound), block)
    ]
    return mix(*echoes)[: len(sound) + len(response)]


def trim(sound, floor=-55):
    """The sound without the ends that lie so many decibels below its peak."""
    height = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    audible = np.flatnonzero(height > height.max() * 10 ** (floor / 20))
    return sound[audible[0] : audible[-1] + 1]


def loudness(sound):
    """The mean level of the loudest fifth of a second, in decibels below full scale."""
    window = RATE // 5
    power = np.pad((sound**2).reshape(len(sound), -1).mean(axis=1), window).cumsum()
    return 10 * np.log10((power[window:] - power[:-window]).max() / window)


def level(sound, decibels):
    """The sound at that loudness, or softer where its peak would come within 3 dB of full scale."""
    return sound * min(10 ** ((decibels - loudness(sound)) / 20), 0.7 / np.abs(sound).max())
