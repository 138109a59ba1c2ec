"""What a battle loop is made of."""

from typing import Callable, NamedTuple

from . import notation
from .grooves import Groove

PHRASE_BARS = 4
LONGEST_LOOP_SECONDS = 30


class Phrase(NamedTuple):
    chords: str
    tune: str


class Song(NamedTuple):
    """The lead plays a call and its answer. Its partner takes the bridge, which ends asking to go round again."""
    key: str
    mode: tuple
    tempo: int
    groove: Groove
    lead: Callable
    partner: Callable
    call: Phrase
    answer: Phrase
    bridge: Phrase

    @property
    def tonic(self):
        return notation.midi_note(self.key)

    @property
    def phrase_beats(self):
        return PHRASE_BARS * self.groove.beats

    @property
    def form(self):
        """The phrases in order, each with its players. Quick songs have time to play the answer again together."""
        form = [(self.call, [self.lead]), (self.answer, [self.lead]), (self.bridge, [self.partner])]
        if self.seconds(4 * self.phrase_beats) <= LONGEST_LOOP_SECONDS:
            form.append((self.answer, [self.lead, self.partner]))
        return form

    @property
    def beats(self):
        return len(self.form) * self.phrase_beats

    def seconds(self, beat):
        """When a beat falls, with the groove's swing delaying the off-beats."""
        from_nearest_beat = abs(beat - round(beat))
        return (beat + self.groove.swing * from_nearest_beat) * 60 / self.tempo

    def chord_at(self, beat):
        phrase_number, beat = divmod(beat % self.beats, self.phrase_beats)
        phrase, _ = self.form[int(phrase_number)]
        bar, beat = divmod(beat, self.groove.beats)
        symbols = phrase.chords.split("|")[int(bar)].split()
        return notation.chord(symbols[int(beat * len(symbols) / self.groove.beats)], self.tonic, self.mode)
