"""Mixes the band down to a stereo loop. Every step treats time as a circle, so the loop has no seam."""

import numpy as np

from . import band
from .dsp import RATE, fade, filtered, gain, high_pass, low_pass, noise, samples, with_rms

LOUDNESS_DB = -19
CEILING_DB = -2.5
REVERB_DB = -11
CHORD_POSITIONS = (-0.5, 0.55, 0.1)
PRE_ROLL_SECONDS = 0.012


def _panned(track, position):
    """Places a track between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer([np.cos(angle), np.sin(angle)], track)


def _reverb(stereo, seconds):
    """The room's answer alone: the sound convolved with dying noise, different for each ear."""
    t = np.arange(stereo.shape[1]) / RATE
    room = np.array([noise(t, ear) for ear in (8, 9)]) * gain(-60 * t / seconds) * fade(t, 0.03, 1)
    echoes = np.fft.irfft(np.fft.rfft(stereo) * np.fft.rfft(room), len(t))
    return filtered(echoes, high_pass(250), low_pass(4500))


def _limited(stereo):
    """Rounds off the rare peaks that come near the ceiling and leaves the rest alone."""
    knee = gain(CEILING_DB - 4)
    headroom = gain(CEILING_DB) - knee
    below_knee = np.clip(stereo, -knee, knee)
    return below_knee + headroom * np.tanh((stereo - below_knee) / headroom)


def mix(song):
    lead, partner = band.melody(song)
    chords = sum(_panned(with_rms(track, 0), position) for track, position in zip(band.chords(song), CHORD_POSITIONS))
    front = with_rms(_panned(lead, 0.12) + _panned(partner, -0.25), 0) + with_rms(chords, -6)
    bass = with_rms(_panned(band.bass(song), 0), -3)
    drums = with_rms(_panned(band.drums(song), 0), -5.5)
    reverb = with_rms(_reverb(front + 0.5 * drums, song.groove.reverb_seconds), REVERB_DB)
    master = _limited(with_rms(filtered(front + bass + drums + reverb, high_pass(35)), LOUDNESS_DB))
    # Starting just ahead of the downbeat keeps its attack, which the encoder smears, away from the file's ends.
    return np.roll(master, samples(PRE_ROLL_SECONDS), axis=1)
