"""Spooky Swamp, first half: what lives in the bog, and what no longer does."""
from ..svg import INK
from .figure import WHITE
from .kit import (BONE, GHOST_FIRE, GOLD, RED, STEEL, THROAT, TONGUE, WOOD, boot, crown, drop, eye, fist, flame, gem,
                  glare, leaf, maw, paw, skull, smoke, sparkle, spike, spots, studs, talons, tooth)
from .shapes import oval, puffy, shaggy, slab, spaced, star, symmetric, tube


def toad(f):
    """An enchanted prince, long past kissing, catching his lunch."""
    skin, dark = "#8fd133", "#58a02e"
    f.part("M256 424 C520 420 520 484 300 484 L270 462 L240 484 C-10 484 -10 420 256 424 Z", "#22b08a")
    for _ in f.mirrored():
        f.part("M150 440 C50 450 20 340 66 306 C100 286 150 330 170 380 Z", dark)
        spots(f, "#c5ea5a", (70, 340, 10), (90, 372, 7), (66, 376, 5))
    f.part(symmetric("M256 166 C340 160 410 200 412 270 C436 380 380 456 256 456"), skin,
           (oval(256, 392, 112, 84), "#fff0a8"))
    for side in f.mirrored():
        f.part("M128 338 Q108 390 138 432 L104 452 Q100 472 122 466 L148 456 Q152 480 170 470 L176 454 "
               "Q212 474 208 448 L178 428 Q160 384 174 354 Q150 326 128 338 Z", skin)
        f.part(oval(180, 170, 54, 52), skin)
        eye(f, 180, 172, 39, 37, (0.3 * side, 0.15), "#ff8a1c", 0.36, (dark, -0.2 + 0.14 * side, 10), "#fff7b0")
    spots(f, dark, (124, 240, 9), (140, 222, 5), (384, 236, 8), (256, 200, 7))
    spots(f, INK, (238, 230, 5, 7, -20), (274, 230, 5, 7, 20))
    maw(f, "M128 280 Q256 234 386 272", "C350 340 170 346 128 280", tongue=None)
    f.limb("M226 312 C330 356 470 330 448 220 Q436 170 452 130", TONGUE, 34, 28, 16, 24)
    f.gloss("M300 322 Q350 330 392 314", 5)
    for angle in (-40, 20):
        leaf(f, 452, 96, 44, angle, "#d8f8ff")
    f.part(oval(448, 106, 23, 18), "#5b5083")
    eye(f, 432, 102, 10, 12)
    eye(f, 452, 102, 10, 12)
    crown(f, 256, 136, 54, -10, "#3d8fe0")
    for bubble in ((70, 220, 22), (46, 162, 14), (78, 120, 9)):
        f.inset(oval(*bubble), "#c8ff9a", (oval(bubble[0] - 5, bubble[1] - 5, bubble[2] / 3), WHITE))


def shaman(f):
    """A toadstool elder with a beard of roots and a snail on his brim."""
    stalk = "#f7dfb8"
    f.limb("M74 472 C90 400 60 340 76 262", WOOD, 14, 18, 22)
    f.glow(74, 256, 62, "#6bffd9")
    for _ in f.mirrored():
        paw(f, 210, 476, 36, stalk, "#d9a86a")
    f.limb("M190 330 Q130 380 90 346", stalk, 34, 26)
    fist(f, 80, 340, 25, stalk, -80)
    f.limb("M330 330 Q400 380 420 346", stalk, 34, 26)
    talons(f, 424, 338, 24, stalk, 20, True)
    f.part(symmetric("M256 170 L330 180 C330 260 366 330 356 400 Q340 446 256 446"), stalk)
    f.part(shaggy("M160 372 Q256 390 352 372 L362 424 Q256 450 150 424 Z", 30, 0.6), "#58b56a")
    f.part("M186 270 L326 270 Q340 330 312 366 L302 348 Q300 396 272 404 Q270 430 240 440 Q250 414 228 392 "
           "L220 356 L206 372 Q172 330 186 270 Z", "#e8f0ff")
    f.line("M236 340 Q236 364 248 384 M280 338 Q282 360 274 378", 3.5, "#9aa2d6")
    f.part(oval(256, 188, 196, 42, -5), "#d99a7a")
    f.line(" ".join(f"M{x:.0f} {y:.0f} L{(x + 256) / 2:.0f} 180" for x, y, _ in
                    spaced("M84 218 Q256 244 430 190", 11)), 3, "#8c4a4a")
    for side in f.mirrored():
        f.inset(oval(218, 246, 26 + 3 * side), "#fff7b0")
        f.line("M218 246 C226 240 228 256 216 256 C200 254 204 232 220 232 C232 232 238 242 236 252", 4.5, "#9a2fd0")
    maw(f, "M226 300 Q256 290 286 300", "C284 346 228 346 226 300")
    for _ in f.mirrored():
        f.part("M256 280 Q200 266 166 316 Q230 322 256 294 Z", WHITE)
    f.part(oval(256, 274, 22, 20), "#ff9a8a")
    f.part("M44 204 C40 110 150 30 256 30 C360 30 470 100 464 172 C400 206 330 182 256 186 C170 190 110 226 44 204 Z",
           "#f03a4a", *((oval(*spot), BONE) for spot in (
               (126, 146, 34, 24, -40), (230, 82, 42, 26, -10), (346, 124, 36, 26, 30), (236, 154, 20, 13),
               (446, 150, 22, 28), (336, 48, 26, 14, 24), (52, 184, 18))))
    f.gloss("M104 112 Q130 76 176 58", 9)
    f.inset(star(74, 256, 34, 18, 7), "#6bffd9", (oval(74, 256, 11), WHITE))
    with f.at(420, 84, 36):
        f.part("M-44 8 Q-52 -30 -36 -30 Q-24 -30 -24 -8 L40 8 Z", "#c5ea5a")
        f.part(oval(4, -16, 24), "#ffb020")
        f.line("M4 -16 Q14 -14 8 -6 Q-12 -4 -8 -22 Q2 -34 16 -26", 3)
        eye(f, -40, -34, 9, 10, (-0.3, 0))


def ghost(f):
    """A ghost in a nightcap, woken once too often, dragging his ball and chain."""
    sheet, cap = "#e6f1ff", "#5a6cf0"
    f.glow(250, 250, 230, "#7fb8ff", behind=True)
    for x, y, angle in spaced("M300 372 Q300 446 390 438", 5):
        f.part(oval(x, y, 17, 10, angle), STEEL, (oval(x, y, 9, 3, angle), INK))
    f.part(oval(418, 432, 46), "#5b5a8f")
    f.gloss("M388 424 Q392 402 414 398", 8)
    f.part("M250 84 C330 84 366 140 366 200 Q400 204 426 168 C466 160 456 250 362 290 C350 380 260 440 170 432 "
           "Q110 424 92 384 C140 400 170 380 160 306 C100 310 56 286 60 250 Q100 236 138 240 C128 150 160 84 250 84 Z",
           sheet)
    f.line("M198 400 Q226 384 232 356 M426 190 L440 196 M416 208 L432 216", 4, "#8fa0dc")
    f.limb("M262 396 Q300 392 322 352", "#8294b8", 20)
    for x, y, slope in ((200, 198, 6), (294, 192, -10)):
        spots(f, "#a394e6", (x, y + 14, 37, 35))
        eye(f, x, y, 32, 32, (-0.1, 0.25), "#ff5a6e", 0.22, ("#b9bdf2", -0.1, slope), "#fff7d8")
    maw(f, "M206 274 C214 236 290 234 296 272", "C306 370 206 370 206 274", inside="#33206b")
    tooth(f, 232, 251, 17, 17, -12)
    tooth(f, 272, 250, 17, 17, 10)
    f.part("M152 124 C160 40 260 10 340 34 C390 50 410 80 416 112 Q380 80 346 84 L346 124 Z", cap,
           *((tube(f"M{x} 10 Q{x - 30} 70 {x - 24} 140", 22), "#bfe4ff") for x in (226, 282, 340, 402)))
    f.part(puffy(tube("M156 136 Q246 96 344 128", 22), 28), WHITE)
    smoke(f, 420, 118, 19, WHITE)
    f.glow(78, 150, 64, GOLD)
    f.part("M62 236 L62 178 L94 176 L94 236 Z", BONE)
    f.part("M40 230 L116 230 Q104 252 78 252 Q52 252 40 230 Z", GOLD)
    flame(f, 78, 170, 50)


def mosquito(f):
    """A duelling mosquito, whose nose is his rapier."""
    shell, wing = "#8a7fd6", "#c8f4ff"
    for angle, length in ((30, 210), (62, 186)):
        with f.at(292, 232, angle, length / 100):
            f.part("M0 0 C-24 -40 -24 -96 0 -100 C24 -96 24 -40 0 0 Z", wing)
            f.line("M0 -6 L0 -86 M0 -36 L-11 -62 M0 -50 L11 -74", 3, "#62a8d6")
    f.limb("M280 320 L214 366 L232 436", shell, 18, 13)
    f.limb("M300 330 L306 400 L340 440", shell, 18, 13)
    boot(f, 232, 478, 38, "#c2264f", GOLD)
    boot(f, 340, 478, 38, "#c2264f", GOLD, flip=True)
    f.part("M300 290 C370 250 470 290 490 400 C410 424 310 390 300 290 Z", "#ff3d5a",
           *((tube(f"M{x} 260 Q{x + 4} 350 {x - 50} 420", 15), "#8f1d55") for x in (366, 416, 464)))
    f.gloss("M372 296 Q420 304 446 340", 10)
    f.limb("M256 270 L184 306 L146 282", shell, 16, 13)
    f.part("M98 226 L152 226 Q152 264 130 270 L130 300 L144 308 L106 308 L120 300 L120 270 Q98 264 98 226 Z", wing,
           ("M90 242 L160 242 L160 268 L90 268 Z", RED))
    f.part(oval(140, 284, 15, 13), WHITE)
    f.part(oval(280, 284, 50, 60, -16), "#3f3a8c", (tube("M310 230 L250 340", 18), GOLD))
    f.part(puffy(oval(256, 234, 60, 15, -10), 24), WHITE)
    f.part(oval(242, 170, 70, 62), shell)
    eye(f, 200, 154, 28, 36, (-0.2, 0.15), "#ee3248", 0.34, ("#5b50a8", -0.3, 18))
    eye(f, 266, 156, 35, 39, (-0.3, 0.15), "#ee3248", 0.32, ("#5b50a8", -0.3, -16))
    maw(f, "M232 210 Q264 212 290 198", "Q270 238 232 210", (4, 8), tongue=None)
    f.part("M216 178 L18 202 L218 204 Q234 192 216 178 Z", STEEL)
    f.part(oval(204, 192, 9, 22), GOLD)
    drop(f, 26, 236, 9, 0, RED)
    f.limb("M270 84 C290 20 350 14 392 44", GOLD, 10, 66, 4)
    f.line("M284 60 Q316 20 370 32", 3, "#d98014")
    f.part("M194 110 C190 40 290 36 302 108 Z", "#c2264f")
    f.part("M132 96 Q240 106 346 90 Q350 128 300 128 Q170 132 132 96 Z", "#e0365e")
    gem(f, 278, 88, 12, "#6bffd9")


def zombie(f):
    """An office zombie, still on his way to work, coffee in hand."""
    skin, shirt = "#8fd6a0", "#e8ecff"
    f.limb("M240 380 L206 440", "#6a5aa8", 46, 38)
    f.limb("M334 410 L356 446", BONE, 14)
    f.part("M282 360 L332 352 L356 412 L338 408 L330 426 L316 414 L302 424 Z", "#6a5aa8")
    boot(f, 204, 478, 42, "#8a5530", "#433a63")
    paw(f, 366, 478, 32, skin, "#e0d27a")
    f.limb("M200 282 L96 276", skin, 28, 24)
    talons(f, 76, 290, 28, skin, -126, nails="#e0d27a")
    f.part("M220 250 L138 254 L148 272 L134 286 L146 304 L220 310 Z", shirt)
    f.limb("M336 276 Q400 340 426 290", skin, 34, 24)
    f.part("M196 246 Q290 206 344 250 L378 290 L352 294 L344 312 L342 380 L316 368 L300 392 L270 374 L240 396 "
           "L206 378 Z", shirt, (puffy(oval(306, 340, 17, 12), 18), "#c99a6a"))
    f.part("M236 268 L262 268 L258 290 L268 354 L244 380 L226 350 L240 290 Z", "#3d7fe0",
           (tube("M220 324 L280 302", 9), GOLD), (tube("M220 352 L280 330", 9), GOLD))
    f.part(slab(398, 214, 64, 66, 12), "#ffd633", (slab(390, 206, 80, 19), "#7a4426"))
    skull(f, 430, 250, 13)
    fist(f, 412, 290, 22, skin, 30)
    f.line("M416 196 C400 176 430 166 418 146 M444 196 C430 180 456 170 446 154", 6, WHITE, 0.7)
    with f.at(236, 164, -12):
        f.part(puffy(oval(26, -92, 56, 34), 30), "#ff8fb8")
        f.line("M-6 -104 Q12 -116 18 -98 Q30 -88 40 -108 M54 -104 Q66 -96 60 -84", 3.5, "#c23f7a")
        f.part(oval(98, 4, 18, 24), skin)
        f.part("M-92 -30 C-96 -80 -60 -102 -30 -100 L-18 -78 L6 -88 L26 -70 L50 -84 L86 -72 C106 -20 90 24 72 46 "
               "L66 96 Q0 122 -62 96 L-66 40 Q-90 14 -92 -30 Z", skin)
        f.line("M-60 -92 L-74 -122 M-48 -98 L-48 -128 M-74 -62 L-30 -66 M-62 -72 L-62 -54 M-44 -74 L-44 -56", 4)
        spots(f, "#5f8fa0", (-42, -4, 30, 31), (34, -10, 43, 45))
        eye(f, -42, -10, 23, 22, (-0.3, 0.3), pupil=0.25, lid=("#63ab8c", -0.05, -8), white="#fff7b0")
        eye(f, 34, -18, 37, 38, (0.2, -0.2), pupil=0.17, white="#fff7d8")
        spots(f, INK, (-14, 28, 4, 8, 14), (0, 28, 4, 8, -14))
        maw(f, "M-48 52 Q0 40 52 46", "C56 106 -44 106 -48 52")
        tooth(f, -24, 48, 17, 20, -6, "#fff0a8")
        tooth(f, 22, 45, 15, 14, 4, "#fff0a8")
        tooth(f, 34, 84, 14, 16, 160, "#fff0a8")
        drop(f, -34, 108, 7, 12)


def flytrap(f):
    """A man-eating flower in lipstick, with two hungry buds."""
    stem, head, lips = "#3fb04a", "#8fdc3a", "#ff3d8b"
    f.limb("M230 380 C150 380 80 350 86 280", stem, 22, 16)
    f.limb("M290 380 C360 390 430 380 430 322", stem, 22, 16)
    leaf(f, 236, 384, 110, -96, stem)
    for x, y, angle in ((250, 346, -50), (316, 306, 124)):
        spike(f, x, y, 44, angle, width=0.34)
    f.limb("M256 390 C220 320 370 300 310 200", stem, 44, 36)
    f.part("M186 400 L330 400 L312 476 L204 476 Z", "#e07a45")
    f.part(slab(170, 376, 176, 36), "#f2925a")
    f.line("M290 414 L278 434 L292 446 L284 462", 3.5)
    skull(f, 240, 442, 16)
    for x, y, angle, flip in ((76, 268, 24, False), (434, 306, 26, True)):
        with f.at(x, y, -angle if flip else angle, flip=flip):
            f.part("M-44 -26 C-10 -64 48 -40 44 4 C40 44 -14 50 -40 22 Z", head)
            maw(f, "M-44 -26 Q-10 -16 18 0", "Q-10 16 -40 22", (3, 13), (2, 12), tongue=None)
            eye(f, 14, -26, 11, 12, (-0.3, 0))
    for angle in range(-30, 150, 29):
        with f.at(284, 160, angle):
            f.part("M-32 -86 C-46 -130 -10 -140 0 -152 C10 -140 46 -130 32 -86 Z", "#c45cf0",
                   (oval(0, -96, 14, 32), "#ffb3f0"))
    f.part("M130 116 C170 40 320 30 374 116 C410 190 350 280 260 284 Q190 286 156 246 L200 180 Z", head)
    maw(f, "M132 122 Q250 130 336 172", "Q290 256 160 246", (6, 36), (4, 30))
    f.limb("M156 250 Q290 266 340 174", lips, 22, 30, 10)
    f.limb("M128 118 Q250 118 340 170", lips, 24, 32, 10)
    f.gloss("M140 114 Q180 113 216 121", 6, 0.9)
    spots(f, "#4fae38", (356, 200, 8), (340, 228, 6), (360, 146, 6))
    for x, y, size in ((226, 72, 23), (292, 88, 29)):
        with f.at(x, y, 10, size / 26):
            f.line("M6 -24 L10 -40 M16 -20 L26 -34 M22 -12 L37 -20", 5)
            eye(f, 0, 0, 26, 26, (-0.3, 0.25), "#ff3d8b", 0.3, ("#4fc3f0", -0.2, -16))


def pirate(f):
    """A skeleton captain with a cutlass, a hook and a peg leg."""
    coat = "#d12f4f"
    f.part("M190 250 L326 250 Q350 350 396 420 Q256 400 130 424 Q170 350 190 250 Z", "#8f1d55")
    f.limb("M226 380 L214 440", BONE, 18)
    boot(f, 212, 478, 44, "#5b4a7a", "#8a5530")
    f.part("M276 404 L322 404 Q320 430 308 436 L308 476 L292 476 L290 436 Q278 430 276 404 Z", WOOD)
    f.part("M206 350 L310 350 L326 406 L270 410 L258 388 L246 410 L196 404 Z", WHITE,
           *((slab(x, 340, 13, 80, 2), "#3d7fe0") for x in range(204, 330, 27)))
    f.part(slab(216, 250, 84, 100), "#3a2260")
    for y in (284, 306, 328):
        f.inset(tube(f"M224 {y + 6} Q258 {y - 10} 292 {y + 6}", 13), BONE, line=3)
    f.inset(slab(251, 262, 14, 82, 5), BONE, line=3)
    f.part(slab(204, 342, 108, 22), "#433a63")
    f.inset(slab(242, 338, 32, 30), GOLD, (slab(251, 347, 14, 12, 2), INK))
    f.part("M76 250 C40 190 26 110 62 40 L80 76 L100 70 C80 130 86 190 102 244 Z", "#dbe9ff")
    f.gloss("M68 200 Q48 140 60 84", 6, 0.9)
    f.limb("M430 286 L436 256 C490 230 460 170 424 206", STEEL, 16, 18, 4)
    for _ in f.mirrored(258):
        f.limb("M196 270 Q140 340 104 306", coat, 42, 40)
        f.part(oval(102, 302, 16, 31, 36), GOLD)
        f.part("M190 246 L230 250 Q220 340 196 392 L150 410 Q186 330 190 246 Z", coat)
        studs(f, "M210 280 L192 370", 3, 5.5, GOLD)
        f.part("M156 252 Q184 230 216 248 L206 272 L192 266 L184 282 L172 272 L158 284 Z", GOLD)
    fist(f, 92, 276, 23, BONE, -14)
    f.limb("M56 258 L122 240", GOLD, 15)
    f.part("M206 206 L310 206 L302 258 Q258 278 214 258 Z", BONE)
    f.part(symmetric("M258 90 C350 90 352 170 332 196 Q320 208 306 206 L302 222 L258 224", 258), BONE)
    f.inset("M216 216 L300 216 L294 248 Q258 258 222 248 Z", THROAT)
    for x in range(226, 300, 16):
        tooth(f, x, 212, 15, 18, colour=GOLD if x == 274 else WHITE)
    for x in range(234, 290, 16):
        tooth(f, x, 256, 15, 13, 180)
    f.inset("M194 144 L246 160 C246 204 188 200 194 144 Z", INK)
    f.glow(220, 172, 28, "#6bffd9")
    spots(f, "#d8fff2", (220, 172, 9))
    f.line("M262 132 L338 182", 6)
    f.inset("M272 152 L322 148 C326 200 270 200 272 152 Z", "#433a63")
    f.inset("M258 182 L268 204 L248 204 Z", INK, line=2)
    f.limb("M310 70 C340 10 400 20 414 60", "#19c9c0", 8, 54, 4)
    f.part(symmetric("M258 26 C320 26 320 96 396 84 Q386 146 330 138 Q290 126 258 134", 258), "#54488f")
    f.line("M132 94 C206 102 200 38 258 38 C316 38 310 102 384 94", 7, GOLD)
    f.line("M228 76 L288 114 M288 76 L228 114", 7, BONE)
    skull(f, 258, 88, 20)


def witch(f):
    """A cackling witch, who rides her own cauldron."""
    skin, robe, brew = "#a8dc6a", "#8a3fd6", "#8dff3d"
    f.glow(256, 300, 200, brew, behind=True)
    f.part(shaggy("M200 130 L320 120 Q376 190 366 246 L176 250 Q166 190 200 130 Z", 34, 0.7), "#ff7d2e")
    f.limb("M380 330 L436 130", WOOD, 14)
    f.part(oval(442, 108, 25, 34, 16), WOOD, (oval(442, 106, 15, 23, 16), brew))
    f.limb("M310 256 Q370 290 396 246", robe, 36, 46)
    fist(f, 406, 232, 23, skin, 60)
    f.limb("M220 266 Q150 300 108 262", robe, 36, 50)
    talons(f, 90, 234, 27, skin, -26, nails="#ff3d8b")
    flame(f, 72, 160, 74, -6, GHOST_FIRE)
    f.part("M216 226 L310 226 L340 330 L186 330 Z", robe)
    for _ in f.mirrored():
        f.limb("M176 430 Q150 450 146 468", "#54488f", 36, 22)
        f.part(oval(112, 372, 22, 26), STEEL, (oval(112, 374, 11, 15), INK))
    f.part(symmetric("M256 320 L366 326 C420 400 370 462 256 462"), "#5b5a9f")
    f.gloss("M146 372 Q140 404 164 426", 10, 0.4)
    skull(f, 256, 402, 27)
    f.part(puffy(oval(256, 314, 112, 16), 34), brew)
    f.limb("M136 332 Q256 358 376 332", "#7b7ac2", 26)
    f.part("M172 322 L240 330 C238 366 224 350 218 356 C220 400 192 400 194 356 C176 356 174 344 172 322 Z", brew)
    eye(f, 318, 312, 15, 15, (-0.2, -0.3), "#3d8fe0", 0.35)
    for x, height in ((200, 44), (312, 48), (256, 38)):
        flame(f, x, 482, height)
    f.part("M200 130 L322 124 C340 200 300 250 250 262 Q206 290 196 264 Q210 240 200 210 Z", skin)
    eye(f, 226, 160, 19, 20, (-0.2, 0.1), pupil=0.3, lid=("#9a62c9", -0.2, 20), white="#fff7b0")
    eye(f, 284, 158, 27, 28, (-0.25, 0.1), "#c45cf0", 0.26, white="#fff7b0")
    maw(f, "M218 214 Q270 222 310 194", "C296 250 240 258 218 214")
    tooth(f, 274, 213, 15, 19, -14, "#fff0a8")
    f.part("M256 170 C220 166 160 180 150 226 Q180 204 250 204 Q266 190 256 170 Z", skin)
    f.inset(oval(196, 181, 7), "#c98a5a", line=3)
    f.part("M198 112 Q230 60 256 22 Q320 6 366 50 Q320 36 300 52 L326 108 Z", robe,
           ("M180 88 Q260 96 340 78 L340 130 L180 130 Z", "#ff7d2e"))
    f.part("M126 124 Q170 104 256 108 Q350 96 398 126 Q340 146 264 130 Q180 152 126 124 Z", "#6a2fb8")
    f.inset(slab(246, 84, 30, 26, 4), GOLD, (slab(255, 92, 12, 10, 2), INK))


def chest(f):
    """A treasure chest that would rather eat than be opened."""
    plank, seam = "#b8683a", "#6e3029"
    for _ in f.mirrored():
        f.limb("M150 400 Q96 410 110 450", "#9a4fd0", 44, 34)
        paw(f, 110, 478, 44, "#9a4fd0")
    f.part("M104 310 L112 170 L410 128 L408 310 Z", THROAT, (oval(264, 250, 100, 66), "#33092e"))
    f.glow(256, 300, 120, "#ff8a1c")
    f.part(puffy(oval(256, 312, 132, 28), 30), GOLD)
    gem(f, 330, 280, 16, "#19c9c0")
    for n, (x, y, _) in enumerate(spaced("M100 322 L412 322", 7)):
        spike(f, x, y, 48 if n % 3 else 70, (n - 3) * 4, width=0.34)
    f.part("M96 318 L416 318 L396 444 L116 444 Z", plank, (slab(80, 310, 64, 150), GOLD),
           (slab(368, 310, 64, 150), GOLD))
    f.line("M146 372 L366 372 M146 408 L366 408 M300 390 L340 390", 3.5, seam)
    f.line("M144 330 L144 442 M368 330 L368 442", 4)
    f.part(slab(86, 312, 340, 28), "#f2a51c")
    for _ in f.mirrored():
        studs(f, "M122 346 L130 438", 3, 6, BONE)
    f.part("M282 346 L342 346 L342 390 Q312 424 282 390 Z", STEEL)
    f.inset("M312 362 C326 362 320 376 316 378 L320 394 L304 394 L308 378 C304 376 298 362 312 362 Z", INK, line=1)
    f.limb("M262 272 C190 270 222 400 168 420 Q130 432 142 456", TONGUE, 70, 64, 50, 14)
    f.line("M244 284 C206 310 216 380 178 410", 4, "#c22f62")
    with f.at(256, 170, -9):
        for n, (x, y, _) in enumerate(spaced("M-160 -4 L160 -4", 7)):
            spike(f, x, y, 52 if n % 2 == 0 else 74, 180 + (n - 3) * 3, width=0.32)
        f.part("M-166 -10 C-176 -100 -130 -128 0 -128 C130 -128 176 -100 166 -10 Z", plank,
               (slab(-190, -140, 68, 150), GOLD), (slab(122, -140, 68, 150), GOLD))
        f.line("M-120 -96 L120 -96 M-120 -56 L120 -56", 3.5, seam)
        f.line("M-122 -20 L-122 -112 M122 -20 L122 -112", 4)
        f.part(slab(-176, -24, 352, 28), "#f2a51c")
        studs(f, "M-170 -10 L170 -10", 7, 5.5, BONE)
        for _ in f.mirrored(0):
            glare(f, -62, -64, 40, "#b8ff3d", 16)
        eye(f, 0, -102, 15, 15, iris="#7ddb38", pupil=0.36)
    for x, y, angle in ((52, 290, 20), (462, 240, -30), (456, 330, 40)):
        f.part(oval(x, y, 15, 20, angle), GOLD, (oval(x, y, 7, 12, angle), "#f29a16"))
    sparkle(f, 60, 240, 16)


def crocodile(f):
    """A crocodile mobster in pinstripes, carrying what may be a violin."""
    skin, suit = "#4fbf62", "#5560b8"
    for x, y, angle in spaced("M400 446 C470 444 496 380 490 310", 5):
        spike(f, x, y, 26, angle + 180, "#e6eb9a", 0.5)
    f.limb("M330 410 C440 450 494 400 482 290", skin, 76, 60, 6)
    for x, flip in ((226, False), (324, True)):
        f.limb(f"M{x} 400 L{x} 430", suit, 58, 48)
        boot(f, x, 478, 44, WHITE, "#433a63", flip)
    f.part("M210 200 L350 196 C400 240 404 350 380 414 Q280 436 172 414 C150 340 160 250 210 200 Z", suit,
           ("M226 200 L326 200 L268 340 Z", WHITE))
    f.line("M186 290 Q176 350 188 412 M214 310 L214 418 M244 340 L244 420 M304 330 L306 420 M336 290 L338 416", 2.5,
           "#aab6f5")
    f.part("M258 240 L286 240 L282 262 L288 304 L268 336 L254 302 L262 262 Z", RED)
    f.line("M214 226 L214 272 L232 276 L268 342 L310 278 L330 272 L334 226 M268 342 L272 422", 4)
    studs(f, "M286 350 L288 406", 2, 6, GOLD)
    f.limb("M190 260 Q130 270 118 310", suit, 54, 42)
    f.part(symmetric("M100 300 C118 300 114 330 116 360 C156 366 142 396 136 406 C170 440 146 476 100 476", 100),
           "#9a4a3a")
    f.line("M100 350 L100 460 M78 402 Q70 420 80 436 M122 402 Q130 420 120 436", 3.5, GOLD)
    fist(f, 112, 316, 27, skin, 200)
    f.limb("M366 250 Q430 310 376 344", suit, 54, 44)
    fist(f, 358, 346, 27, skin, -80)
    f.part("M66 186 L330 160 C360 200 340 246 280 246 C200 246 90 236 66 186 Z", "#e6eb9a")
    maw(f, "M70 180 Q220 190 322 160", "C300 226 130 226 70 180", None, (7, 16), tongue=None)
    f.part("M46 170 C30 130 70 104 98 128 Q160 140 200 120 C220 70 330 70 350 120 Q362 150 336 166 "
           "C240 198 80 200 46 170 Z", skin)
    for n, (x, y, _) in enumerate(spaced("M70 184 Q190 204 316 172", 7)):
        spike(f, x, y, 21, 180, GOLD if n == 2 else WHITE, 0.42)
    spots(f, INK, (64, 142, 5, 8, -20), (86, 142, 5, 8, 10))
    spots(f, "#2a8a5a", (140, 156, 8, 5), (168, 150, 6, 4), (166, 168, 7, 4), (326, 140, 6))
    glare(f, 226, 126, 22, "#ffe23d", 14)
    glare(f, 288, 126, 28, "#ffe23d", 12, True)
    f.line("M304 146 L314 162 M302 158 L316 150", 3)
    with f.at(276, 90, 6):
        f.part("M-66 0 L-56 -60 Q-30 -74 0 -58 Q36 -76 58 -58 L68 0 Z", suit, (slab(-80, -28, 160, 30), RED))
        f.part("M-116 14 Q-60 -14 0 -8 Q70 -14 112 -18 Q100 18 0 12 Q-60 10 -116 14 Z", "#434a9a")
        f.gloss("M-46 -36 L-42 -56", 7, 0.4)


BOSSES = (toad, shaman, ghost, mosquito, zombie, flytrap, pirate, witch, chest, crocodile)
