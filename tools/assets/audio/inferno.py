"""The songs of bosses 31 to 33: a cosmic inferno."""

from .grooves import DOOM_MARCH, INFERNO, STARFALL
from .instruments import brass, fuzz_guitar, organ, theremin
from .notation import HARMONIC_MINOR, MINOR
from .song import Phrase, Song

SONGS = (
    # 31. Magmaximus
    Song("E4", MINOR, 135, STARFALL, theremin, brass,
         Phrase("i | VI | III | IV", "1' - 5' -4' | 3' - 1' 6 | 7 - 5' -3' | 4' - #6 ."),
         Phrase("i | VI | iv V | i", "1' - 5' -7' | 6' - 3' 1' | 4' 6' 5' #7 | 1' - - ."),
         Phrase("VI | VII | bII | V", "6 -6 1' 3' | 7 -7 2' 4' | b2' -b2' 4' 6' | 5' - 2' #7")),
    # 32. The Evil Eye
    Song("B4", HARMONIC_MINOR, 129, DOOM_MARCH, brass, organ,
         Phrase("i | vi | i | V", "1 -.1 5 321 | b1 - 6, 3 | 1 -.3 1' 565 | 7 - 5 ."),
         Phrase("i | VI | bII V | i", "1 -.1 5 345 | 6 - 1' 3' | b2' 654 2' 7-5 | 1' - 1 ."),
         Phrase("iv | i | VI | V7", "414 6 1' 6-4 | 313 5 1' 5-3 | 636 1' 3' 1'-6 | 7 2' 754 2")),
    # 33. Emperor Doomsnack
    Song("D5", MINOR, 170, INFERNO, brass, fuzz_guitar,
         Phrase("i | VII | VI | V", "5, 15 - 43 | 4 7,7 - 65 | 6 11' - 76 | 5 -2 #7, 5,"),
         Phrase("i | III iv | VI V | i", "5, 15 - 43 | 7 57 1' 4 | 3' 1'6 2' #7 | 1' - - ."),
         Phrase("iv | VI | bII | V", "41 46 4 .4 | 63 61' 6 .6 | b2'6 46 b2' 4 | 2' #7 5#7 2'")),
)
