"""The backing bands. Their patterns are written like tunes and repeat to the end of the song.

Pitched patterns follow the chords: `1`, `3`, `5` and `8` are the root, third, fifth and octave, `x` is the whole
chord, `p` is a power chord and `>` leads up into the next beat's root. For drums `x` is a hit and `o` a soft one.
"""

from typing import NamedTuple

from .drums import brush, clap, cowbell, hat, kick, ride, snare, tom, war_drum, woodblock
from .instruments import accordion, banjo, bell, brass, choir, clavinet, electric_bass, fuzz_guitar, guitar
from .instruments import harpsichord, marimba, organ, strings, surf_guitar, tuba, upright_bass


class Groove(NamedTuple):
    """The bass, the chord players and the drums each map an instrument to its pattern.

    The fill is a drum and the bar it adds to the end of every other phrase. A swing of 1/3 is a triplet feel.
    """
    bass: dict
    chords: dict
    drums: dict
    fill: dict
    beats: int = 4
    swing: float = 0
    reverb_seconds: float = 1.0


POLKA = Groove(
    bass={tuba: "1. 5. 1. 5. | 1. 5. 1. 3>"},
    chords={accordion: "..x. ..x. ..x. ..x."},
    drums={kick: "x o x o", brush: ".x .x .x ..xo"},
    fill={woodblock: ". . xx.x xx"})

HOEDOWN = Groove(
    bass={upright_bass: "1 . 5 . | 1 . 5 >"},
    chords={banjo: "13 51 35 85", guitar: ". x. . x."},
    drums={kick: "x . x .", brush: "oo xo oo xo"},
    fill={clap: ". . xx x"})

TROT = Groove(
    bass={tuba: "1 . 5 . | 1 . 5 >"},
    chords={guitar: ". x. . xx"},
    drums={kick: "x . o .", woodblock: "x xo x xo", brush: ". x . x"},
    fill={cowbell: ". . xox x"},
    swing=0.3)

CALYPSO = Groove(
    bass={upright_bass: "1 -3 5 5."},
    chords={guitar: ".x .x .x xx", marimba: "1 .5 .3 5"},
    drums={kick: "x . x .", hat: "xo xo xo xoxo", woodblock: "x .x . x | . x x ."},
    fill={tom: ". .x xo xx"})

BARN_WALTZ = Groove(
    bass={tuba: "1 . . | 5 . ."},
    chords={accordion: ". x. x."},
    drums={kick: "x . .", brush: ". x x | . xo x"},
    fill={cowbell: ". x x"},
    beats=3)

JIG = Groove(
    bass={upright_bass: "1-. 5-. 1-. 5-5"},
    chords={guitar: "x.x x.x x.x x.x"},
    drums={kick: "x o x o", tom: "..o x.o ..o xoo", hat: "xoo xoo xoo xoo"},
    fill={clap: ". . x.x x"})

MARCH = Groove(
    bass={tuba: "1. . 5. . | 1. 5. 3. 5."},
    chords={brass: ". x. . x. | .x .x .x .x"},
    drums={kick: "x . x .", snare: ". x.oo o x | . x.oo oo xo"},
    fill={snare: ". . .o.o .o.o"})

TIPTOE = Groove(
    bass={upright_bass: "1. 5. 8. 5."},
    chords={harpsichord: "..x. ..x. ..x. ..x."},
    drums={kick: "x . x .", woodblock: ". x . xo", hat: ".x .x .x .x"},
    fill={tom: ". . xo xo"},
    reverb_seconds=1.5)

SWING = Groove(
    bass={upright_bass: "1 3 5 3 | 1 8 5 >"},
    chords={organ: "x- .x . . | . x. .x ."},
    drums={kick: "o . o .", ride: "x xo x xo", brush: ". x . x"},
    fill={snare: ". . oox .ox"},
    swing=0.33, reverb_seconds=1.3)

GHOST_WALTZ = Groove(
    bass={upright_bass: "1 - . | 1 - 5"},
    chords={harpsichord: ". x. x.", choir: "x - -"},
    drums={kick: "x . .", brush: ". x o", ride: "x . .o"},
    fill={woodblock: ". xo xo"},
    beats=3, reverb_seconds=2)

TANGO = Groove(
    bass={upright_bass: "1 -5 8. 5."},
    chords={accordion: "x. x. x. .x"},
    drums={kick: "x .o x .", snare: ". . . ..oo", woodblock: ". x . x"},
    fill={clap: ". xx x ."},
    reverb_seconds=1.4)

SURF = Groove(
    bass={electric_bass: "11 55 88 55"},
    chords={surf_guitar: ". xx . x.", organ: "p - - -"},
    drums={kick: "x . xo .", snare: ". xx . x", ride: "xo xo xo xo"},
    fill={tom: ". . xoxo xoxx"},
    reverb_seconds=1.8)

FUNK = Groove(
    bass={electric_bass: "1--1 ..8. .1.5 8.5. | 1--1 ..8. .5.3 5.>."},
    chords={clavinet: "..x. x..x ..x. .x.x"},
    drums={kick: "x..o . ..x. .", snare: ". x..o .o.. x", hat: "xoxo xoxo xoxo xoxo"},
    fill={cowbell: ". x.x. .x.x x.xx"})

SKA = Groove(
    bass={electric_bass: "1 3 5 35 | 1 5 3 5>"},
    chords={organ: "..x. ..x. ..x. ..x."},
    drums={kick: "x o x o", snare: ". x . x", hat: ".x .x .x .x"},
    fill={tom: ". . xoo xox"},
    reverb_seconds=1.2)

RITUAL = Groove(
    bass={electric_bass: "1 -1 -1 5"},
    chords={marimba: "15 81 58 53", choir: "p - - -"},
    drums={war_drum: "x .o . o", tom: ".o x .o xo", hat: "xo xo xo xo"},
    fill={woodblock: ". xx xoxo xx"},
    reverb_seconds=1.6)

LIMP = Groove(
    bass={electric_bass: "1 -1 -5 8 5"},
    chords={harpsichord: "15 83 58 x. x."},
    drums={kick: "x .x . x .", snare: ". . x . x", hat: "xo xo xo xo xo"},
    fill={tom: ". . . xo xx"},
    beats=5, reverb_seconds=1.5)

SHUFFLE = Groove(
    bass={electric_bass: "11 11 55 85"},
    chords={fuzz_guitar: "p. .p -. p.", organ: ". x. . x."},
    drums={kick: "x .o x .o", snare: ". x . x", ride: "xo xo xo xo"},
    fill={tom: ". . xoo xxx"},
    swing=0.33, reverb_seconds=1.2)

ROCK = Groove(
    bass={electric_bass: "11 11 11 15"},
    chords={fuzz_guitar: "p- .p -. pp", organ: "x - - -"},
    drums={kick: "x .x xo .", snare: ". x . x", hat: "xo xo xo xo"},
    fill={tom: ". . xoxo xxxx"},
    reverb_seconds=1.3)

GALLOP = Groove(
    bass={electric_bass: "1-11 1-11 1-11 5-55"},
    chords={fuzz_guitar: "p.pp p.pp p.pp p.pp", choir: "x - - -"},
    drums={kick: "x.oo ..oo x.oo ..oo", snare: ". x . x", ride: "x x x x"},
    fill={tom: ". xo xoxo xxxx"},
    reverb_seconds=1.5)

STARFALL = Groove(
    bass={electric_bass: "18 18 18 18"},
    chords={strings: "1358 5358 1358 5853", choir: "x - - -", bell: "8 . .5 ."},
    drums={war_drum: "x .o . o", snare: ". . x .", hat: "xoo. xoo. xoo. xoxo"},
    fill={tom: ". xo xoxo xxxx"},
    reverb_seconds=2.4)

DOOM_MARCH = Groove(
    bass={tuba: "1.1 1.. 1.1 555"},
    chords={strings: "158 158 358 853", choir: "x - x -"},
    drums={war_drum: "x o x o.o", snare: "..o xoo ..o xoo"},
    fill={tom: ". xoo xoo xxx"},
    reverb_seconds=2.4)

INFERNO = Groove(
    bass={electric_bass: "11 11 11 11", tuba: "1 -1 - 5"},
    chords={fuzz_guitar: "p- .p -. pp", strings: "8535 8535 8535 1358", choir: "x - - -"},
    drums={kick: "xo oo xo oo", war_drum: "x .x . o", snare: ". x . x", ride: "xo xo xo xo"},
    fill={tom: "xo xo xoxo xxxx"},
    reverb_seconds=2.2)
