"""Performs a song: one mono track for each player, exactly as long as the loop."""

from functools import lru_cache

import numpy as np

from . import notation
from .dsp import add, clock, hertz, rms
from .drums import crash

LOWEST_BASS_NOTE = notation.midi_note("A1")
LOWEST_CHORD_NOTE = notation.midi_note("E3")
LEGATO = 0.88


@lru_cache(maxsize=512)
def _note(instrument, midi_note, held):
    return instrument(hertz(midi_note), held)


def _silence(song):
    return np.zeros_like(clock(song.seconds(song.beats)))


def _play(track, song, instrument, event, midi_note):
    start, end = song.seconds(event.start), song.seconds(event.start + event.length)
    accent = 1 if event.start % 1 == 0 else 0.85
    add(track, start, accent * _note(instrument, midi_note, round((end - start) * LEGATO, 3)))


def _from_beat(beat, text, song):
    return [event._replace(start=beat + event.start) for event in notation.events(text, song.groove.beats)]


def _repeated(pattern, song):
    length = len(pattern.split("|")) * song.groove.beats
    return [event for beat in range(0, song.beats, length) for event in _from_beat(beat, pattern, song)]


def _in_octave_from(lowest, midi_note):
    return lowest + (midi_note - lowest) % 12


def _voicing(song, event, lowest):
    """The notes that a symbol of a groove's pattern stands for."""
    chord = song.chord_at(event.start)
    root = _in_octave_from(lowest, chord.root)
    if event.symbol == "x":
        return [_in_octave_from(lowest + 3, root + interval) for interval in chord.intervals]
    if event.symbol == ">":
        return [_in_octave_from(lowest, song.chord_at(int(event.start) + 1).root) - 1]
    intervals = {"1": [0], "3": [chord.intervals[1]], "5": [7], "8": [12], "p": [-12, -5, 0]}[event.symbol]
    return [root + interval for interval in intervals]


def _cut_at_chord_changes(song, event):
    """Splits a held note wherever the chord changes under it, so that it can follow."""
    end = event.start + event.length
    changes = [beat for beat in range(int(event.start) + 1, int(np.ceil(end)))
               if song.chord_at(beat) != song.chord_at(beat - 1)]
    return [event._replace(start=start, length=stop - start)
            for start, stop in zip([event.start] + changes, changes + [end])]


def _accompaniment(song, instrument, pattern, lowest):
    track = _silence(song)
    for written in _repeated(pattern, song):
        for event in _cut_at_chord_changes(song, written):
            for midi_note in _voicing(song, event, lowest):
                _play(track, song, instrument, event, midi_note)
    return track


def bass(song):
    return sum(_accompaniment(song, *part, LOWEST_BASS_NOTE) for part in song.groove.bass.items())


def chords(song):
    return [_accompaniment(song, *part, LOWEST_CHORD_NOTE) for part in song.groove.chords.items()]


def _solo(song, instrument, tune, first_beat, tonic):
    """One phrase on one instrument, with an RMS of one while it lasts."""
    track = _silence(song)
    for event in _from_beat(first_beat, tune, song):
        _play(track, song, instrument, event, tonic + notation.semitones(event.symbol, song.mode))
    return track / rms(track) / len(song.form) ** 0.5


def melody(song):
    """The tracks of the lead and of the partner, who drops an octave and softens when they play together."""
    tracks = {song.lead: _silence(song), song.partner: _silence(song)}
    for number, (phrase, players) in enumerate(song.form):
        for instrument, shift, level in zip(players, (0, -12), (1, 0.6)):
            solo = _solo(song, instrument, phrase.tune, number * song.phrase_beats, song.tonic + shift)
            tracks[instrument] += level * solo
    return tracks[song.lead], tracks[song.partner]


def _strike(track, song, drum, events):
    hit = drum()
    for event in events:
        add(track, song.seconds(event.start), hit * {"x": 1, "o": 0.5}[event.symbol])


def drums(song):
    """The groove's beat, with a fill and a cymbal to lead into every other phrase, counting back from the end."""
    track = _silence(song)
    for drum, pattern in song.groove.drums.items():
        _strike(track, song, drum, _repeated(pattern, song))
    for turn in range(song.beats, 0, -2 * song.phrase_beats):
        for drum, bar in song.groove.fill.items():
            _strike(track, song, drum, _from_beat(turn - song.groove.beats, bar, song))
        add(track, song.seconds(turn), 0.7 * crash())
    return track
