"""The songs of bosses 1 to 10: a sunny, silly farm."""

from .grooves import BARN_WALTZ, CALYPSO, HOEDOWN, JIG, MARCH, POLKA, TROT
from .instruments import accordion, banjo, brass, clarinet, fiddle, kazoo, marimba, whistle, xylophone
from .notation import MAJOR, MIXOLYDIAN
from .song import Phrase, Song

SONGS = (
    # 1. Grumpy Bean
    Song("C5", MAJOR, 132, POLKA, clarinet, xylophone,
         Phrase("I | I | V7 | V7", "5,1 31 5 3 | 56 54 3 . | 42 7,2 4 2 | 45 43 2 ."),
         Phrase("I | IV | I V7 | I", "5,1 31 5 3 | 67 1'6 4 6 | 53 13 42 7,2 | 1 5, 1 ."),
         Phrase("IV | I | II7 | V7", "6 -4 6 1' | 5 -3 5 1' | 2' 1'6 #4 6 | 5 .4 2 7,")),
    # 2. Crybaby Onion
    Song("Bb4", MAJOR, 174, BARN_WALTZ, clarinet, fiddle,
         Phrase("I | I | ii | V7", "5, 3 #23 | 1' - 5 | 6 4 #12 | 7 - ."),
         Phrase("I | IV | V7 | I", "5, 3 #23 | 1' - 2'1' | 7 4 7 | 1' - ."),
         Phrase("vi | III7 | IV | V7", "6 1' 3' | 3' 2' 7 | 1' 6 4 | 2 43 27,")),
    # 3. Karate Carrot
    Song("B4", MAJOR, 152, POLKA, xylophone, brass,
         Phrase("I | V7 | V7 | I", "1'-71' 53 15 3 | 2'-#1'2' 75 47 5 | 45 72' 4'2' 75 | 1'7 1'3' 5 ."),
         Phrase("I | ii | I V7 | I", "1'-71' 53 15 3 | 2'-#1'2' 64 26 4 | 35 1'3' 2'7 57 | 1' 5 1 ."),
         Phrase("vi | ii | bVI | V7", "6 66 3 1 | 4 44 6 2 | b3 b3b3 b6 1' | 7 5 45 67")),
    # 4. Rowdy Rooster
    Song("A4", MIXOLYDIAN, 156, HOEDOWN, kazoo, banjo,
         Phrase("I | VII | IV | I", "11 .3 5 1' | 77 .4 2 4 | 66 .5 4 6 | 5 32 3 ."),
         Phrase("I | VII | IV VII | I", "11 .3 5 1' | 2'2' .1' 7 4 | 61' 64 24 7,2 | 1 1' 1 ."),
         Phrase("IV | I | IV | V", "46 1'6 46 1'2' | 3'1' 53 5 . | 46 1'6 4'3' 1'6 | 5#7 2'#7 5 2")),
    # 5. Sir Hogwash
    Song("E5", MAJOR, 128, JIG, whistle, accordion,
         Phrase("I | IV I | vi | V", "1-5, 123 5-3 1-. | 4-6 654 3-5 3-1 | 6,-1 321 3-6 3-1 | 2-5 232 5, ."),
         Phrase("I | IV I | ii V | I", "1-5, 123 5-3 1-. | 4-6 1'76 5-1' 5-3 | 432 6-4 217, 5,-7, | 1-3 5-3 1 ."),
         Phrase("vi | iii | IV | V", "6 3-6 1'-7 6 | 5 3-5 7-6 5 | 414 646 1'-6 4-3 | 2 5 7,12 5,")),
    # 6. Sheriff Popcorn
    Song("D5", MAJOR, 136, TROT, whistle, marimba,
         Phrase("I | VI7 | II7 | V7", "3 5 .3 #23 | 6 - 3 . | 2 #4 .2 #12 | 5 - . ."),
         Phrase("I | I7 | IV V7 | I", "3 5 .3 #23 | b7 - 5 . | 6 1'6 5 42 | 1 .5, 1 ."),
         Phrase("IV | iv | I | ii V7", "1' .6 4 6 | 1' .b6 4 b6 | 5 31 35 1' | 6 4 2 5")),
    # 7. Baa-d Boy
    Song("Eb5", MAJOR, 148, TROT, kazoo, clarinet,
         Phrase("I | III7 | vi | II7 V7", "5, 1 .3 21 | 7, 3 .#5 3 | 6 3 .1 7,6, | 2 #4 5 ."),
         Phrase("I | III7 | IV V7 | I", "5, 1 .3 21 | 7, 3 .#5 7 | 6 46 5 7,2 | 1 - . ."),
         Phrase("ii | vi | II7 | V7", "434 6 2 . | 323 6 1 . | 2#12 #4 6 1' | 7 54 2 5,")),
    # 8. Hay Fever
    Song("G4", MAJOR, 168, HOEDOWN, fiddle, whistle,
         Phrase("I | IV | I | V", "35 -3 56 53 | 46 -4 1' 6 | 53 12 32 16, | 5, 2 - ."),
         Phrase("I | IV | I V | I", "35 -3 56 53 | 46 -1' 4' 1'6 | 5 1'5 23 2 | 1 - . ."),
         Phrase("vi | iii | IV | V7", "3' -2' 1' 6 | 7 -6 5 3 | 46 1'2' 1' 6 | 5 7 2' .")),
    # 9. Bull Dozer
    Song("F4", MAJOR, 144, CALYPSO, marimba, whistle,
         Phrase("I | ii | V7 | I", "1' .5 .3 51' | 2' .6 .4 6 | 77 .2' .7 5 | 1' 3' 5 ."),
         Phrase("I | ii | V7 | I", "1' .5 .3 51' | 2' .4' .3' 2' | 77 .5 4' 2'7 | 1' .1' 1' ."),
         Phrase("IV | I | ii | V7", "6 -1' -2' 1' | 3' -1' -6 5 | 4 -6 -1' 2' | 7 5 . .")),
    # 10. King Pumpkin
    Song("Ab4", MAJOR, 140, MARCH, brass, whistle,
         Phrase("I | IV | I vi | II7 V", "1 5,--1 3 5 | 6 4--6 1' - | 5 3--5 6 3 | #4 2--#4 5 ."),
         Phrase("I | IV iv | I V7 | I", "1 5,--1 3 5 | 6 4--6 1' b6 | 5 3'--1' 2' 7 | 1' 1--1 1 ."),
         Phrase("vi | III | IV | V7", "1' -7 61' 3' | 7 -6 #57 3' | 4' 3'2' 1' 6 | 2' 1'7 5 .")),
)
