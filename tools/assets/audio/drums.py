"""The percussion. Each function returns one hit, as loud as it should be beside the others."""

from .dsp import clock, decay, fade, filtered, high_pass, low_pass, noise, resonance, sine, struck, with_peak


def _hit(sound, t, decibels):
    return with_peak(sound * fade(t, 0.001, t[-1] / 3), decibels)


def _skin(t, frequency, bend, ring):
    return sine(frequency * (1 + bend * decay(t, 0.025)), t) * decay(t, ring)


def _hiss(t, lowest, ring):
    return filtered(noise(t, lowest), high_pass(lowest), low_pass(9000), low_pass(12000)) * decay(t, ring)


def kick():
    t = clock(0.25)
    return _hit(_skin(t, 56, 2, 0.07) + 0.15 * _hiss(t, 1500, 0.005), t, 0)


def snare():
    t = clock(0.25)
    return _hit(_skin(t, 185, 0.4, 0.04) + _hiss(t, 1100, 0.055), t, -1)


def brush():
    t = clock(0.2)
    return _hit(_hiss(t, 1800, 0.05) * fade(t, 0.008, 0.05), t, -6)


def clap():
    t = clock(0.2)
    hands = decay(t % 0.011, 0.004) * (t < 0.022) + decay(t - 0.022, 0.035) * (t >= 0.022)
    return _hit(filtered(noise(t, 2), resonance(1300, 1.5), low_pass(6000)) * hands, t, -2)


def hat():
    t = clock(0.08)
    return _hit(_hiss(t, 6500, 0.018), t, -11)


def ride():
    t = clock(0.5)
    ping = struck(3150, t, ((1, 0.1, 0.2), (1.47, 0.08, 0.15), (2.09, 0.06, 0.12)))
    return _hit(_hiss(t, 5500, 0.13) + ping, t, -15)


def crash():
    t = clock(1.6)
    return _hit(_hiss(t, 3200, 0.42), t, -7)


def woodblock():
    t = clock(0.1)
    return _hit(struck(880, t, ((1, 1, 0.018), (2.6, 0.4, 0.008))), t, -7)


def cowbell():
    t = clock(0.25)
    return _hit(struck(560, t, ((1, 1, 0.05), (1.48, 0.8, 0.06), (3, 0.3, 0.03), (4.44, 0.25, 0.02))), t, -9)


def tom():
    t = clock(0.35)
    return _hit(_skin(t, 125, 0.6, 0.09) + 0.2 * _hiss(t, 700, 0.012), t, -3)


def war_drum():
    t = clock(0.7)
    return _hit(_skin(t, 68, 0.9, 0.16) + 0.5 * _skin(t, 151, 0.4, 0.08) + 0.3 * _hiss(t, 400, 0.02), t, 0)
