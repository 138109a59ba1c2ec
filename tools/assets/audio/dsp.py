"""Oscillators, envelopes and filters. A sound is a numpy array whose last axis is time."""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 11000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample in a sound of this length."""
    return np.arange(samples(seconds)) / RATE


def hertz(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def rms(sound):
    return np.sqrt(np.mean(sound ** 2))


def with_peak(sound, decibels):
    return sound * gain(decibels) / np.abs(sound).max()


def with_rms(sound, decibels):
    return sound * gain(decibels) / rms(sound)


def noise(t, seed):
    return np.random.RandomState(seed).standard_normal(len(t))


def cycles(frequency, t):
    """How many turns an oscillator has made. The frequency is a number, or one number for each sample."""
    return np.cumsum(np.broadcast_to(frequency, t.shape)) / RATE


def sine(frequency, t):
    return np.sin(2 * np.pi * cycles(frequency, t))


def harmonics(frequency, t, level, count=24):
    """A band-limited tone whose nth harmonic has the amplitude level(n)."""
    phase = 2 * np.pi * cycles(frequency, t)
    count = min(count, int(HIGHEST_PARTIAL / np.max(frequency)))
    return sum(level(n) * np.sin(n * phase) for n in range(1, count + 1))


def struck(frequency, t, modes):
    """A ringing object. Each mode is (frequency ratio, amplitude, decay time)."""
    return sum(level * sine(frequency * ratio, t) * decay(t, time)
               for ratio, level, time in modes if frequency * ratio < HIGHEST_PARTIAL)


def vibrato(t, semitones, speed=5.5):
    """A frequency factor that starts steady and begins to wobble as the note is held."""
    return 2 ** (semitones / 12 * np.minimum(t / 0.3, 1) * sine(speed, t))


def scoop(t, semitones, time):
    """A frequency factor that slides up into the note."""
    return 2 ** (-semitones / 12 * decay(t, time))


def decay(t, time):
    return np.exp(-t / time)


def fade(t, attack, release):
    """An envelope that rises smoothly from silence and is back there at the last sample."""
    ramps = np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)
    return np.sin(ramps * np.pi / 2) ** 2


def curve(t, *points):
    """Straight lines through (time, value) points."""
    return np.interp(t, *zip(*points))


def low_pass(cutoff):
    return lambda f: 1 / (1 + 2 ** 0.5 * 1j * f / cutoff - (f / cutoff) ** 2)


def high_pass(cutoff):
    return lambda f: -(f / cutoff) ** 2 * low_pass(cutoff)(f)


def resonance(centre, sharpness):
    return lambda f: 1j * f / centre / sharpness / (1 + 1j * f / centre / sharpness - (f / centre) ** 2)


def filtered(sound, *responses):
    """Runs a sound through filters in series. What rings on past its end comes round to its start."""
    length = sound.shape[-1]
    frequencies = np.fft.rfftfreq(length, 1 / RATE)
    response = np.prod([response(frequencies) for response in responses], axis=0)
    return np.fft.irfft(np.fft.rfft(sound) * response, length)


def add(track, start, sound):
    """Mixes a sound into a track at a time in seconds. What overhangs the end comes round to the start."""
    track[(samples(start) + np.arange(len(sound))) % len(track)] += sound
