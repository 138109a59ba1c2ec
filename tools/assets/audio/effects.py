"""The sound effects, all mono."""

import numpy as np

from . import drums
from .dsp import add, clock, curve, cycles, decay, fade, filtered, harmonics, hertz, high_pass, low_pass, noise
from .dsp import resonance, sine, struck, with_peak, with_rms
from .instruments import bell, brass, tuba

# A winning fart plays over the fanfare and its button's click, and the mixer clips whatever passes full scale.
SHARED_PEAK = -6.5


def _sequence(seconds, events):
    """A sound of exactly this length, mixed from (start, sound) pairs."""
    track = np.zeros_like(clock(seconds))
    for start, sound in events:
        add(track, start, sound)
    return track


def _bubble(frequency):
    t = clock(0.09)
    return sine(frequency * (2.3 - 1.3 * decay(t, 0.025)), t) * decay(t, 0.022) * fade(t, 0.003, 0.03)


def click():
    return with_peak(_sequence(0.12, [(0, _bubble(390)), (0.028, 0.3 * _bubble(620))]), -5)


def _coin(frequency, ring):
    t = clock(ring * 4)
    modes = ((1, 1, ring), (1.004, 0.4, ring), (2, 0.3, ring / 2), (2.76, 0.3, ring / 3), (4.1, 0.15, ring / 5))
    return struck(frequency, t, modes) * fade(t, 0.001, ring * 2)


def purchase():
    """The till's drawer clacks, its bell rings, and some change rattles after it."""
    drawer = [(0, 2 * drums.clap()), (0, 1.5 * drums.woodblock()), (0.05, 2 * drums.brush())]
    ring = [(0.11, _coin(2093, 0.19)), (0.11, 0.6 * _coin(1568, 0.19))]
    change = [(0.2 + 0.055 * i, 0.3 * 0.8 ** i * _coin(pitch, 0.03))
              for i, pitch in enumerate((3520, 4190, 3140, 3950, 4700))]
    return with_peak(_sequence(0.9, drawer + ring + change), -2)


def _wander(t, speed, seed):
    """A random wobble around zero with a standard deviation of one."""
    return with_rms(filtered(noise(t, seed), low_pass(speed), low_pass(speed)), 0)


def _raspberry():
    """A flap slapping shut over and over, unevenly, slowing to a sputter as the pressure runs out."""
    t = clock(1.04)
    rate = curve(t, (0, 75), (0.06, 128), (0.2, 96), (0.36, 78), (0.47, 104), (0.66, 62), (0.85, 33), (1.04, 19))
    rate *= 1 + 0.07 * _wander(t, 18, 3) + 0.05 * _wander(t, 120, 4) + 0.05 * sine(13, t)
    turns = cycles(rate, t)
    since_slap = turns % 1 / rate
    slaps = np.diff(np.floor(turns), prepend=0) * (1 + 0.25 * _wander(t, 90, 5)) * (1 + 0.25 * sine(rate / 2, t))
    spray = 0.022 * noise(t, 6) * decay(since_slap, 0.003)
    source = (slaps + spray) * curve(t, (0, 1), (0.3, 0.9), (0.38, 0.55), (0.47, 1), (1.04, 0.9))
    slack = sum(filtered(source, resonance(centre, 5)) * level for centre, level in ((170, 3), (410, 1.5), (950, 0.4)))
    tight = sum(filtered(source, resonance(centre, 5)) * level for centre, level in ((260, 2), (640, 1.3), (1700, 0.4)))
    tension = curve(t, (0, 0.3), (0.07, 1), (0.36, 0.2), (0.48, 0.9), (0.8, 0.1))
    body = with_rms(filtered(slack * (1 - tension) + tight * tension, high_pass(70)), -5)
    return filtered(np.tanh(body), high_pass(30), low_pass(4500)) * fade(t, 0.008, 0.03)


def _squeak():
    t = clock(0.24)
    pitch = curve(t, (0, 270), (0.06, 390), (0.15, 450), (0.24, 760)) * (1 + 0.025 * _wander(t, 70, 7))
    buzz = harmonics(pitch, t, lambda n: n ** -0.9) * (1 + 0.3 * sine(41, t))
    return with_peak(filtered(buzz, resonance(1000, 1.2)) * fade(t, 0.02, 0.04), -3)


def fart():
    return with_peak(_sequence(1.32, [(0, _raspberry()), (1.07, _squeak())]), SHARED_PEAK)


def victory():
    """Three trumpets climb through tonic, subdominant and dominant to a held chord of C."""
    chords = ((0, 0.15, (60, 64, 67)), (0.2, 0.06, (64, 67, 72)), (0.3, 0.06, (67, 72, 76)),
              (0.4, 0.15, (69, 72, 77)), (0.6, 0.06, (72, 77, 81)), (0.7, 0.06, (69, 74, 77)),
              (0.8, 0.15, (71, 74, 79)), (1, 0.85, (76, 79, 84)))
    trumpets = [(start, brass(hertz(note), held)) for start, held, notes in chords for note in notes]
    low = [(start, 0.8 * tuba(hertz(note), held))
           for start, held, note in ((0, 0.3, 48), (0.4, 0.3, 41), (0.8, 0.15, 43), (1, 0.85, 48))]
    sparkle = [(1 + 0.07 * i, 0.35 * bell(hertz(note), 0.1)) for i, note in enumerate((84, 88, 91, 96))]
    battery = [(start, 1.2 * drums.snare()) for start in (0, 0.4, 0.8, 0.9)] + [(1, 2.5 * drums.crash())]
    t = clock(2.1)
    fanfare = _sequence(2.7, trumpets + low + sparkle + battery)[:len(t)]
    return with_peak(fanfare * fade(t, 0.001, 0.4), SHARED_PEAK)


def timer_warning():
    """Exactly one second long: the game restarts it as it ends, so it counts the seconds down."""
    t = clock(0.2)
    beep = harmonics(988, t, lambda n: n % 2 / n ** 1.6) * decay(t, 0.3) * fade(t, 0.004, 0.06)
    return with_peak(_sequence(1, [(0, 2 * drums.woodblock()), (0.015, beep)]), -5)


EFFECTS = (click, purchase, fart, victory, timer_warning)
