"""The text that tunes, chords and rhythms are written in.

Bars are separated by `|` and beats by spaces. The symbols within a beat share it equally, so `1 35 1'76 .` is
a quarter note, two eighths, a triplet and a rest. `-` holds the note before it.

In a tune, a digit is a degree of the song's mode. `#` or `b` before it bends it by a semitone, and `'` or `,`
after it moves it an octave up or down.

Chords are Roman numerals on the degrees of the mode, major in capitals and minor in small letters, with `7` to
add a minor seventh. The chords within a bar share it equally.
"""

import re
from typing import NamedTuple

MAJOR = (0, 2, 4, 5, 7, 9, 11)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
MINOR = (0, 2, 3, 5, 7, 8, 10)
HARMONIC_MINOR = (0, 2, 3, 5, 7, 8, 11)
PHRYGIAN = (0, 1, 3, 5, 7, 8, 10)
PHRYGIAN_DOMINANT = (0, 1, 4, 5, 7, 8, 10)

_NUMERALS = ("I", "II", "III", "IV", "V", "VI", "VII")
_SYMBOL = re.compile(r"[#b]?.[',]*")


class Event(NamedTuple):
    """Something played. Times are in beats."""
    start: float
    length: float
    symbol: str


class Chord(NamedTuple):
    root: int
    intervals: tuple


def _slots(text, beats_per_bar):
    for bar_number, bar in enumerate(text.split("|")):
        beats = bar.split()
        if len(beats) != beats_per_bar:
            raise ValueError(f"the bar '{bar.strip()}' should have {beats_per_bar} beats")
        for beat_number, beat in enumerate(beats, bar_number * beats_per_bar):
            symbols = _SYMBOL.findall(beat)
            for i, symbol in enumerate(symbols):
                yield Event(beat_number + i / len(symbols), 1 / len(symbols), symbol)


def events(text, beats_per_bar):
    """What a line plays, with holds joined to their notes and rests left out."""
    joined = []
    for slot in _slots(text, beats_per_bar):
        if slot.symbol == "-":
            joined[-1] = joined[-1]._replace(length=joined[-1].length + slot.length)
        else:
            joined.append(slot)
    return [event for event in joined if event.symbol != "."]


def _accidental(symbol):
    return symbol.count("#") - symbol.count("b")


def midi_note(name):
    """The number of a note named like `F#4`."""
    return MAJOR["CDEFGAB".index(name[0])] + _accidental(name) + 12 * (int(name[-1]) + 1)


def semitones(symbol, mode):
    """How far a note of a tune lies above the tonic."""
    degree = int(symbol.strip("#b',"))
    return mode[degree - 1] + _accidental(symbol) + 12 * (symbol.count("'") - symbol.count(","))


def chord(symbol, tonic, mode):
    numeral = symbol.strip("b7")
    triad = (0, 4 if numeral.isupper() else 3, 7)
    root = tonic + mode[_NUMERALS.index(numeral.upper())] + _accidental(symbol)
    return Chord(root, triad + (10,) if symbol.endswith("7") else triad)
