"""Cosmic Inferno: the last three, who threaten rather more than a vegetable patch."""
from ..svg import INK
from .figure import WHITE
from .kit import BONE, GOLD, RED, STEEL, fist, flame, gem, glare, maw, skull, sparkle, spike, spots, studs, talons
from .shapes import oval, puffy, slab, star, symmetric, tube

LAVA = "#ff7a1a"
WHITE_HOT = "#fff06a"
STAR_FIRE = ("#3d8bff", "#5ce8ff", "#f0ffff")


def crack(f, curves):
    """Fissures with lava showing through."""
    f.line(curves, 8, "#ff4a1c")
    f.line(curves, 3, WHITE_HOT)


def titan(f):
    """A volcano risen from its own lava, with a molten beard and a meteor hammer."""
    rock, dark = "#8a6094", "#62427c"
    f.glow(266, 250, 236, "#ff5a1f", behind=True)
    for x, height, angle in ((156, 100, -16), (384, 84, 10)):
        flame(f, x, 458, height, angle)
    for x, y, height, angle in ((226, 116, 78, -40), (318, 116, 78, 36), (272, 118, 104, 0)):
        flame(f, x, y, height, angle)
    for x, y, length, angle in ((392, 176, 84, 12), (436, 200, 66, 46), (160, 180, 62, -10)):
        spike(f, x, y, length, angle, "#ff9a2e")
    f.part(symmetric("M272 170 L390 190 L396 290 L350 370 L384 452 Q330 466 272 464", 272), dark)
    crack(f, "M180 300 L214 336 L204 376 L226 400 L196 446 M366 300 L332 338 L342 372 L320 404 L350 448")
    f.inset("M70 466 C60 444 110 450 130 436 Q150 418 166 444 Q196 456 216 444 Q272 466 328 444 Q360 456 384 440 "
            "Q410 456 440 450 C490 456 470 482 400 484 Q250 496 130 484 Q76 482 70 466 Z", "#ff5a1f",
            (oval(266, 452, 170, 26), "#ffb020"), (oval(266, 452, 100, 16), WHITE_HOT), line=8)
    f.part("M206 368 L338 368 L346 404 L198 404 Z", GOLD)
    f.part(star(272, 406, 48, 34, 8), GOLD)
    skull(f, 272, 408, 23, dark, WHITE_HOT)
    f.part("M380 240 L436 214 L470 250 L484 330 L420 340 Z", dark)
    f.part("M412 316 L488 308 L492 358 L410 364 Z", GOLD)
    studs(f, "M416 340 L488 334", 3, 6, RED)
    fist(f, 448, 400, 46, rock, 176)
    f.part("M130 240 L186 270 L144 362 L68 346 L78 296 L112 300 Z", dark)
    for _ in f.mirrored(272):
        f.part("M104 220 L132 170 L196 162 L216 220 L182 276 L120 272 Z", rock)
        crack(f, "M134 180 L156 216 L144 262 M156 216 L196 226")
    with f.at(78, 320, -2):
        f.limb("M0 80 L0 -170", GOLD, 19)
        spike(f, 0, -226, 50, 0, GOLD)
        f.part("M-56 -232 L-30 -222 L40 -222 L70 -234 L76 -178 L70 -122 L40 -134 L-30 -134 L-56 -122 L-60 -178 Z", rock,
               (slab(-42, -240, 14, 130), GOLD), (slab(42, -240, 14, 130), GOLD))
        f.inset(star(7, -178, 33, 19, 8), LAVA, (oval(7, -178, 14), WHITE_HOT))
        fist(f, 4, 0, 42, rock, -86)
    f.part(symmetric("M272 108 L296 98 L316 104 Q330 160 362 208 L344 280 L272 300", 272), "#9c6a9c",
           ("M200 80 L340 80 L330 130 Q316 156 306 128 Q296 118 290 142 Q276 164 268 134 Q256 116 250 134 "
            "Q236 152 216 130 Z", "#ffb020"))
    f.part("M190 226 Q272 250 354 226 C372 290 346 340 326 312 C326 370 300 366 296 342 C292 392 252 392 250 342 "
           "C240 366 218 356 220 312 C196 340 174 290 190 226 Z", LAVA,
           (puffy(oval(272, 280, 56, 50), 44), "#ffc629"))
    maw(f, "M216 244 Q272 216 328 244", "C336 322 208 322 216 244", (5, 22), (4, 20), tongue=LAVA, teeth=BONE)
    for _ in f.mirrored(272):
        f.glow(236, 194, 44, LAVA)
        glare(f, 236, 194, 26, WHITE_HOT, 22, slit=False)
        f.part("M194 152 L226 156 L270 188 L266 200 L202 174 Z", dark)


def evil_eye(f):
    """An eye from between the stars, in a gilded sun, trailing tentacles and a mouth."""
    flesh, dark = "#a845e8", "#6f2fc0"
    f.glow(256, 240, 236, "#3dd0ff", behind=True)
    for _ in f.mirrored():
        f.limb("M180 280 C90 350 14 300 36 220 Q52 184 28 160", dark, 56, 36, 24, 4)
        f.limb("M200 320 C140 420 90 340 48 400 Q30 440 72 446", flesh, 64, 40, 26, 4)
        f.limb("M230 340 C220 440 170 400 156 440 Q156 470 190 464", dark, 54, 34, 22, 4)
        studs(f, "M160 372 C120 394 90 366 56 398", 4, 6, "#6bffd9")
        studs(f, "M120 316 C70 316 40 290 36 246", 3, 5.5, "#6bffd9")
    f.limb("M256 350 Q280 420 250 466", flesh, 50, 34, 4)
    for n in range(-4, 5):
        with f.at(256, 216, n * 25):
            tip = -180 if n % 2 else -202
            f.part(f"M0 {tip} L20 -152 L10 -110 L-10 -110 L-20 -152 Z", GOLD if n % 2 else "#5ce8ff",
                   (f"M0 {tip} L0 -110 L-22 -110 L-22 -152 Z", "#fff7c8" if n % 2 else "#e0ffff"))
    f.part(oval(256, 216, 142), GOLD)
    studs(f, "M126 250 C90 40 422 40 386 250", 9, 5.5, RED)
    f.part(symmetric("M256 96 C340 96 380 160 378 230 C376 310 330 384 256 398"), flesh)
    f.inset(symmetric("M256 168 Q310 160 358 138 C376 230 320 280 256 280"), "#fff7e8",
            (oval(256, 208, 62), INK), (oval(256, 208, 57), "#ff3d3d"), (oval(256, 214, 43), "#ff9a1c"),
            (oval(256, 218, 27), WHITE_HOT), (symmetric("M256 150 Q284 212 256 266"), INK),
            (oval(226, 196, 12, 9, -30), WHITE), line=7)
    for _ in f.mirrored():
        f.line("M158 200 L176 204 L184 194 M176 204 L186 218 M178 244 L194 236", 3, RED)
        f.part("M256 160 Q190 146 150 108 L124 62 L128 136 Q190 176 256 184 Z", dark)
        glare(f, 178, 284, 15, "#6bffd9", 44)
    gem(f, 256, 148, 24, "#6bffd9")
    maw(f, "M192 300 Q256 320 320 300", "C306 404 206 404 192 300", (7, 26), (5, 24), "#33092e", "#19c9c0")
    for x, y, size in ((60, 90, 18), (448, 70, 14), (470, 116, 9)):
        sparkle(f, x, y, size)


def emperor(f):
    """The devourer of worlds, with night for wings and a planet on his fork."""
    skin, armour = "#f03a4e", "#4a3590"
    for _ in f.mirrored():
        f.part("M200 240 L96 50 C30 110 10 240 20 400 Q50 350 76 430 Q110 380 140 450 L200 400 Z", "#3f4fd6")
        f.line("M96 56 C36 116 18 240 24 380 M96 60 Q70 260 78 416", 5, GOLD)
        spike(f, 96, 58, 42, -8, GOLD)
        for x, y, size in ((46, 340, 10), (110, 376, 12), (112, 150, 9)):
            sparkle(f, x, y, size)
    f.part(star(256, 136, 120, 92, 12), "#3dc8ff", (oval(256, 136, 90), "#d8fbff"))
    f.part(symmetric("M256 210 L350 220 L340 330 Q356 420 398 470 L330 456 L310 478 L256 466"), armour,
           (tube("M110 470 Q256 440 402 470", 34), GOLD))
    f.part(star(256, 378, 80, 64, 10), GOLD)
    f.inset(oval(256, 378, 57), "#c45cf0", (oval(256, 378, 42), "#5b2fb8"), (oval(256, 378, 22), INK))
    for angle in range(0, 360, 90):
        with f.at(256, 378, angle):
            f.patch(tube("M0 -18 C30 -22 48 4 38 34", 2, 14, 2), "#8ff4ff")
    f.limb("M76 400 L68 220", STEEL, 15)
    f.part(symmetric("M68 130 L74 200 L86 200 L92 136 L100 208 Q98 232 68 236", 68), STEEL)
    f.part(oval(68, 144, 42), "#3db4ff", (puffy(oval(48, 130, 20, 15), 20), "#6ee05a"),
           (puffy(oval(88, 166, 22, 14), 20), "#6ee05a"))
    spots(f, WHITE, (58, 144, 9, 11), (78, 144, 9, 11))
    spots(f, INK, (61, 144, 3.5), (81, 144, 3.5), (68, 166, 5, 7))
    flame(f, 442, 272, 124, 4, STAR_FIRE)
    for _ in f.mirrored():
        f.limb("M166 260 Q150 350 90 318", skin, 54, 44, 38)
        f.part(oval(112, 324, 15, 30, 14), GOLD)
    fist(f, 76, 312, 30, skin, -84)
    talons(f, 438, 302, 30, skin, 20, True, GOLD)
    for _ in f.mirrored():
        spike(f, 150, 220, 58, -24, BONE)
        f.part("M116 262 C110 196 196 184 216 230 Q180 276 116 262 Z", GOLD)
        gem(f, 160, 236, 14, "#5ce8ff")
        f.limb("M216 116 C130 130 130 60 180 18", BONE, 46, 40, 3)
        f.line("M180 100 L174 132 M162 84 L140 102", 4, "#c9803a")
        f.part("M196 150 L150 142 L194 192 Z", skin)
    f.part(symmetric("M256 230 L318 236 Q310 290 256 322"), WHITE,
           *((tube(spine, 9), "#ff8a9a") for spine in ("M200 276 L312 276", "M200 298 L312 298", "M234 230 L234 330",
                                                      "M256 230 L256 330", "M278 230 L278 330")))
    f.part(symmetric("M256 84 C316 84 330 130 324 170 L334 196 L312 236 Q290 266 256 276"), skin)
    maw(f, "M196 186 Q256 218 316 186", "C300 276 212 276 196 186", (7, 19), (5, 17), "#33092e", "#5ce8ff")
    for _ in f.mirrored():
        glare(f, 222, 158, 25, WHITE_HOT, 24)
        f.patch(tube("M188 128 Q220 134 250 164", 4, 20, 8), INK)
        spots(f, INK, (248, 188, 5, 3, 40))
    f.part(symmetric("M256 20 L274 76 L298 48 L300 88 L324 78 L314 118 L280 116 L256 138"), GOLD)
    gem(f, 256, 100, 18, "#5ce8ff")


BOSSES = (titan, evil_eye, emperor)
