"""The pitched instruments. Each takes a frequency and how long the note is held, and returns a mono sound."""

import numpy as np

from .dsp import clock, decay, fade, filtered, harmonics, high_pass, low_pass, noise, resonance, scoop, sine, struck
from .dsp import vibrato


def _plucked(frequency, t, position, ring, damping):
    """A string plucked at a fraction of its length. Damping makes the upper harmonics die sooner."""
    def level(n):
        return np.sin(np.pi * n * position) / n * decay(t, ring / (1 + damping * (n - 1)))
    return harmonics(frequency, t, level)


def _section(frequency, t, level, spread):
    """Three players on one note, slightly out of tune with each other."""
    players = ((-spread, 4.7, 0.5), (0, 5.4, 1), (spread * 1.3, 6.1, 0.5))
    return sum(share * harmonics(frequency * (1 + detune) * vibrato(t, 0.1, speed), t, level)
               for detune, speed, share in players)


def banjo(frequency, held):
    t = clock(held + 0.15)
    return _plucked(frequency * scoop(t, -0.3, 0.015), t, 0.11, 0.28, 0.25) * fade(t, 0.002, 0.1)


def guitar(frequency, held):
    t = clock(held + 0.08)
    return _plucked(frequency, t, 0.22, 0.7, 0.9) * fade(t, 0.003, 0.08)


def surf_guitar(frequency, held):
    t = clock(held + 0.1)
    string = _plucked(frequency * scoop(t, 0.5, 0.02) * vibrato(t, 0.2), t, 0.14, 0.9, 0.35)
    return string * (1 + 0.3 * sine(9, t)) * fade(t, 0.002, 0.1)


def fuzz_guitar(frequency, held):
    t = clock(held + 0.05)
    pitch = frequency * scoop(t, 0.6, 0.02) * vibrato(t, 0.25)
    tone = harmonics(pitch, t, lambda n: (1 if n % 2 else 0.6) / n ** 0.8, count=40)
    return filtered(tone * decay(t, 1.6) * fade(t, 0.004, 0.05), low_pass(2800), high_pass(110))


def harpsichord(frequency, held):
    t = clock(held + 0.1)
    strings = _plucked(frequency, t, 0.13, 0.6, 0.15) + 0.3 * _plucked(frequency * 2.002, t, 0.2, 0.4, 0.2)
    return strings * fade(t, 0.002, 0.1)


def clavinet(frequency, held):
    t = clock(held + 0.03)
    wah = 500 + 1900 * decay(t, 0.08)
    tone = harmonics(frequency, t, lambda n: (0.3 + 2 / (1 + ((n * frequency - wah) / 350) ** 2)) / n)
    return tone * decay(t, 0.5) * fade(t, 0.003, 0.03)


def upright_bass(frequency, held):
    t = clock(held + 0.05)
    return _plucked(frequency, t, 0.24, 0.5, 0.7) * fade(t, 0.006, 0.05)


def electric_bass(frequency, held):
    t = clock(held + 0.03)
    return _plucked(frequency, t, 0.16, 0.9, 0.6) * fade(t, 0.004, 0.03)


def marimba(frequency, held):
    t = clock(held + 0.35)
    return struck(frequency, t, ((1, 1, 0.25), (4, 0.45, 0.06), (9.9, 0.12, 0.02))) * fade(t, 0.002, 0.2)


def xylophone(frequency, held):
    t = clock(held + 0.2)
    return struck(frequency, t, ((1, 1, 0.15), (3, 0.5, 0.06), (6.1, 0.2, 0.025))) * fade(t, 0.001, 0.15)


def bell(frequency, held):
    t = clock(held + 0.6)
    modes = ((1, 1, 0.55), (2, 0.35, 0.35), (3.01, 0.2, 0.2), (5.4, 0.12, 0.08))
    return struck(frequency, t, modes) * fade(t, 0.002, 0.5)


def whistle(frequency, held):
    t = clock(held + 0.04)
    tone = harmonics(frequency * scoop(t, 1.2, 0.02) * vibrato(t, 0.3, 6), t, lambda n: n ** -3.5, count=3)
    breath = filtered(noise(t, 1), resonance(frequency, 8))
    return (tone + 0.4 * breath) * fade(t, 0.02, 0.05)


def theremin(frequency, held):
    t = clock(held + 0.1)
    pitch = frequency * scoop(t, 2, 0.035) * vibrato(t, 0.5, 6.3)
    return harmonics(pitch, t, lambda n: n ** -2.2, count=6) * fade(t, 0.04, 0.1)


def clarinet(frequency, held):
    t = clock(held + 0.04)
    tone = harmonics(frequency * vibrato(t, 0.1), t, lambda n: (1 if n % 2 else 0.1) / n ** 1.2, count=11)
    return tone * fade(t, 0.02, 0.05)


def kazoo(frequency, held):
    t = clock(held + 0.03)
    buzz = harmonics(frequency * scoop(t, 1.5, 0.025) * vibrato(t, 0.3, 6.5), t, lambda n: n ** -0.8)
    return filtered(buzz * fade(t, 0.012, 0.04), resonance(1300, 1.1))


def accordion(frequency, held):
    t = clock(held + 0.04)
    return _section(frequency, t, lambda n: (1 if n % 2 else 0.55) / n ** 1.25, 0.005) * fade(t, 0.015, 0.05)


def organ(frequency, held):
    t = clock(held + 0.05)
    stops = {1: 1, 2: 0.7, 3: 0.5, 4: 0.35, 6: 0.15, 8: 0.15}
    tone = harmonics(frequency * vibrato(t, 0.08, 6.6), t, lambda n: stops.get(n, 0), count=8)
    return tone * (1 + 0.15 * sine(6.6, t)) * fade(t, 0.008, 0.05)


def brass(frequency, held):
    t = clock(held + 0.06)
    brightness = 500 + 1700 * (1 - decay(t, 0.025)) * (0.7 + 0.3 * decay(t, 0.2))
    pitch = frequency * scoop(t, 0.6, 0.02) * vibrato(t, 0.15)
    return harmonics(pitch, t, lambda n: np.exp(-n * frequency / brightness) / n ** 0.5) * fade(t, 0.012, 0.07)


def tuba(frequency, held):
    t = clock(held + 0.05)
    brightness = 150 + 350 * (1 - decay(t, 0.02)) * decay(t, 0.35)
    tone = harmonics(frequency * scoop(t, 0.8, 0.02), t, lambda n: np.exp(-n * frequency / brightness) / n ** 0.3)
    return tone * fade(t, 0.015, 0.06)


def fiddle(frequency, held):
    t = clock(held + 0.05)
    bowed = harmonics(frequency * scoop(t, 0.5, 0.025) * vibrato(t, 0.25, 6), t, lambda n: 1 / n) * fade(t, 0.025, 0.06)
    return filtered(bowed + filtered(bowed, resonance(2400, 2)), low_pass(3500))


def strings(frequency, held):
    t = clock(held + 0.12)
    return _section(frequency, t, lambda n: np.exp(-n * frequency / 4000) / n, 0.004) * fade(t, 0.025, 0.12)


def choir(frequency, held):
    t = clock(held + 0.25)
    voices = _section(frequency, t, lambda n: 1 / n, 0.006) * fade(t, 0.09, 0.25)
    formants = ((700, 1), (1100, 0.7), (2700, 0.35))
    return sum(level * filtered(voices, resonance(centre, 4)) for centre, level in formants)
