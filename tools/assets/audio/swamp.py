"""The songs of bosses 11 to 30: a spooky swamp that grows meaner the deeper it goes."""

from .grooves import FUNK, GALLOP, GHOST_WALTZ, LIMP, RITUAL, ROCK, SHUFFLE, SKA, SURF, SWING, TANGO, TIPTOE
from .instruments import bell, brass, choir, clarinet, clavinet, fiddle, fuzz_guitar, harpsichord, organ
from .instruments import surf_guitar, theremin, whistle, xylophone
from .notation import DORIAN, HARMONIC_MINOR, MINOR, PHRYGIAN, PHRYGIAN_DOMINANT
from .song import Phrase, Song

SONGS = (
    # 11. Prince Burp
    Song("C#5", MINOR, 130, TIPTOE, clarinet, xylophone,
         Phrase("i | i | iv | V", "1. 5,. 3. .2 | 1. 3. 5#4 5. | 4. 1. 6. .5 | 5#4 52 #7, ."),
         Phrase("i | VI | iv V | i", "1. 5,. 3. .2 | 1. 3. 65 6. | 1'. 64 5. 2#7, | 1. 5,. 1 ."),
         Phrase("iv | i | II7 | V", "66 44 1 4 | 55 33 1 3 | #4#4 #6#6 2 #4 | 5 #7, 2 5,")),
    # 12. Shroom Shaman
    Song("Eb5", DORIAN, 134, RITUAL, whistle, xylophone,
         Phrase("i | i | VII | IV", "5 -4 53 1 | .1 34 5 7 | 4 -2 42 7, | 6, 1 4 ."),
         Phrase("i | III | IV VII | i", "5 -4 53 1 | .3 57 3' 7 | 1' 64 2 42 | 1 - - ."),
         Phrase("v | IV | III | v", "55 .7 2'7 5 | 44 .6 1'6 4 | 33 .5 75 3 | 25 75 2 7,")),
    # 13. Sleepless Boo
    Song("E5", HARMONIC_MINOR, 164, GHOST_WALTZ, bell, theremin,
         Phrase("i | VI | iv | V", "5 3 5, | 6, 1 3 | 6 -5 43 | 2 - 5,"),
         Phrase("i | bII | V7 | i", "5 3 1' | 6 4 b2 | 7, -2 42 | 1 - ."),
         Phrase("iv | i | II7 | V7", "4 - 6 | 5 - 1 | #4 #6 1' | 7 - 5")),
    # 14. Don Mosquito
    Song("G4", HARMONIC_MINOR, 124, TANGO, fiddle, harpsichord,
         Phrase("i | V7 | V7 | i", "5 -.#45 1'. 3'. | 2' -7 5 . | 4 -.34 7. 2'. | 1' -5 3 ."),
         Phrase("I7 | iv | i V7 | i", "5 -.#45 1'. #3'. | 4' -1' 6 . | 53' 2'1' 7. 2'. | 1'. 5. 1. ."),
         Phrase("VI | III | iv | V7", "61' 3'1' 6543 6 | 5b7 3'b7 5432 3 | 46 1'4' 1'b765 4 | 5. 7. 2'. .")),
    # 15. Deadline Dave
    Song("C5", DORIAN, 108, FUNK, brass, organ,
         Phrase("i7 | IV7 | i7 | v7", "1.13 ..5. 7-5. . | 6.64 ..1. 3-4. . | 1.13 ..5. 7-1'. ..7. | 5--4 2. 5, ."),
         Phrase("i7 | IV7 | III VII | i7",
                "1.13 ..5. 7-5. . | 6.61' ..6. 4-6. . | 7.75 ..3. 4.42 ..7,. | 1--1 . 1'. ."),
         Phrase("III | IV7 | bVI | V7", "5 -7 53 5 | 6 -1' 64 6 | 1' -3' 1'b6 1' | 2'--#7 --5- 4 2")),
    # 16. Snapdragon Sally
    Song("B4", MINOR, 162, SURF, surf_guitar, organ,
         Phrase("i | III | IV | VI V", "1 -5, 13 21 | 5 -3 7, - | 4 -1 4#6 54 | 3 1 2 ."),
         Phrase("i | III | VI V | i", "1 -5, 13 21 | 7 -5 3 5 | 66 31 55 2#7, | 1 - - ."),
         Phrase("iv | i | VI | V", "1'1' 1'6 -4 6 | 55 53 -1 3 | 66 61' -3' 1' | 2'2' #7#7 55 22")),
    # 17. Captain Rattles
    Song("Bb4", MINOR, 184, SWING, xylophone, brass,
         Phrase("i | V7 | i | iv V7", "13 5#4 5 1' | #75 .4 2 . | 35 1'#7 1' 3' | 1'6 .4 5 ."),
         Phrase("i | I7 | iv V7 | i", "13 5#4 5 1' | 75 .#3 5 7 | 61' 64 54 2#7, | 1 .5, 1 ."),
         Phrase("VI7 | i | II7 | V7", "6 .6 .b5 3 | 5 .5 .3 1 | #4 .#6 .1' 2' | #7 .5 42 5,")),
    # 18. Granny Brew
    Song("C#5", PHRYGIAN, 154, LIMP, theremin, organ,
         Phrase("i | II | i | vii", "1 -3 -4 5 1' | 6 - -5 4 2 | 3 -5 -3 1 3 | 2 - 7, - ."),
         Phrase("i | II | iv | i", "1 -3 -4 5 1' | 2' - -1' 6 4 | 6 -4 -3 4 2 | 1 - - - ."),
         Phrase("VI | III | iv | II", "66 .3 .6 1' 6 | 55 .3 .5 7 5 | 44 .1 .4 6 1' | 2' -6 -4 2 .")),
    # 19. Chester Chomp
    Song("F#4", MINOR, 172, SKA, brass, theremin,
         Phrase("i | v | VI | V", "1' .1' 5 35 | 7 .7 5 . | 6 .6 3 13 | 5 #72' 5 ."),
         Phrase("i | v | iv V | i", "1' .1' 5 35 | 7 .2' 5' 2' | 4' 1'6 5 #72' | 1' .1' 1 ."),
         Phrase("iv | VII | III | V7", "6 - 1' 4' | 2' - 7 - | 5 - 7 3' | 2' - #7 5")),
    # 20. Croc Capone
    Song("A4", MINOR, 150, SWING, theremin, clarinet,
         Phrase("i | VI7 | i | V7", "5 - 1' -5 | 6 - b5 3 | 5 -3 1 34 | 5 - - ."),
         Phrase("i | iv | VI7 V7 | i", "5 - 1' -3' | 4' - 1' 6 | 1' -6 5 #7 | 1' - - ."),
         Phrase("iv7 | VII7 | III | V7", ".4 61' 3' 1' | 2' 76 4 . | .3 57 3' 7 | #7 54 2 .")),
    # 21. Meowmmy
    Song("E4", PHRYGIAN_DOMINANT, 176, SURF, surf_guitar, brass,
         Phrase("I | II | I | vii", "55 1'1' 3'2' 1'5 | 66 2'2' 4' 2' | 3'3' 2'1' 55 65 | 4 7 - ."),
         Phrase("I | II | vii II | I", "55 1'1' 3'2' 1'5 | 66 2'2' 4' 6' | 4'4' 2'7 66 2'2' | 1' - 1 ."),
         Phrase("iv | I | vii | II", "4' - 1' 61' | 3' - 1' 51' | 2' - 7 47 | 6 2' 4' 2'")),
    # 22. Auntie Tangle
    Song("F4", HARMONIC_MINOR, 138, TIPTOE, organ, bell,
         Phrase("i | iv | bVII III | V", "1'5 3'5 1'7 1'3' | 4'1' 61' 4 . | b74 2'4 3'b7 5b7 | 71' 2'7 5 ."),
         Phrase("i | iv | VI V | i", "1'5 3'5 1'7 1'3' | 4'1' 61' 4'3' 4'5' | 6'3' 1'3' 5'2' 72' | 1' 5 1' ."),
         Phrase("VI | III | iv | V7", "3' - 1' 6 | b7 - 5 3' | 1' 6 4' 3' | 2' - 7 5")),
    # 23. Howlin' Harry
    Song("G4", MINOR, 142, SHUFFLE, fuzz_guitar, organ,
         Phrase("i | i | iv | i", "1 .3 54 5 | 75 .4 31 . | 4 .6 1'7 1' | 5b5 43 1 ."),
         Phrase("i | III | VI V | i", "1 .3 54 5 | 75 .7 3' 2' | 1' 63 5 #72' | 1' - . ."),
         Phrase("iv | VI | VII | V", "1'61' 4' 1' . | 1'61' 3' 1' . | 2'72' 4' 2' 7 | #7 2' 5 .")),
    # 24. Old Man Stump
    Song("Ab4", MINOR, 114, FUNK, clavinet, theremin,
         Phrase("i7 | i7 | VI7 | V7",
                "1'..1' 7.5. 5b543 ..1. | 3.45 ..7. 5 . | 1'..1' 6.3. 6b543 ..1. | 2.45 ..#7. 5 ."),
         Phrase("i7 | iv7 | VI7 V7 | i7",
                "1'..1' 7.5. 5b543 ..1. | 4.61' ..3'. 1' . | 3'..3' 1'.6. 2'..2' #7.5. | 1'.75 ..3. 1 ."),
         Phrase("iv7 | i7 | bII | V7", "1' - 3' 1'6 | 7 - 5 35 | 6 - b2' 4' | 2' - #7 .")),
    # 25. Boiling Point
    Song("C5", HARMONIC_MINOR, 180, SKA, theremin, fuzz_guitar,
         Phrase("i | bII | V7 | i", "3 - 5 #45 | 6 - 4 b2 | 2 - 4 34 | 5 - 1 ."),
         Phrase("i | iv | VI V7 | i", "3 - 5 #45 | 1' - 6 4 | 3' 1' 2' 7 | 1' - - ."),
         Phrase("VI | V | iv | V7", "66 .6 1'6 3 | 55 .5 75 2 | 44 .4 64 1 | 7,2 45 7 5")),
    # 26. Count Flapula
    Song("D5", HARMONIC_MINOR, 188, GHOST_WALTZ, organ, fiddle,
         Phrase("i | V | VI | III", "15, 13 53 | 7,5, 7,2 52 | 6,1 36 1'6 | 5 - ."),
         Phrase("iv | i | V7 | i", "41 46 1'6 | 53 13 51' | 75 42 7,2 | 1 - ."),
         Phrase("bII | i | II7 | V", "6 -4 b2 | 5 -3 1 | #6 -#4 2 | 5 7 2'")),
    # 27. One-Eyed Ogg
    Song("A4", PHRYGIAN, 146, RITUAL, brass, choir,
         Phrase("i | II | vii | i", "11 .1 5 -3 | 44 .4 6 -4 | 7 -6 4 2 | 32 1 5, ."),
         Phrase("i | II | VI vii | i", "11 .1 5 -1' | 2'2' .2' 6 -2' | 3' 1'6 7 42 | 1 - 1' ."),
         Phrase("iv | III | II | vii", "1' - 4' - | 3' - 7 - | 6 - 2' 4' | 2' - 7 -")),
    # 28. Tombstone Tom
    Song("F4", MINOR, 158, ROCK, organ, fuzz_guitar,
         Phrase("i | VI | VII | v", "5 1'2' 3' -1' | 3' 4'3' 1' 6 | 4 71' 2' -7 | 2' 3'2' 7 5"),
         Phrase("i | VI | iv V | i", "5 1'2' 3' -1' | 3' 4'5' 6' 3' | 4' 1'6 #7 2' | 1' - - ."),
         Phrase("III | VII | iv | V", "7 -5 -7 3' | 2' -7 -4 7 | 1' -6 -1' 4' | 5' 2' #7 5")),
    # 29. Sir Dreadful
    Song("B4", PHRYGIAN, 166, ROCK, fuzz_guitar, harpsichord,
         Phrase("i | i II | i | vii", "11 51 .5 b55 | 3 1 4 2 | 11 51 .5 65 | 7 -4 2 ."),
         Phrase("i | VI | II vii | i", "11 51 .5 b55 | 6 1' 3' 1' | 2' 64 7 42 | 1 -1 1 ."),
         Phrase("iv | II | VI | V", "41' 61' 41' 61' | 42' 62' 42' 62' | 33' 1'3' 63' 1'3' | #2'#7 5#7 #2' 5")),
    # 30. Triple Trouble
    Song("F#4", HARMONIC_MINOR, 160, GALLOP, fuzz_guitar, organ,
         Phrase("i | VI | iv | V", "1' - 5-1'2' 3' | 3' -2' 1' 6 | 4' - 1'-2'3' 4' | 2' -1' 7 5"),
         Phrase("i | VI | bII V | i", "1' - 5-1'2' 3' | 6' -5' 3' 1' | 4' b2'6 7 2' | 1' - - ."),
         Phrase("iv | i | II7 | V7", "4'1' 61' 4'5' 6'4' | 3'1' 51' 3'4' 5'3' | 2'1' #61' 2'3' #4'2' | 5' 4'2' 7 5")),
)
