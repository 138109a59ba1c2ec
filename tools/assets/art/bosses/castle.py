"""Spooky Swamp, second half: the haunted castle's household and its guards."""
from ..svg import INK
from .figure import WHITE
from .kit import (BONE, GHOST_FIRE, GOLD, RED, STEEL, TONGUE, WOOD, boot, brow, crown, drop, eye, fist, flame, gem,
                  glare, leaf, maw, paw, skull, smoke, spike, spots, studs, talons, tooth)
from .shapes import oval, puffy, shaggy, slab, star, symmetric, tube


def mummy(f):
    """A mummified royal cat, hissing as it comes unrolled."""
    linen, seam, fur, lapis = "#f5e6c0", "#a8865f", "#6a5aa8", "#2f6fe0"
    f.limb("M330 440 C470 470 410 350 446 310 Q476 280 456 240", linen, 38, 30, 24)
    f.line("M384 428 L392 456 M410 402 L436 416 M414 360 L442 364 M432 306 L454 322", 3.5, seam)
    for _ in f.mirrored():
        f.part(oval(182, 410, 52, 56), linen)
        f.line("M138 390 L200 408 M134 424 L190 416", 3.5, seam)
        paw(f, 168, 478, 38, fur)
    f.part(symmetric("M256 240 L320 250 C350 320 346 460 256 466"), linen,
           ("M170 372 L340 340 L340 360 L170 384 Z", fur))
    f.line("M182 340 L330 318 M182 372 L332 342 M184 384 L328 398 M194 428 L326 400 M200 430 L304 446", 3.5, seam)
    f.limb("M308 310 L306 440", linen, 44, 38)
    f.line("M288 350 L328 362 M288 388 L326 378 M290 408 L324 420", 3.5, seam)
    paw(f, 308, 480, 33, fur)
    f.part("M96 300 C70 350 110 380 60 430 L44 412 C80 376 46 340 76 286 Z", linen)
    f.limb("M200 310 Q110 340 84 268", linen, 46, 36)
    f.line("M160 300 L150 336 M122 290 L112 322 M78 288 L110 276", 3.5, seam)
    talons(f, 76, 240, 30, fur, -16)
    f.part(symmetric("M256 66 C340 66 376 130 392 226 L340 262 L332 312 L256 316"), GOLD,
           *((slab(100, y, 312, 17, 2), lapis) for y in range(96, 300, 36)))
    f.part(oval(256, 268, 60, 50), "#19c9c0")
    gem(f, 256, 298, 14, RED)
    for _ in f.mirrored():
        f.part("M168 140 Q140 80 154 22 Q214 50 232 106 Z", fur,
               ("M178 122 Q162 84 168 50 Q200 72 208 110 Z", "#ff8fb8"))
    f.part(symmetric("M256 96 C320 96 344 140 346 180 L364 196 L344 204 L352 222 Q310 268 256 268"), fur,
           ("M140 80 L370 80 L370 196 L250 146 L140 140 Z", linen),
           ("M250 146 L280 130 L370 150 L370 210 L280 196 Z", linen))
    f.line("M180 138 L252 146 L282 196 L350 206 M200 114 L344 170 M250 130 L316 116 M266 166 L340 150", 3.5, seam)
    glare(f, 212, 174, 31, "#b8ff3d", 16)
    spots(f, INK, (302, 178, 22, 11, -12))
    spots(f, "#b8ff3d", (300, 178, 8))
    maw(f, "M214 222 Q238 230 256 214 Q274 230 298 222", "C290 272 222 272 214 222")
    spike(f, 230, 226, 22, 180, WHITE)
    spike(f, 282, 226, 22, 180, WHITE)
    f.inset("M244 198 L268 198 L256 213 Z", "#ff8fb8")
    for _ in f.mirrored():
        f.line("M200 212 L140 204 M200 222 L144 234", 3.5, WHITE)
    f.limb("M256 108 C236 84 276 76 256 52", "#19c9c0", 12, 16, 26)
    spots(f, INK, (250, 50, 3), (262, 50, 3))


def spider(f):
    """A spider aunt in spectacles, knitting a scarf for her next guest."""
    leg, body = "#c874f0", "#8446d6"
    f.glow(256, 250, 230, "#ff7fc8", behind=True)
    for _ in f.mirrored():
        for thigh, shin in (("M200 230 L110 96", "M110 96 Q40 130 24 250"),
                            ("M190 270 L76 216", "M76 216 Q20 300 30 440"),
                            ("M200 310 L108 312", "M108 312 Q70 380 108 474")):
            f.limb(thigh, body, 30, 22)
            shin = tube(shin, 28, 34, 4)
            corner, end = shin.box
            f.part(shin, leg, *((slab(0, corner.imag + (end - corner).imag * share, 140, 14), "#ffb020")
                                for share in (0.3, 0.5)))
    f.part(oval(256, 166, 116, 126), body, (symmetric("M256 44 L290 56 L266 88 L294 120 L256 126"), "#ff3d5a"))
    f.gloss("M164 140 Q172 86 214 64", 11, 0.45)
    f.part(puffy(oval(256, 312, 92, 34), 30), "#ff8fb8")
    f.part(puffy(oval(256, 144, 36, 24), 26), "#e0e4ff")
    f.part(oval(256, 246, 94, 82), leg)
    for _ in f.mirrored():
        f.part("M256 156 C190 146 150 190 160 236 Q186 184 256 182 Z", "#e0e4ff")
        eye(f, 238, 200, 10, 10, white="#ff5a6e")
        eye(f, 208, 206, 8, 8, white="#ff5a6e")
        f.inset("M166 214 Q220 214 250 232 C254 284 176 284 166 214 Z", "#19c9c0")
        glare(f, 214, 240, 27, "#ff5a6e", 10)
    maw(f, "M212 284 Q256 298 300 284", "Q256 336 212 284", tongue=None)
    for _ in f.mirrored():
        spike(f, 226, 290, 40, 172, WHITE, 0.26)
    f.part("M218 368 L294 368 C290 410 310 430 352 440 L338 476 C250 466 216 430 218 368 Z", WHITE,
           *((tube(spine, 16), RED) for spine in ("M200 388 L310 384", "M214 436 L310 404", "M272 476 L318 420")))
    f.line("M190 452 Q170 420 226 396", 4, RED)
    f.part(oval(176, 452, 27), RED)
    f.line("M154 442 Q180 440 196 468 M164 430 Q190 432 202 452 M154 460 Q170 460 180 476", 3)
    for _ in f.mirrored():
        f.limb("M160 390 L310 348", STEEL, 10, 6)
        f.part(oval(158, 390, 10), GOLD)
        f.limb("M180 318 Q140 360 196 376", leg, 26, 20)


def werewolf(f):
    """A werewolf in the remains of his pyjamas."""
    fur, pale = "#7f8fc9", "#d5dcf7"
    f.part(shaggy(tube("M320 390 Q430 430 462 340", 20, 80, 10), 30), fur)
    for _ in f.mirrored():
        f.limb("M180 400 Q150 420 172 450", fur, 44, 34)
        paw(f, 162, 478, 46, fur)
        f.part(shaggy(tube("M170 220 C90 290 56 250 70 180", 74, 56, 40), 34, 0.36), fur)
        talons(f, 72, 144, 38, fur, -6)
    f.part(shaggy(symmetric("M256 120 C350 120 386 190 356 260 Q324 310 316 364 L256 370"), 40, 0.42), fur,
           (shaggy(oval(256, 280, 58, 66), 30), pale))
    f.part("M196 350 Q256 364 316 350 L368 404 L344 406 L342 428 L320 416 L304 432 L256 396 L210 432 L196 414 "
           "L170 426 L168 406 L144 402 Z", "#ff6f9f")
    for x, y in ((200, 386), (240, 376), (286, 384), (326, 394)):
        f.patch(star(x, y, 12, 6), "#fff7b0")
    with f.at(256, 170, -7):
        for _ in f.mirrored(0):
            f.part("M-76 -30 Q-104 -90 -84 -140 Q-36 -110 -22 -66 Z", fur,
                   ("M-68 -50 Q-84 -86 -76 -114 Q-50 -96 -44 -66 Z", "#ff8fb8"))
        f.part(symmetric("M0 -90 L16 -104 L22 -82 Q70 -76 84 -30 L116 -8 L92 0 L112 30 L80 30 L88 58 L52 56 "
                         "Q44 122 0 124", 0), "#93a3dc", (oval(0, 70, 62, 74), pale))
        maw(f, "M-52 28 Q0 50 52 28", "C44 134 -44 134 -52 28", (6, 18), (4, 18))
        for _ in f.mirrored(0):
            spike(f, -36, 36, 38, 176, WHITE, 0.26)
            glare(f, -42, -22, 26, "#ffd633", 22)
            brow(f, "M-78 -54 Q-44 -50 -12 -24", 15, "#454a8c")
        f.part(symmetric("M0 -16 C24 -16 30 4 54 20 Q50 46 14 40 L0 34", 0), pale)
        f.inset("M-21 0 Q0 -10 21 0 Q18 20 0 24 Q-18 20 -21 0 Z", INK, (oval(-6, 2, 8, 3), "#b9bdf2"))
        drop(f, 44, 106, 7)


def stump(f):
    """An ancient stump, sore about the axe in his head."""
    bark, groove, moss = "#a06a48", "#5e3430", "#62c24a"
    for side in f.mirrored():
        with f.at(160, 280, 14 * side - 6):
            f.limb("M-80 -76 Q-116 -90 -114 -140", bark, 30, 8)
            f.limb("M-76 -84 Q-40 -110 -46 -152", bark, 30, 8)
            f.limb("M10 10 C-90 30 -78 -60 -82 -166", bark, 76, 56, 40, 8)
            leaf(f, -70, 14, 50, -150, "#ff9524")
    with f.at(306, 108, 30):
        f.limb("M0 -32 L120 -66", "#e0a860", 17)
        f.part("M-18 -58 L18 -66 Q16 -20 44 12 Q0 34 -38 16 Q-14 -20 -18 -58 Z", STEEL, (slab(-50, -80, 100, 44), RED))
    f.part("M156 130 L146 70 L190 106 L208 60 L236 112 L272 96 L292 126 L340 116 L364 96 L356 150 "
           "C350 260 360 370 400 410 Q450 430 470 472 Q400 476 356 444 L350 478 Q300 470 284 446 Q256 484 214 478 "
           "L196 446 Q130 482 44 472 Q70 430 116 410 C156 360 160 240 156 130 Z", bark)
    f.line("M186 124 L184 166 M226 130 L232 170 M326 140 L324 166 M170 290 Q168 370 130 424 M340 300 Q346 380 384 426 "
           "M204 402 L196 444 M284 408 L284 444 M244 420 Q236 440 240 458 M268 130 L264 176", 4.5, groove)
    for _ in f.mirrored():
        f.inset("M176 196 L244 220 C240 270 170 262 176 196 Z", "#33092e")
        f.glow(212, 232, 36, "#ff8a1c")
        spots(f, "#fff06a", (213, 232, 12))
        f.part(puffy(tube("M170 176 L238 212", 20), 22), moss)
    f.inset("M184 330 L200 294 L218 316 L234 292 L256 320 L276 292 L294 316 L314 294 L328 334 L324 388 L302 366 "
            "L284 396 L260 372 L236 398 L216 368 L190 390 Z", "#33092e", line=6)
    for x in (244, 270):
        eye(f, x, 346, 11, 12, (-0.2, 0), white="#fff06a")
    f.limb("M258 244 Q262 274 232 278", "#bd8458", 26, 32, 20)
    for x, y, size in ((104, 420, 1), (402, 412, 0.8), (140, 432, 0.6)):
        with f.at(x, y, scale=size):
            f.part(slab(-9, -26, 18, 32), BONE)
            f.part("M-32 -20 C-30 -60 30 -60 32 -20 Z", "#3de0e0", (oval(-10, -36, 7), WHITE),
                   (oval(14, -30, 5), WHITE))


def samovar(f):
    """A walking samovar, well past the boil."""
    brass, copper, iron = "#f5ad2e", "#d9692e", "#7684ad"
    f.limb("M270 90 L270 52 L330 46", iron, 32)
    smoke(f, 374, 48, 28)
    smoke(f, 430, 44, 17)
    for _ in f.mirrored():
        f.limb("M220 380 L168 410 L176 446", iron, 30)
        f.part(oval(166, 408, 19), copper)
        f.part("M112 476 C112 424 222 424 222 476 Z", copper)
    f.limb("M150 210 C60 210 50 280 72 330", iron, 32)
    f.limb("M362 210 C420 280 460 250 446 190", iron, 32)
    f.line("M92 210 L108 236 M58 254 L88 264 M52 296 L84 294 M402 226 L388 254 M426 230 L442 256", 3.5)
    for _ in f.mirrored(74):
        f.part("M74 330 C10 330 14 400 58 424 C44 390 54 368 74 368 Z", STEEL)
    f.part(oval(74, 338, 21), copper)
    f.part("M404 130 L486 130 Q484 186 446 186 Q408 186 404 130 Z", WHITE, (slab(396, 146, 100, 14), "#3d7fe0"))
    f.limb("M410 190 L482 190", WHITE, 17)
    for x, y, angle in ((424, 104, 150), (462, 98, 200)):
        drop(f, x, y, 8, angle, copper)
    f.part(symmetric("M256 350 L310 350 Q290 384 326 402 L256 410"), copper)
    f.part(symmetric("M256 76 L304 76 L296 100 Q350 104 356 140 L256 140"), copper)
    f.part(symmetric("M256 132 L372 132 C410 220 386 366 256 378"), brass)
    f.gloss("M148 190 Q140 260 176 316", 13)
    f.part(slab(130, 122, 252, 26, 12), "#ffd45c")
    studs(f, "M136 135 L376 135", 9, 4.5, copper)
    for side in f.mirrored():
        f.part(oval(206, 206, 40), iron)
        f.inset(oval(206, 206, 29), "#fff7d8" if side > 0 else "#ff3d3d", (oval(216, 196, 14), "#ff8a63"))
        brow(f, "M160 156 L246 186", 20, "#54488f")
    f.line("M206 212 L222 196 M184 208 L190 208 M190 192 L195 196", 5)
    spots(f, WHITE, (302, 208, 9))
    f.inset(symmetric("M256 280 Q300 276 330 264 Q330 340 256 346"), "#ff5a1f", (oval(256, 346, 60, 46), "#ffb020"),
            (oval(256, 350, 34, 28), "#fff6a8"), line=6)
    f.line("M206 276 L208 324 M238 282 L238 342 M274 282 L274 342 M306 276 L304 324", 8)
    f.limb("M256 236 Q258 262 232 266", copper, 28, 20)
    f.limb("M238 226 L274 226", RED, 12)
    f.limb("M130 134 L92 112", "#f4f1ff", 4, 22)
    smoke(f, 74, 98, 27)


def vampire(f):
    """A vampire bat in evening dress, wings flung wide."""
    skin, suit = "#cfc4f5", "#4a3f8c"
    for _ in f.mirrored():
        f.part("M220 260 Q150 200 104 76 C40 130 10 240 22 360 Q56 310 84 384 Q118 326 152 400 Q176 350 230 384 Z",
               "#d92662")
        f.line("M104 90 Q66 230 84 378 M106 90 Q120 260 152 394", 5, "#6e1450")
        f.limb("M104 80 C44 130 14 240 22 356", suit, 20, 6)
        f.limb("M220 280 Q140 220 104 80", suit, 38, 18)
        spike(f, 104, 76, 38, 14)
        f.limb("M236 380 L232 444", suit, 38, 22)
        boot(f, 228, 478, 32, "#433a63", RED)
        f.part("M250 280 Q170 260 140 176 Q200 186 250 220 Z", "#8f1d55")
    f.part(symmetric("M256 250 L314 262 Q322 330 300 372 L316 416 L256 388"), suit,
           ("M222 250 L290 250 L256 370 Z", WHITE))
    studs(f, "M256 316 L256 352", 2, 4, INK)
    for _ in f.mirrored():
        f.part("M200 160 C150 130 150 70 166 22 Q222 56 232 116 Z", skin,
               ("M198 138 Q168 104 174 54 Q208 82 212 120 Z", "#ff7fae"))
        f.part("M256 286 L222 272 L222 304 Z", RED)
    gem(f, 256, 288, 12, GOLD)
    f.part(symmetric("M256 88 C320 88 340 140 332 190 Q320 250 256 274"), skin,
           (symmetric("M256 70 L350 80 L346 176 Q320 110 290 122 L256 156"), "#3a2f70"))
    f.gloss("M204 116 Q220 100 246 99", 6, 0.5)
    maw(f, "M204 208 Q256 230 308 208", "C292 270 220 270 204 208", (6, 8))
    for _ in f.mirrored():
        glare(f, 220, 172, 24, "#ff3d4f", 18)
        f.line("M192 152 L204 142 L244 166", 6)
        spike(f, 226, 218, 38, 180, WHITE, 0.24)
    f.inset("M256 180 Q276 204 264 208 L248 208 Q236 204 256 180 Z", "#ff8fb8")
    f.inset(oval(294, 174, 29), "none", line=7)
    f.line("M322 182 Q344 230 316 270", 3.5, GOLD)


def cyclops(f):
    """A pot-bellied cyclops, whose club is mostly tree."""
    skin, dark = "#e8946a", "#b85a4a"
    f.limb("M84 330 L100 84", WOOD, 22, 40, 104)
    for x, y, angle in ((54, 120, -96), (62, 56, -50), (140, 60, 50), (144, 132, 96)):
        spike(f, x, y, 32, angle, STEEL, 0.36)
    f.line("M84 80 Q76 120 88 170 M112 110 L104 190", 4, "#6e3d1d")
    for _ in f.mirrored(284):
        f.limb("M230 390 L216 446", skin, 72, 56)
        paw(f, 206, 478, 52, skin, "#e0d27a")
    f.limb("M200 210 C160 320 130 310 100 286", skin, 80, 60, 50)
    fist(f, 88, 278, 40, skin, -76)
    f.part("M284 130 C380 130 410 190 402 260 C430 360 380 412 284 412 C190 412 146 360 170 270 "
           "C150 190 190 130 284 130 Z", skin, (oval(280, 334, 82, 62), "#ffc79a"))
    f.line("M272 340 Q284 332 288 344 Q284 352 276 348", 4)
    f.part("M172 362 Q284 402 400 360 L404 410 L372 400 L350 432 L320 416 L288 450 L258 418 L226 434 L206 404 "
           "L170 412 Z", "#ffc93d", *((oval(x, y, 12, 9, 30), "#7a4426") for x, y in
                                     ((200, 390), (240, 408), (326, 400), (378, 388), (288, 430))))
    skull(f, 286, 390, 19)
    f.limb("M388 200 C460 230 462 300 446 360", skin, 78, 66, 56)
    f.part(slab(412, 326, 70, 32), "#54488f")
    studs(f, "M416 342 L478 342", 3, 6, STEEL)
    fist(f, 446, 390, 39, skin, 180)
    for _ in f.mirrored(284):
        f.part("M216 140 Q190 112 166 124 Q176 172 214 180 Z", skin)
    f.part(oval(386, 172, 12, 15), GOLD, (oval(386, 172, 4, 7), INK))
    spike(f, 284, 76, 58, 6, width=0.36)
    f.part(symmetric("M284 66 C340 66 358 110 358 160 C396 230 360 276 284 276", 284), skin)
    eye(f, 284, 142, 46, 42, (-0.1, 0.15), "#19b89a", 0.32, (dark, -0.55, 0), "#fff7d8")
    f.part(shaggy("M222 88 L284 104 L346 86 L344 106 L284 124 L224 108 Z", 22, 0.3), "#6e3029")
    maw(f, "M218 226 C230 190 338 190 350 226", "Q284 266 218 226", (6, 12))
    f.limb("M218 234 Q284 262 350 234", dark, 14, 24, 14)
    spike(f, 234, 234, 54, -18)
    spike(f, 334, 234, 42, 10)
    f.inset(oval(284, 192, 24, 14), dark, (oval(274, 197, 5, 4), INK), (oval(294, 197, 5, 4), INK))


def golem(f):
    """A graveyard that got up: a headstone, boulders and a cold light to hold them together."""
    stone, dark, moss, light = "#9aa6c4", "#6a73a0", "#62c24a", "#6bffd9"
    with f.at(396, 130, 18):
        f.part(symmetric("M0 -92 L13 -92 L13 -66 L38 -66 L38 -42 L13 -42 L13 10 L0 10", 0), "#c5cde3")
    for x, y in ((92, 130), (126, 116)):
        f.part(slab(x - 10, y - 36, 20, 56, 5), BONE)
        flame(f, x, y - 42, 40, 0, GHOST_FIRE)
    for _ in f.mirrored():
        f.part("M180 350 L246 366 L238 430 L172 426 Z", dark)
        f.part("M166 416 L236 412 L246 476 L148 476 Z", stone)
    f.part(symmetric("M256 160 L360 160 L376 250 L326 320 L330 366 L256 394"), dark)
    f.glow(256, 300, 84, light)
    f.line("M256 300 L214 322 L206 354 M256 300 L304 318 L300 350 M256 300 L262 350 L248 378", 5, light)
    f.inset(star(256, 302, 38, 26, 8), light, (oval(256, 302, 15), WHITE))
    for side in f.mirrored():
        f.part("M70 210 L140 220 L126 310 L58 300 Z", dark)
        f.part("M56 150 L110 120 L172 140 L184 206 L134 244 L48 220 Z", stone,
               ("M40 150 L110 110 L180 130 L122 170 Z", "#c5cde3"),
               (puffy(oval(110 - 30 * side, 130, 56, 26), 26), moss))
        f.line("M122 170 L134 204 L118 220", 4)
        f.part("M44 296 L112 282 L152 320 L156 402 L126 436 L44 432 L20 386 Z", stone,
               ("M30 290 L112 270 L160 322 L60 324 Z", "#c5cde3"))
        f.line("M58 396 L62 430 M92 398 L94 432 M124 394 L124 430", 4.5)
        f.line("M86 334 L104 354 L86 376 L68 354 Z M86 353 L86 356", 5.5, "#d8fff2")
    f.part("M184 226 L182 110 C182 20 310 14 324 84 L308 98 L330 112 L328 226 Z", "#b4bfd9",
           (puffy(oval(206, 48, 52, 28, -30), 24), moss))
    f.line("M256 64 L256 108 M240 80 L272 80", 8, dark)
    f.line("M308 98 L290 104 L286 120", 4)
    for _ in f.mirrored():
        f.glow(220, 152, 44, light)
        glare(f, 220, 152, 24, light, 16, slit=False)
        f.part("M178 114 L252 134 L250 150 L178 134 Z", dark)
    f.inset(slab(200, 188, 112, 44), "#12594f", (oval(256, 226, 46, 28), light))
    for x in (230, 282):
        tooth(f, x, 188, 22, 16, colour="#c5cde3")
    f.part("M172 196 L200 194 L206 220 L244 222 L246 208 L268 208 L270 222 L306 220 L312 194 L340 196 L332 250 "
           "L256 266 L180 250 Z", stone)


def knight(f):
    """An empty suit of black armour, kept upright by spite and ghost fire."""
    plate, dark, light = "#6f72b8", "#4d4a8c", "#6bffd9"
    f.glow(266, 250, 236, light, behind=True)
    f.part("M190 170 L350 170 C420 240 470 330 494 420 L450 404 L440 456 L400 424 L370 466 L330 436 L150 440 Z",
           "#c2264f")
    for _ in f.mirrored(276):
        f.limb("M240 340 L216 430", dark, 56, 46)
        boot(f, 214, 478, 48, plate, dark)
        f.part("M196 378 L224 362 L250 386 L218 418 Z", plate)
        f.part("M214 306 L270 316 L256 364 L190 356 Z", plate)
    f.part("M250 316 L302 316 L304 410 L276 434 L248 410 Z", "#c2264f")
    f.part(symmetric("M276 170 L356 180 Q366 260 330 318 L276 330", 276), plate)
    f.line("M212 270 Q276 310 340 270", 5, GOLD)
    f.part(slab(214, 304, 124, 22), GOLD)
    skull(f, 276, 252, 27, STEEL)
    f.glow(76, 170, 70, light)
    f.part(symmetric("M80 16 L110 62 L106 200 L96 212 L108 224 L108 286 L80 286", 80), "#d5f5f5",
           (slab(80, 0, 50, 300), "#8fcbd9"))
    f.line("M80 84 L80 260", 7, "#19c9a8")
    f.limb("M80 290 L80 376", "#8f1d55", 18)
    f.part(symmetric("M80 278 L116 282 L138 262 Q140 304 80 308", 80), GOLD)
    f.part(star(80, 384, 18, 12, 4), GOLD)
    f.limb("M190 220 Q180 320 100 336", dark, 46, 42)
    fist(f, 86, 334, 29, plate, -86)
    f.limb("M366 220 L396 290", dark, 46)
    for _ in f.mirrored(276):
        spike(f, 170, 180, 56, -40, STEEL)
        f.part("M140 234 C130 150 220 140 236 196 Q200 236 140 234 Z", plate,
               (tube("M134 232 Q200 232 240 190", 22), GOLD))
        f.gloss("M158 198 Q168 174 192 170", 7, 0.5)
        f.limb("M236 116 C180 116 170 70 196 30", BONE, 32, 26, 3)
    flame(f, 278, 96, 80, 8, GHOST_FIRE)
    f.part(symmetric("M276 70 Q330 76 334 124 L338 190 L276 222", 276), plate, (slab(268, 60, 16, 70), GOLD))
    f.inset(symmetric("M276 140 L326 120 L324 160 L276 176", 276), INK)
    f.part(symmetric("M276 156 L288 168 L300 152 L314 164 L342 140 L338 192 L276 226", 276), STEEL)
    for _ in f.mirrored(276):
        f.glow(250, 146, 30, light)
        f.patch("M234 134 L268 148 Q242 164 234 134 Z", "#d8fff2")
        f.line("M232 174 L234 186 M248 178 L249 194 M265 182 L265 202", 5)
    f.part(symmetric("M400 258 L462 276 C466 350 440 396 400 420", 400), GOLD)
    f.inset(symmetric("M400 274 L448 288 C450 344 432 380 400 402", 400), dark)
    flame(f, 399, 372, 78, 0, GHOST_FIRE)


def hydra(f):
    """The swamp's three-headed dragon: one head is furious, one sly, one not quite all there."""
    scales, face, fin = "#25a874", "#45d18c", "#ff5a7a"
    f.glow(256, 250, 236, "#8dff3d", behind=True)
    f.limb("M330 440 C420 484 490 460 476 400", scales, 60, 40, 10)
    spike(f, 478, 410, 48, -10, fin, 0.5)
    for _ in f.mirrored():
        f.part("M210 300 L136 30 C70 40 26 80 18 140 Q56 116 70 170 L130 280 Z", "#b23fd9")
        f.line("M134 40 L72 164 M136 40 L134 200", 4.5, "#5b2380")
        f.limb("M216 390 C120 380 190 260 130 230", scales, 84, 62, 56)
        f.part(oval(160, 416, 58, 50), scales)
        paw(f, 140, 478, 54, scales)
    f.part(symmetric("M256 150 L294 150 C290 260 346 310 346 390 C346 450 310 466 256 466"), scales,
           (symmetric("M256 150 L276 150 C276 280 314 330 314 400 Q310 470 256 470"), "#f5e08a"))
    f.line("M232 268 Q256 278 280 268 M220 304 Q256 318 292 304 M208 342 Q256 360 304 342 M200 382 Q256 402 312 382 "
           "M202 422 Q256 442 310 422", 3.5, "#b8863a")
    for side in f.mirrored():
        with f.at(124, 240, -14):
            f.limb("M10 -36 Q44 -52 42 -96", BONE, 26, 3)
            f.part("M-88 46 Q-30 40 30 0 L40 30 C20 76 -60 84 -88 46 Z", face)
            maw(f, "M-90 2 Q-30 14 18 8", "Q-10 66 -84 48", (5, 19), (4, 15))
            f.part("M-98 4 C-112 -20 -90 -42 -74 -28 L-42 -30 C-20 -66 50 -56 48 0 Q44 22 22 10 Q-40 14 -98 4 Z", face)
            spots(f, INK, (-86, -17, 6, 4, -30))
            if side > 0:
                eye(f, -6, -22, 23, 20, (-0.3, 0.25), "#ff8a1c", 0.3, ("#1f8f6a", -0.2, -20), "#fff7b0")
            else:
                f.limb("M-30 40 Q-66 50 -62 96", TONGUE, 18, 30)
                eye(f, -30, -46, 17, 19, (-0.2, -0.4), pupil=0.3, white="#fff7b0")
                eye(f, 6, -28, 25, 27, (0.1, 0.3), pupil=0.24, white="#fff7b0")
    with f.at(256, 146, scale=1.12):
        for _ in f.mirrored(0):
            f.part("M-50 -24 L-92 -34 L-78 -8 L-90 14 L-50 20 Z", fin)
            f.limb("M-34 -40 Q-80 -60 -66 -112", BONE, 30, 3)
        f.part(symmetric("M0 -58 C50 -58 66 -30 62 0 L72 24 L54 50 L40 96 L14 102 L0 118", 0), face)
        maw(f, "M-52 22 Q0 50 52 22", "C36 116 -36 116 -52 22", (5, 24), (4, 18), tongue="#ffb020")
        f.part(symmetric("M0 2 L18 -2 Q36 10 34 28 Q20 40 0 40", 0), "#6be3a0")
        for _ in f.mirrored(0):
            glare(f, -31, -16, 22, "#ffd633", 26)
            f.patch(tube("M-62 -44 Q-34 -38 -8 -12", 3, 17, 6), INK)
            spots(f, INK, (-16, 20, 7, 4, 50))
    crown(f, 256, 88, 44)


BOSSES = (mummy, spider, werewolf, stump, samovar, vampire, cyclops, golem, knight, hydra)
