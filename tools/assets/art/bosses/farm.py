"""Cranky Farm: the harvest and the livestock have had enough."""
from ..svg import INK
from .figure import WHITE
from .kit import (BONE, GOLD, RED, STEEL, THROAT, TONGUE, WOOD, boot, brow, crown, drop, eye, fist, gem, glare, leaf,
                  maw, smoke, sparkle, spike, spots, studs, tooth)
from .shapes import oval, puffy, shaggy, slab, spaced, star, symmetric, tube


def bean(f):
    """A sulking kidney bean in sneakers, shaking a fist and tapping a foot."""
    skin, dark = "#f2543f", "#c4323a"
    f.limb("M222 390 Q218 420 212 444", dark, 30)
    f.limb("M310 390 Q326 415 328 440", dark, 30)
    boot(f, 210, 478, 47, "#2f8cf5", WHITE)
    boot(f, 324, 476, 47, "#2f8cf5", WHITE, flip=True, angle=-14)
    f.limb("M292 92 Q282 66 300 52", "#58b52e", 18, 13)
    leaf(f, 296, 56, 88, 76, "#7ddb38")
    leaf(f, 290, 62, 68, -66, "#7ddb38")
    f.limb("M150 296 Q70 306 66 236", skin, 38, 30)
    fist(f, 66, 216, 35, skin, -6)
    f.line("M34 168 Q44 156 58 154 M76 156 Q90 158 100 168", 5)
    f.part("M286 78 C366 74 412 126 396 184 C386 222 346 234 346 266 C346 296 392 308 386 356 "
           "C380 404 320 420 268 416 C170 408 124 332 126 248 C128 150 190 82 286 78 Z", skin,
           (oval(352, 268, 22, 40, 8), "#ffe6bd"))
    f.gloss("M152 196 Q166 130 230 104", 15)
    spots(f, WHITE, (254, 98, 9, 5, -12), opacity=0.7)
    spots(f, dark, (352, 114, 9, 6, 40), (374, 140, 6, 4, 50), (330, 346, 10, 7), (352, 364, 6), (312, 370, 5))
    spots(f, "#ffa08a", (180, 254, 23, 14), (326, 236, 14, 10))
    eye(f, 216, 204, 38, 43, (0.2, 0.18), "#4cae3a", 0.42, (dark, -0.48, 15))
    eye(f, 314, 188, 36, 41, (-0.12, 0.18), "#4cae3a", 0.42, (dark, -0.5, -22))
    brow(f, "M168 154 Q208 150 250 178", 26, "#54203a")
    brow(f, "M360 124 Q320 130 282 170", 26, "#54203a")
    tooth(f, 280, 273, 20, 22, 184)
    f.line("M218 294 Q252 258 302 277 M211 287 Q213 297 222 300", 7)
    f.line("M246 296 Q262 287 280 290", 5, "#a02336")
    with f.at(214, 352, 28):
        f.part(slab(-13, -33, 26, 66, 11), "#ffe6bd")
        f.part(slab(-33, -13, 66, 26, 11), "#ffe6bd", (slab(-11, -20, 22, 40), "#f2bf8d"))
    f.limb("M370 318 C440 280 470 350 408 366", skin, 32, 30)
    fist(f, 394, 368, 26, skin, -96)
    for angle in range(10, 360, 90):
        with f.at(448, 130, angle):
            f.inset(tube("M-13 -32 Q0 -8 13 -32", 12), RED, line=3)


def onion(f):
    """An onion sat on the ground, bawling two fountains."""
    skin, dark = "#c964d8", "#8f3bb0"
    f.limb("M246 130 C240 80 210 50 166 58", "#69c73c", 28, 24, 4)
    f.limb("M266 130 C276 70 320 50 346 84", "#69c73c", 28, 24, 4)
    f.limb("M256 130 Q246 60 272 20", "#8fe04a", 30, 28, 4)
    for _ in f.mirrored():
        f.part("M40 470 C10 450 60 436 130 442 L230 470 Q130 490 40 470 Z", "#6fd3ff")
        f.limb("M140 350 Q100 376 76 362", dark, 28, 24)
        fist(f, 68, 354, 27, skin, -50)
    f.part(symmetric("M256 120 L274 98 L280 122 L298 112 C290 176 410 196 410 316 C410 406 334 452 256 452"), skin,
           (symmetric("M256 150 C280 200 366 230 366 322 C366 400 310 446 256 446"), "#eba6ee"))
    f.line("M236 140 C214 196 126 222 124 316 M276 140 C298 196 386 222 388 316 M256 140 L256 186", 3.5, dark)
    f.gloss("M130 250 Q150 208 196 184", 11)
    maw(f, "M188 330 C200 286 312 286 324 330", "C350 400 310 410 256 404 C202 410 162 400 188 330")
    f.inset("M246 306 C240 346 272 346 266 306 Z", TONGUE, line=3)
    for _ in f.mirrored():
        tooth(f, 226, 301, 24, 20, -10)
        f.part("M178 258 C130 170 30 170 24 290 Q38 276 46 298 Q56 274 70 286 C80 226 130 226 172 272 Z", "#6fd3ff")
        f.gloss("M46 250 Q66 200 116 208", 7, 0.9)
        drop(f, 34, 328, 10)
        drop(f, 92, 156, 11, 140)
        f.line("M178 238 L228 262 L174 270", 9)
        brow(f, "M182 220 Q214 224 234 200", 13, "#5b2380")
        f.part(oval(176, 442, 34, 38, -22), skin, (oval(174, 446, 19, 23, -22), "#f8d3f5"))
    f.inset(oval(256, 276, 17, 13), "#ff6f91", (oval(251, 272, 6, 4), WHITE))


def carrot(f):
    """A black-belt carrot in the middle of a flying kick."""
    skin, dark = "#ff7d1c", "#d2490f"
    for spine, colour in (("M190 130 Q130 100 72 110", "#3fa535"), ("M210 120 Q226 70 272 46", "#3fa535"),
                          ("M200 130 Q170 70 140 46", "#6ed23c")):
        f.part(shaggy(tube(spine, 16, 62, 30), 26), colour)
        f.line(spine, 3.5, "#25702e")
    f.limb("M130 196 Q80 170 34 196", RED, 14, 30, 6)
    f.limb("M130 200 Q96 236 50 240", RED, 14, 28, 6)
    f.limb("M290 350 L428 300", WHITE, 50, 58)
    f.part("M432 322 C420 290 428 246 450 226 C478 214 488 240 480 262 C476 290 482 330 456 336 Z", skin)
    f.line("M452 228 L456 244 M468 228 L468 246", 3.5)
    f.limb("M296 226 Q350 222 366 160", skin, 28, 24)
    f.part("M350 166 C338 146 330 130 340 124 L354 138 C352 100 362 80 378 84 C396 100 396 150 380 172 Z", skin)
    f.line("M368 94 L368 122 M380 98 L380 124", 3)
    f.part("M120 186 C116 124 260 78 296 136 C332 200 322 340 312 410 Q316 446 340 462 C260 450 136 300 120 186 Z",
           skin)
    f.limb("M236 376 C170 380 140 410 210 432", WHITE, 50, 48, 42)
    f.part("M214 414 C250 420 276 446 268 464 C250 478 220 460 204 448 Z", skin)
    f.part("M164 300 L250 328 L318 270 Q324 330 316 392 Q270 412 222 396 Q186 350 164 300 Z", WHITE)
    f.line("M250 328 L280 352", 4)
    f.part("M196 356 Q264 366 320 334 L320 358 Q266 390 208 378 Z", "#433a63")
    f.limb("M278 366 Q306 392 346 388", "#433a63", 16, 20)
    f.limb("M276 366 L278 416", "#433a63", 16, 20)
    f.part(oval(276, 364, 15), "#5b5083")
    f.part("M118 176 Q200 160 296 124 L308 158 Q214 194 126 210 Z", RED)
    f.inset(oval(210, 168, 11), WHITE, line=3)
    f.gloss("M146 150 Q176 122 226 116", 9)
    eye(f, 190, 222, 27, 23, (0.4, 0.1), pupil=0.3, lid=(dark, -0.4, 8))
    eye(f, 266, 200, 25, 25, (0.35, 0.1), pupil=0.3, lid=(dark, -0.4, -38))
    maw(f, "M204 268 Q244 244 288 238", "C298 300 230 322 204 268")
    tooth(f, 240, 252, 18, 17, -18)
    tooth(f, 258, 246, 18, 17, -16)
    f.line("M138 240 L156 236 M152 268 L176 264 M300 222 L314 216", 4, dark)
    f.limb("M168 300 Q110 340 92 306", skin, 28, 24)
    fist(f, 88, 292, 29, skin, -14)
    for x, y in ((462, 184), (424, 204)):
        f.part(star(x, y, (x - 380) / 4, (x - 380) / 9), GOLD)


def rooster(f):
    """A barrel-chested boxing rooster wearing his champion's belt."""
    for spine, colour in (("M330 350 C400 370 470 350 478 420", "#1c7fa8"),
                          ("M330 340 C400 260 480 260 488 340", "#16b39a"),
                          ("M320 330 C350 170 460 140 478 240", "#2a6fe0")):
        f.limb(spine, colour, 30, 84, 4)
    for x, flip in ((214, False), (312, True)):
        with f.at(x, 476, flip=flip):
            f.part("M6 -84 L26 -84 L12 -22 L34 -8 Q34 2 22 0 L2 -6 L-20 4 Q-34 2 -26 -8 L-56 -2 Q-66 -12 -52 -18 "
                   "L-8 -26 Z", GOLD)
            f.line("M2 -52 L12 -50 M-2 -38 L8 -36", 3)
    f.limb("M180 250 Q110 270 86 200", "#b8481f", 54, 36)
    f.part("M200 190 C120 240 140 340 196 380 L330 384 C390 330 366 230 300 186 Z", "#d9622a")
    f.line("M178 290 Q190 306 204 292 Q218 308 232 294 M204 312 Q216 326 230 314", 3.5, "#8c3018")
    f.part("M176 350 L352 350 Q366 386 352 418 L280 424 L264 400 L250 424 L184 416 Q168 384 176 350 Z", "#2a6fe0",
           ("M160 402 Q264 414 370 402 L370 430 L160 430 Z", WHITE))
    f.part("M168 334 Q260 352 358 332 L356 362 Q260 380 174 364 Z", "#433a63")
    f.part(oval(252, 358, 36, 29), GOLD)
    f.inset(star(252, 359, 19, 9), BONE, line=3)
    f.part("M204 96 C166 60 196 30 220 56 C212 10 266 6 266 48 C286 12 332 34 304 68 C346 58 350 108 306 114 Z", RED)
    f.part("M250 76 C310 76 318 130 320 170 Q326 210 350 240 L312 234 L306 270 L274 246 L248 284 L226 248 L190 268 "
           "L190 234 L158 238 Q190 190 188 140 C188 100 210 76 250 76 Z", "#fff0c2")
    f.part("M206 184 C176 240 214 250 222 222 C236 256 266 232 238 184 Z", RED)
    eye(f, 208, 126, 20, 24, (-0.1, 0.1), pupil=0.3, lid=("#f2cf8d", -0.5, 24))
    eye(f, 266, 128, 27, 28, (-0.25, 0.15), pupil=0.28, lid=("#9a62c9", -0.25, -20))
    f.part("M258 168 Q236 214 170 200 L196 176 Z", "#f29a16", ("M250 166 Q226 196 186 190 L190 170 Z", THROAT))
    f.part("M226 140 C190 136 152 152 142 182 Q200 168 260 172 Q250 148 226 140 Z", GOLD)
    f.line("M204 152 L212 152", 4)
    brow(f, "M302 98 Q270 100 240 124", 14)
    f.limb("M326 256 Q400 310 340 300", "#b8481f", 50, 40)
    for x, y, angle, flip in ((82, 170, -14, False), (340, 262, -34, True)):
        with f.at(x, y, angle, flip=flip):
            f.part(slab(-30, 24, 60, 36), WHITE)
            f.part("M-32 34 C-70 -10 -50 -66 0 -64 C34 -64 50 -40 44 -14 C70 -12 58 30 30 36 Z", RED)
            f.line("M44 -14 Q26 -12 22 8 M-10 42 L10 52 M10 42 L-10 52", 4)
            f.gloss("M-36 -16 Q-34 -46 -6 -50", 9)


def hog(f):
    """A muddy pig knighted with a saucepan, a pitchfork and a barrel lid."""
    skin, mud = "#ff9db4", "#8a5530"
    f.part("M70 466 C50 440 130 436 256 436 C400 436 470 446 446 468 C400 490 120 490 70 466 Z", mud)
    f.limb("M80 450 L66 140", WOOD, 15)
    f.part(symmetric("M66 30 L74 70 L73 122 Q94 120 92 96 L100 46 L108 96 Q110 140 74 142 L74 160 L66 160", 66), STEEL)
    for _ in f.mirrored():
        f.part("M160 400 L226 410 L222 470 L198 470 L192 458 L184 470 L160 470 Z", skin,
               (slab(140, 446, 100, 40), "#6b3a52"))
    f.limb("M150 290 Q110 320 82 300", skin, 52, 38)
    f.part(oval(256, 330, 142, 108), skin, (oval(250, 370, 84, 62), "#ffd0d6"),
           (puffy(oval(170, 430, 70, 44), 40), mud), (puffy(oval(340, 436, 50, 24), 34), mud))
    f.line("M244 384 Q254 376 258 386 Q256 394 248 392", 4)
    f.part("M60 280 Q96 270 102 296 L78 300 L102 308 Q94 328 62 320 Q48 300 60 280 Z", "#6b3a52")
    for _ in f.mirrored():
        f.part("M180 140 C140 110 104 134 104 190 Q140 176 168 184 Z", "#ff7f9f")
    f.part(symmetric("M256 110 C330 110 352 160 358 196 C396 260 340 316 256 316"), skin)
    spots(f, "#ff5f87", (176, 246, 22, 15), (338, 246, 20, 15), opacity=0.6)
    eye(f, 204, 190, 24, 24, (0.25, 0.2), pupil=0.36, lid=("#ea7396", -0.3, 16))
    eye(f, 306, 184, 26, 30, (-0.2, 0.1), pupil=0.3)
    maw(f, "M196 266 Q256 284 320 258", "C300 312 222 312 196 266")
    spike(f, 212, 284, 36, -24)
    spike(f, 304, 280, 40, 14)
    f.part("M256 198 C296 198 312 226 306 246 C298 272 214 272 206 246 C200 226 216 198 256 198 Z", "#ff7f9f")
    spots(f, THROAT, (236, 236, 9, 14, 8), (276, 236, 9, 14, -8))
    f.gloss("M226 214 Q244 204 264 207", 5)
    with f.at(252, 146, -8):
        f.limb("M80 -22 L186 -40", "#433a63", 16, 26)
        f.limb("M0 -80 C-10 -140 -70 -130 -92 -96", RED, 10, 56, 4)
        f.part("M-88 0 L-80 -72 Q0 -96 80 -72 L88 0 Z", "#8fb4dd")
        f.limb("M-98 4 Q0 -8 98 4", STEEL, 17)
        f.gloss("M-64 -20 L-60 -64", 11)
        f.line("M34 -62 Q26 -48 42 -42", 3.5)
    f.part(oval(398, 336, 74, 84), STEEL)
    f.part(oval(400, 336, 59, 69), "#c98643")
    f.line("M378 274 L378 398 M422 274 L422 398", 3.5, "#6e3d1d")
    f.inset("M400 316 C430 296 444 366 400 364 C356 366 370 296 400 316 Z", RED)
    leaf(f, 400, 314, 28, 36, "#7ddb38")


def corn(f):
    """A moustached corn cob sheriff whose six-shooters fire popcorn."""
    husk, leather = "#5fc23a", "#b06a32"
    for _ in f.mirrored():
        f.limb("M230 380 Q176 400 196 440", "#3d6fd1", 38, 32)
        f.part(star(232, 458, 15, 7, 6), GOLD)
        boot(f, 194, 478, 42, leather, "#5e3420")
        f.limb("M196 290 Q130 350 100 290", husk, 36, 24)
        with f.at(94, 272, -16):
            f.part(slab(-13, -96, 22, 70, 4), STEEL)
            f.part(slab(-22, -46, 40, 36), "#8294b8")
            f.line("M-9 -40 L-9 -20 M5 -40 L5 -20", 3)
            fist(f, 2, 6, 26, husk, -70)
        for place in ((58, 140, 19), (38, 88, 14), (88, 96, 11)):
            smoke(f, *place, "#fff8dc")
            spots(f, GOLD, (place[0], place[1] + 3, 5, 4))
    cob = symmetric("M256 90 C330 90 336 200 334 280 C332 370 306 408 256 408")
    f.part(cob, "#ffd633")
    f.line("M206 140 Q192 260 214 390 M238 140 L236 400 M274 140 L276 400 M306 140 Q320 260 298 390 "
           + " ".join(f"M184 {y} Q256 {y + 16} 328 {y}" for y in range(160, 370, 22)), 3.5, "#d98014")
    f.part("M370 246 C310 250 312 340 256 412 C320 420 344 370 340 296 Q346 264 370 246 Z", "#3fa535")
    f.part("M142 246 C204 250 204 340 262 412 C196 424 168 370 172 296 Q166 264 142 246 Z", husk)
    f.part("M182 368 Q256 388 330 368 L322 392 Q256 412 190 392 Z", "#5e3420")
    f.part(slab(236, 372, 40, 34), GOLD)
    f.part(star(196, 330, 26, 13), GOLD)
    eye(f, 220, 184, 26, 22, (0.2, 0.2), pupil=0.3, lid=("#e9a91f", -0.1, 10))
    eye(f, 292, 182, 27, 27, (-0.15, 0.1), "#3d8fe0", 0.28, ("#e9a91f", -0.5, -14))
    f.inset(slab(236, 240, 42, 22), WHITE)
    for _ in f.mirrored():
        f.part("M256 214 C216 196 200 246 160 214 C160 266 236 262 256 232 Z", "#8a4420")
    f.part(oval(256, 210, 16, 13), "#ffb020")
    f.part("M190 126 C184 70 200 26 228 28 Q256 48 284 26 C314 26 328 70 322 126 Z", leather,
           (slab(170, 92, 170, 40), "#5e3420"))
    f.part(symmetric("M256 118 C320 118 360 112 384 76 C414 130 350 160 256 156"), "#c98643")
    f.gloss("M204 80 Q206 50 222 42", 7, 0.5)


def ram(f):
    """A punk ram with a pink mohawk, thrashing a guitar."""
    face, horn = "#6b5f8f", "#f0b95c"
    for _ in f.mirrored():
        f.limb("M206 380 L170 440", face, 30, 26)
        boot(f, 166, 478, 44, "#433a63", "#ff4fa3")
    f.limb("M140 270 Q70 262 66 190", face, 32, 26)
    f.part("M44 186 L34 122 Q52 122 66 156 Q76 120 96 120 L90 188 Q66 200 44 186 Z", "#433a63")
    f.part(slab(38, 192, 58, 22), RED)
    studs(f, "M40 203 L94 203", 3, 4.5, WHITE)
    f.part(puffy(oval(254, 296, 132, 104), 48), "#fdf6ff")
    f.line("M150 300 Q140 280 162 274 M340 262 Q362 254 364 276 M300 380 Q322 388 328 368", 4, "#b7a4d6")
    f.part("M218 120 L186 50 L226 72 L228 18 L258 60 L286 16 L290 70 L330 48 L296 120 Z", "#ff4fa3",
           ("M240 120 L232 56 L258 84 L280 52 L276 120 Z", "#ff9ad0"))
    for _ in f.mirrored():
        f.limb("M218 136 C170 70 104 120 124 180 C140 220 190 204 170 166", horn, 52, 46, 30, 8)
        f.line("M184 94 L180 134 M140 106 L158 138 M108 150 L140 156 M122 200 L144 182", 3.5, "#a86a24")
    f.part(symmetric("M256 112 C310 112 324 150 316 190 C336 240 310 284 256 284"), face,
           (oval(256, 250, 72, 48), "#a79bc7"))
    f.part(puffy(oval(256, 118, 48, 15), 28), "#fdf6ff")
    for side in f.mirrored():
        f.inset(oval(224, 172, 25, 23), "#ffe45c", (slab(214 + 3 * side, 171, 26, 11, 4), INK),
                ("M190 140 L260 140 L260 176 L190 154 Z", "#433a63"))
    f.line("M240 206 L256 218 L272 206", 6)
    maw(f, "M212 232 Q256 226 302 224", "C296 282 226 286 212 232")
    f.part("M242 252 Q262 244 280 250 C292 310 246 316 242 252 Z", TONGUE)
    tooth(f, 246, 229, 19, 17)
    tooth(f, 266, 228, 19, 17, colour=GOLD)
    with f.at(216, 368, -22):
        f.part(slab(20, -11, 210, 22, 3), "#c98643")
        f.part("M216 -14 L274 -28 L258 16 L216 14 Z", "#19c9c0")
        f.part("M70 -38 L44 0 L70 34 L0 36 L-96 62 L-58 0 L-96 -62 L0 -36 Z", "#19c9c0",
               ("M-60 -30 L30 -20 L20 22 L-60 30 L-40 0 Z", WHITE))
        f.line("M-26 -16 L-26 16 M8 -15 L8 15", 8)
        f.line("M-26 -4 L236 -4 M-26 4 L236 4", 2)
    f.limb("M366 270 Q408 290 380 312", face, 30)
    f.part(oval(374, 312, 21, 24), "#433a63")
    f.line("M372 290 L376 310", 4)


def scarecrow(f):
    """A cackling scarecrow on a pole, with the crow he failed to scare."""
    straw, sack, shirt = "#ffd75a", "#e6bf85", "#e2483d"
    f.part("M190 478 Q256 430 322 478 Z", "#8a5530")
    f.limb("M256 462 L256 340", WOOD, 24)
    for side in f.mirrored():
        with f.at(200, 270, 10 * side):
            f.part("M-100 -20 L-160 -48 L-142 -20 L-180 -14 L-146 2 L-170 30 L-134 20 L-136 50 L-100 22 Z", straw)
            f.part("M20 -30 L-116 -28 L-108 -8 L-122 8 L-110 18 L-116 44 Q-50 24 20 40 Z", shirt,
                   (slab(-90, -50, 18, 110), "#a82a3e"), (slab(-50, -50, 18, 110), "#a82a3e"),
                   (slab(-130, -4, 160, 12), "#ff8a63"))
    f.part("M180 400 L138 446 L168 440 L164 470 L190 446 L206 466 L216 420 Z", straw)
    f.part("M330 380 L388 394 L364 406 L384 432 L350 424 L346 452 L314 410 Z", straw)
    f.part("M196 244 L316 240 L322 330 L190 330 Z", shirt)
    f.part("M206 256 L226 256 L228 290 L286 290 L288 256 L308 256 L320 340 L356 388 L322 424 L262 384 L224 436 "
           "L170 408 L194 340 Z", "#3d7fe0")
    studs(f, "M180 302 L334 302", 2, 7, GOLD)
    f.inset("M236 326 L278 320 L282 358 L240 364 Z", "#7ddb38")
    f.line("M230 338 L244 336 M232 352 L246 350 M272 332 L286 330 M274 346 L288 344", 3)
    f.part(shaggy(oval(250, 146, 100, 44, -10), 26, 0.9), straw)
    f.part("M214 230 L186 268 L224 260 L240 282 L262 260 L296 274 L296 254 L324 250 L290 224 Z", sack)
    f.part("M172 130 L322 104 C356 190 320 244 258 246 C200 248 160 206 172 130 Z", sack)
    f.inset(oval(214, 164, 25), "#19b8d9")
    f.line("M206 156 L222 172 M222 156 L206 172", 5)
    eye(f, 290, 150, 27, 29, (-0.1, 0.1), pupil=0.24, white="#fff7b0")
    maw(f, "M196 200 Q262 216 322 184", "C306 246 224 250 196 200", tongue=None)
    f.line("M216 198 L222 226 M242 202 L244 236 M270 200 L270 236 M298 190 L294 224", 4.5, BONE)
    f.inset("M252 170 L270 194 L240 196 Z", "#ff7d1c")
    f.part("M186 116 C190 60 220 20 270 24 L322 52 L280 58 L304 100 Z", "#7a55b8",
           ("M170 96 L310 72 L320 110 L170 130 Z", GOLD))
    f.part("M112 150 Q160 96 250 92 Q330 76 380 104 L350 110 L356 124 Q250 104 168 146 L156 136 Z", "#7a55b8")
    with f.at(410, 218):
        f.line("M-8 20 L-10 46 M10 20 L10 44", 6)
        f.part("M-26 -34 L-62 -18 L-26 -12 Z", GOLD)
        f.part("M-32 -20 C-36 -62 16 -64 18 -26 Q36 -8 66 -16 L54 4 L64 10 C20 44 -36 34 -32 -20 Z", "#4a4678")
        f.line("M-6 0 Q6 22 32 6", 3.5)
        eye(f, -10, -30, 12, 13, (-0.3, 0.2), lid=("#4a4678", -0.3, 0))


def bull(f):
    """A snorting bull, all shoulders, knuckles on the ground."""
    hide, dark = "#a5522f", "#6e3029"
    for _ in f.mirrored():
        f.part("M186 380 L244 390 L238 472 L214 472 L210 460 L204 472 L182 472 Z", dark,
               (slab(170, 446, 90, 40), "#433a63"))
    f.part(symmetric("M256 96 C350 96 410 150 400 230 C390 300 340 340 330 400 Q300 424 256 424"), hide,
           ("M150 368 Q256 392 362 368 L362 440 L150 440 Z", RED))
    spots(f, WHITE, (206, 396, 7), (240, 408, 7), (276, 398, 7), (308, 400, 6))
    for _ in f.mirrored():
        f.part("M150 160 C80 150 40 210 62 270 C16 320 28 380 48 420 L140 420 C156 380 156 330 138 300 "
               "C180 270 190 190 150 160 Z", hide)
        f.line("M62 270 Q78 290 104 290", 4)
        f.part("M42 408 Q94 392 146 408 L154 474 L106 474 L96 446 L86 474 L34 474 Z", "#433a63")
        f.gloss("M74 226 Q80 188 116 180", 9, 0.35)
        f.gloss("M54 424 L50 456", 6, 0.4)
        f.part("M190 176 Q140 156 122 196 Q156 222 190 204 Z", dark, (oval(160, 192, 22, 9), "#ff9db4"))
        f.limb("M204 152 C110 160 70 110 112 30", BONE, 50, 44, 3)
        f.line("M170 132 Q162 152 170 172 M146 126 Q134 144 138 166", 3.5, "#c9a36b")
    f.inset("M420 330 C400 312 412 298 422 310 C434 296 448 314 420 330 Z", RED, line=3)
    f.part(symmetric("M256 120 C320 120 340 160 336 210 L322 300 L256 320"), "#bd6838",
           ("M240 120 L272 120 L266 260 L246 260 Z", BONE))
    f.part(shaggy(oval(256, 130, 48, 24), 26, 0.6), "#4d2430")
    for _ in f.mirrored():
        glare(f, 212, 208, 27, "#ff4a3d", 22)
        brow(f, "M178 178 Q210 180 244 208", 17, "#4d2430")
    f.part(symmetric("M256 238 C320 238 350 264 346 304 C342 346 300 356 256 356"), "#f2b494")
    f.inset("M194 322 Q256 292 318 322 Q316 342 296 338 Q256 328 216 338 Q196 342 194 322 Z", WHITE, line=5)
    f.line("M216 314 L218 336 M242 308 L242 332 M270 308 L270 332 M296 314 L294 336", 3)
    f.gloss("M188 276 Q200 254 230 250", 7)
    spots(f, THROAT, (222, 276, 15, 11, 30), (290, 276, 15, 11, -30))
    f.limb("M232 282 C216 326 296 326 280 282", GOLD, 10)
    for _ in f.mirrored():
        f.limb("M204 284 Q176 290 156 322", "#f4f1ff", 3, 24)
        smoke(f, 140, 338, 27)


def pumpkin_king(f):
    """The farm's ruler: a blazing pumpkin in ermine, with a turnip for a sceptre."""
    rind, vine = "#ff8414", "#48ab38"
    f.part(symmetric("M256 250 L370 270 C420 330 440 410 476 460 Q420 482 380 466 L256 470"), "#b81f52",
           ("M20 440 Q256 424 492 440 L492 500 L20 500 Z", WHITE))
    spots(f, INK, *((x, 454, 4, 7) for x in (76, 116, 396, 436)))
    for _ in f.mirrored():
        f.limb("M226 400 L212 446", vine, 32, 26)
        boot(f, 208, 480, 38, "#7a3fd0", GOLD)
    f.part(oval(256, 372, 90, 62), "#7a3fd0", (slab(150, 388, 220, 22), GOLD))
    gem(f, 256, 398, 17, "#39d97a")
    f.limb("M66 462 L56 190", GOLD, 14)
    for angle in (-34, 30, 0):
        leaf(f, 56, 136, 56, angle, "#7ddb38")
    f.part("M56 126 C110 126 104 186 58 206 C10 186 2 126 56 126 Z", BONE, (oval(56, 126, 60, 36), "#c04fd6"))
    f.limb("M160 330 Q110 370 70 326", vine, 34, 26)
    fist(f, 62, 316, 28, vine, -76)
    f.limb("M352 330 Q440 350 448 280", vine, 34, 26)
    fist(f, 450, 262, 32, vine, 8, flip=True)
    f.part(puffy(oval(256, 322, 122, 34), 40), WHITE)
    spots(f, INK, *((x, y, 4, 8) for x, y, _ in spaced("M140 324 Q256 384 372 324", 6)))
    for _ in f.mirrored():
        f.part("M220 122 C130 90 96 170 102 226 C106 290 160 336 230 318 Z", "#f06a10")
        f.part("M250 124 C180 96 146 170 148 230 C150 300 196 342 256 326 Z", rind)
    f.part(oval(256, 224, 62, 108), "#ff9524")
    f.gloss("M118 200 Q122 154 156 134", 10)
    for _ in f.mirrored():
        f.inset("M156 160 L240 204 C220 236 160 234 156 160 Z", "#ffe23d", (oval(204, 202, 24), "#fffbd0"),
                (oval(206, 202, 10, 14), INK), line=6)
        f.line("M148 154 L244 204", 10)
    f.inset("M256 216 L270 240 L242 240 Z", THROAT)
    f.inset("M140 238 L180 256 L194 278 L214 258 L240 262 L256 284 L272 262 L298 258 L318 278 L332 256 L372 238 "
            "Q360 290 318 306 L300 292 L286 316 L226 316 L212 292 L194 306 Q152 290 140 238 Z", THROAT,
            (oval(256, 322, 96, 46), "#ff5a1f"), (oval(256, 326, 56, 32), "#ffe23d"), line=6)
    crown(f, 262, 120, 72, 6)
    sparkle(f, 222, 84, 14)


BOSSES = (bean, onion, carrot, rooster, hog, corn, ram, scarecrow, bull, pumpkin_king)
