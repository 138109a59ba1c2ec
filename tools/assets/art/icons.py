"""The interface's icons, each in a box of 128 by 128, and the sunburst that stands behind rewards."""
from art.cartoon import (
    BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, RED, STEEL, VIOLET, WHITE, WOOD,
    box, crown, darker, flat, gloss, lighter, line, moved, oval, placed, polar, polygon, puffy, rays, solid, sparkle,
    spikes, tube,
)
from art.svg import INK, Drawing

BOLT = "M-12 -57 L32 -57 L13 -17 L42 -17 L-22 58 L-8 11 L-39 11Z"
COIN_STAMP = "M-20 18 L-26 -15 L-10 -3 L0 -23 L10 -3 L26 -15 L20 18Z"
CYAN = "#2fd8ff"
SLATE = "#6d64a8"


def strength(art):
    skin = "#ffb067"
    arm = (
        "M7 106 C4 84 12 62 20 42 L43 46 Q47 62 43 82 C48 56 76 46 93 62 Q99 68 101 75 L117 76 Q126 94 116 114 "
        "L100 112 C76 126 46 121 20 119 Q8 118 7 106Z"
    )
    solid(art, arm, skin)
    line(art, "M43 82 L41 90")
    line(art, "M54 96 Q72 106 90 95", darker(skin, 0.5))
    solid(art, "M100 69 L118 69 Q128 94 118 119 L99 117 Q108 94 100 69Z", BLUE, 5)
    solid(art, "M19 46 L15 24 Q14 13 25 11 L52 7 L58 38 Q52 46 42 50Z", skin)
    for x, y in (31, 10), (43, 7), (55, 8):
        flat(art, moved(box(0, 0, 13, 25, 7), x, y, angle=-10), lighter(skin, 0.2), 4)
    flat(art, "M30 36 Q44 29 60 30 Q68 36 60 42 L44 45", skin, 4)
    solid(art, "M16 45 Q30 51 47 49 L48 62 Q28 64 11 57Z", RED, 5)
    gloss(art, "M59 72 Q66 64 77 65 M19 73 Q16 82 16 92", 5)
    sparkle(art, 100, 34, 19)


def energy(art):
    solid(art, moved(BOLT, 63, 64), "#ffdf24", 7)
    art.path("M56 15 L72 15 L48 66 L38 66Z", WHITE, opacity=0.65)


def cylinder(art, path, colour, left, right):
    """A shape shaded as an upright tin between the two given sides."""
    light, shadow = lighter(colour, 0.55), darker(colour, 0.3)
    stops = (0, colour), (0.12, colour), (0.14, light), (0.24, light), (0.26, colour), (0.74, colour), (0.76, shadow)
    flat(art, path, art.linear(left, 0, right, 0, *stops), 5.5)


def bolt_label(art, x, y, scale):
    solid(art, moved(BOLT, x, y, scale), "#ffe53d", 4)


def energy_pack_small(art):
    with placed(art, 64, 68, angle=10):
        cylinder(art, box(-23, 32, 46, 15, 7), STEEL, -23, 23)
        cylinder(art, "M-22 -38 L22 -38 L29 -26 L29 33 Q0 45 -29 33 L-29 -26Z", BLUE, -29, 29)
        solid(art, oval(0, -38, 24, 8), STEEL, 5)
        flat(art, oval(5, -46, 9, 5, -35), WHITE)
        bolt_label(art, 1, 5, 0.44)


def energy_pack_medium(art):
    bottle = "M-12 -46 L12 -46 L12 -32 C16 -22 38 -20 38 2 L38 42 Q38 57 0 57 Q-38 57 -38 42 L-38 2 "
    with placed(art, 63, 65, 0.97, -10):
        cylinder(art, bottle + "C-38 -20 -16 -22 -12 -32Z", VIOLET, -38, 38)
        cylinder(art, "M-38 2 Q0 12 38 2 L38 33 Q0 43 -38 33Z", PINK, -38, 38)
        cylinder(art, box(-17, -58, 34, 18, 6), GOLD, -17, 17)
        bolt_label(art, 1, 17, 0.53)
    sparkle(art, 105, 24, 14)


def energy_pack_large(art):
    cylinder(art, "M19 22 L109 22 Q124 64 109 110 Q64 134 19 110 Q4 64 19 22Z", RED, 11, 117)
    for y in 34, 88:
        cylinder(art, moved("M13 0 Q64 18 115 0 L115 12 Q64 31 13 12Z", y=y), GOLD, 11, 117)
    solid(art, oval(64, 21, 46, 15), GOLD, 5.5)
    flat(art, oval(64, 21, 34, 8), CYAN, 3.5)
    bolt_label(art, 64, 76, 0.68)
    sparkle(art, 112, 17, 14)
    sparkle(art, 14, 70, 12)


def coin(art):
    flat(art, oval(66, 66, 56), darker(GOLD, 0.45), 7)
    solid(art, oval(61, 62, 52, 53), GOLD, 3)
    art.path(oval(61, 62, 39), "#ee8f0e")
    art.path(oval(63, 65, 36), "#ffb114")
    art.path(moved(COIN_STAMP, 63, 66), "#c96612", stroke="#c96612", stroke_width=5)
    art.path(moved(COIN_STAMP, 61, 62), "#fff08a", stroke="#fff08a", stroke_width=4)
    gloss(art, "M18 50 Q24 28 45 20", 5)


def small_coin(art, x, y, radius):
    solid(art, oval(x, y, radius), GOLD, min(5, radius / 3.5))
    art.path(oval(x, y, radius * 0.62), "#f59d10")
    art.path(moved(COIN_STAMP, x, y, radius / 54), "#fff08a")


def coin_stack(art, x, bottom, count):
    for level in range(count):
        left, y = x + (-2, 2, 0)[level % 3], bottom - 14 * level
        cylinder(art, moved("M-26 0 L26 0 L26 13 C26 27 -26 27 -26 13Z", left, y), "#ffab19", left - 26, left + 26)
        flat(art, oval(left, y, 26, 11), "#ffdf4d", 4.5)
    line(art, oval(left, y, 14, 4.5), "#f59d10", 3)


def coins(art):
    coin_stack(art, 66, 76, 5)
    coin_stack(art, 33, 96, 4)
    small_coin(art, 91, 91, 31)
    sparkle(art, 108, 36, 15)


def chest(art):
    solid(art, "M18 66 L12 26 Q12 8 32 8 L96 8 Q116 8 116 26 L110 66Z", GOLD)
    flat(art, "M27 66 L23 28 Q23 19 34 19 L94 19 Q105 19 105 28 L101 66Z", "#8a3d28", 3.5)
    for x, y in (64, 39), (45, 48), (83, 47), (28, 63), (100, 63), (64, 57), (46, 68), (82, 67):
        small_coin(art, x, y, 13)
    solid(art, "M12 74 L116 74 L110 121 L18 121Z", WOOD)
    line(art, "M16 95 L112 95 M18 108 L110 108", "#7c3a25", 3)
    for strap in "M12 76 L28 76 L31 121 L18 121Z", "M100 76 L116 76 L110 121 L97 121Z", box(7, 69, 114, 14, 5):
        solid(art, strap, GOLD, 5)
    solid(art, "M51 72 L77 72 L77 94 Q64 110 51 94Z", STEEL, 4.5)
    art.path(oval(64, 84, 4.5) + box(62, 84, 4, 11), INK)
    sparkle(art, 98, 33, 14)


def fart(art):
    gas = "#9be02f"
    solid(art, oval(13, 115, 7), gas, 4.5)
    solid(art, puffy((34, 96), (20, 62), (41, 34), (83, 31), (108, 58), (101, 93), (68, 103), bulge=0.5), gas)
    tube(art, "M12 36 Q5 28 12 22 Q19 16 13 9 M113 33 Q120 26 113 20 Q107 15 113 9", gas, 3.5, 3)
    for x, y, radius in (51, 56, 13), (77, 55, 10):
        flat(art, oval(x, y, radius, radius * 1.1), WHITE, 3.5)
    art.path(oval(56, 57, 5) + oval(74, 53, 4), INK)
    flat(art, "M45 76 Q66 80 87 72 Q84 94 66 94 Q50 94 45 76Z", INK, 3)
    flat(art, "M60 85 Q70 81 78 85 Q82 103 71 103 Q60 103 60 85Z", PINK, 3.5)
    gloss(art, "M49 31 Q56 23 67 24 M24 52 Q24 44 30 41")


def lock(art):
    tube(art, "M39 60 L39 42 C39 8 89 8 89 42 L89 60", STEEL, 13, 6)
    gloss(art, "M38 38 Q41 21 56 17", 4)
    solid(art, box(16, 54, 96, 67, 18), GOLD, 7)
    art.path(oval(64, 80, 11) + "M60 82 L68 82 L72 106 L56 106Z", INK)
    gloss(art, "M27 84 L27 74 Q27 65 38 65", 5)


def waving(*corners):
    """A patch of a flag, from corners on a cloth of 60 by 40, bent as the wind bends the cloth."""
    def bent(u, v):
        across = u / 30 - 1
        return 7 + u * 1.9, 25 + v * 1.95 - 14 * across * (across * across - 0.8)

    edges = zip(corners, corners[1:] + corners[:1])
    steps = [step / 12 for step in range(12)]
    return polygon(bent(u + (u2 - u) * t, v + (v2 - v) * t) for (u, v), (u2, v2) in edges for t in steps)


def flag_stripe(left, top, right, bottom):
    return waving((left, top), (right, top), (right, bottom), (left, bottom))


def flag_folds(art):
    folds = (0, WHITE, 0), (0.25, WHITE, 0.22), (0.45, WHITE, 0), (0.5, INK, 0), (0.72, INK, 0.2), (1, INK, 0)
    flat(art, flag_stripe(0, 0, 60, 40), art.linear(7, 0, 121, 0, *folds), 6)


def flag_en(art):
    art.path(flag_stripe(0, 0, 60, 40), "#2350c8")
    for colour, dx, dy in (WHITE, 7, 4.7), (RED, 2.4, 1.6):
        art.path(waving((0, 0), (dx, 0), (60, 40 - dy), (60, 40), (60 - dx, 40), (0, dy)), colour)
        art.path(waving((60, 0), (60, dy), (dx, 40), (0, 40), (0, 40 - dy), (60 - dx, 0)), colour)
    for colour, half in (WHITE, 6.5), (RED, 3.8):
        art.path(flag_stripe(30 - half, 0, 30 + half, 40) + flag_stripe(0, 20 - half, 60, 20 + half), colour)
    flag_folds(art)


def flag_ru(art):
    for row, colour in enumerate((WHITE, "#2360e0", RED)):
        art.path(flag_stripe(0, row * 40 / 3, 60, 40), colour)
    flag_folds(art)


def clapper_bar(art, x, y, angle):
    with placed(art, x, y, angle=angle):
        art.path(box(0, -19, 100, 19), WHITE)
        art.path("".join(moved("M8 -19 L24 -19 L16 0 L0 0Z", left) for left in (10, 40, 70)), INK)
        line(art, box(0, -19, 100, 19, 3), width=5.5)


def link_video(art):
    solid(art, box(16, 60, 100, 61, 10), VIOLET)
    line(art, "M31 88 L101 88 M31 105 L60 105 M74 105 L101 105", CREAM, 6)
    clapper_bar(art, 16, 73, 0)
    clapper_bar(art, 16, 53, -16)
    solid(art, oval(20, 55, 8), GOLD, 4)


def link_chat(art):
    bubble = "M64 10 C98 10 121 29 121 55 C121 84 92 103 56 99 Q42 116 18 119 Q29 106 28 91 Q7 78 7 55 "
    solid(art, bubble + "C7 29 30 10 64 10Z", CYAN, 7)
    for x in 37, 64, 91:
        flat(art, oval(x, 56, 9.5), WHITE)
    gloss(art, "M21 39 Q30 24 50 21", 5)


def link_music(art):
    notes = (
        "M40 22 L116 7 L116 88 C116 114 70 116 70 94 C70 80 88 72 101 77 L101 40 L55 49 L55 100 "
        "C55 126 9 128 9 106 C9 92 27 84 40 89Z"
    )
    solid(art, notes, PINK, 7)
    gloss(art, "M50 30 L82 24 M19 104 Q22 97 30 97 M80 93 Q83 86 91 85")


def shop(art):
    solid(art, box(16, 48, 96, 73, 6), "#ffd992")
    solid(art, box(26, 76, 41, 29, 4), CYAN, 4.5)
    solid(art, box(77, 76, 25, 45, 4), VIOLET, 4.5)
    art.path(oval(84, 100, 3), GOLD)
    gloss(art, "M35 96 L45 84 M47 96 L52 90", 3.5)
    for stripe in range(5):
        top, bottom, colour = 21 + stripe * 17.2, 6 + stripe * 23.2, (RED, WHITE)[stripe % 2]
        flat(art, moved("M0 0 L23.2 0 C25 26 -2 26 0 0Z", bottom, 48), darker(colour, 0.16), 5)
        flat(art, polygon([(top, 16), (top + 17.2, 16), (bottom + 23.2, 48), (bottom, 48)]), colour)
    line(art, "M6 48 L21 16 L107 16 L122 48", width=6)
    solid(art, box(16, 7, 96, 13, 6), GOLD, 5)


def gift(art):
    solid(art, box(18, 58, 92, 63, 9), "#ff4f8b")
    art.path(box(21, 62, 86, 13), INK, opacity=0.25)
    solid(art, box(53, 60, 22, 61), GOLD, 4.5)
    for side in 1, -1:
        solid(art, moved("M0 0 C6 -36 42 -42 41 -17 C40 -2 16 2 0 0Z", 64, 40, stretch=side), GOLD, 5.5)
        line(art, moved("M6 -5 Q14 -14 23 -16", 64, 40, stretch=side), width=3.5)
    solid(art, box(9, 40, 110, 26, 8), PINK)
    solid(art, box(51, 40, 26, 26), GOLD, 4.5)
    solid(art, oval(64, 35, 11, 9), GOLD, 4.5)
    gloss(art, "M19 50 L39 50 M28 82 L28 96")


def settings(art):
    tooth = (43, -16), (58, -10), (58, 10), (43, 16)
    gear = polygon(polar(64, 64, radius, turn + angle) for turn in range(0, 360, 45) for radius, angle in tooth)
    solid(art, gear + oval(64, 64, 17), STEEL, 7)
    solid(art, oval(64, 64, 28) + oval(64, 64, 16), BLUE, 4.5)
    gloss(art, "M29 54 Q34 35 53 29", 4)


def trophy(art):
    tube(art, "M34 26 L13 26 Q10 58 42 64 M94 26 L115 26 Q118 58 86 64", "#ffa81f", 7, 5)
    solid(art, "M56 74 L72 74 Q70 92 84 102 L44 102 Q58 92 56 74Z", "#ffa81f", 5.5)
    solid(art, "M29 14 L99 14 C101 58 88 82 64 82 C40 82 27 58 29 14Z", GOLD)
    solid(art, box(24, 7, 80, 13, 6), GOLD, 5)
    solid(art, box(32, 100, 64, 21, 6), VIOLET)
    art.path(box(50, 107, 28, 7, 3), GOLD)
    flat(art, spikes(65, 48, 19, 9.5, 5), WHITE, 3.5)
    gloss(art, "M38 29 Q38 48 44 60")


def swords(art):
    for angle, grip in (-45, BLUE), (45, RED):
        with placed(art, 64, 63, angle=angle):
            blade = "M-12 32 L-13 -56 L0 -77 L13 -56 L12 32Z"
            art.path(blade, "#f3f9ff")
            art.path("M0 32 L0 -77 L13 -56 L12 32Z", "#9fb6e3")
            line(art, blade, width=5.5)
            solid(art, box(-7, 38, 14, 25), grip, 5)
            solid(art, box(-25, 30, 50, 13, 6), GOLD, 5)
            solid(art, oval(0, 66, 9), GOLD, 5)


def clock(art):
    tube(art, "M64 26 L64 14 M98 36 L104 29", GOLD, 9, 5)
    solid(art, box(49, 6, 30, 12, 5), GOLD, 5)
    solid(art, oval(64, 73, 49), BLUE, 6.5)
    flat(art, oval(64, 73, 36), WHITE)
    art.path("M64 73 L64 40 C84 40 102 60 95.5 83Z", "#ffc9b0")
    line(art, "M64 44 L64 46 M93 73 L91 73 M64 102 L64 100 M35 73 L37 73", SLATE)
    line(art, "M64 53 L64 73 L82 80", width=6.5)
    flat(art, oval(64, 73, 5), RED, 3)
    gloss(art, "M24 59 Q30 42 46 35", 3.5)


def offline(art):
    tube(art, "M14 47 C42 17 86 17 114 47 M35 73 C52 55 76 55 93 73", "#cdeaff", 14, 6)
    solid(art, oval(64, 100, 15), "#cdeaff")
    tube(art, "M22 16 L108 111", RED, 11, 6)
    line(art, "M23 15 L41 35", lighter(RED), 3.5)


def energy_empty(art):
    with placed(art, 64, 66, angle=12):
        cylinder(art, box(-14, -58, 28, 16, 5), GOLD, -14, 14)
        solid(art, box(-35, -46, 70, 98, 14), "#dfe8fb", 6.5)
        flat(art, box(-24, -35, 48, 76, 7), SLATE, 3.5)
        solid(art, box(-24, 24, 48, 17, 6), RED, 3.5)
        line(art, "M-16 -21 L-7 -12 M-7 -21 L-16 -12 M16 -21 L7 -12 M7 -21 L16 -12 M-10 9 Q0 -2 10 9", WHITE)


def volume(art):
    solid(art, box(7, 42, 30, 44, 8), VIOLET)
    solid(art, "M32 43 L62 16 Q71 10 72 22 L72 106 Q71 118 62 112 L32 85Z", GOLD)
    tube(art, "M88 48 Q98 64 88 80 M101 28 Q129 64 101 100", CYAN, 8, 5)
    gloss(art, "M42 48 L60 31")


def wrench(art):
    outline = (
        "M-12 -10 C-42 -22 -38 -60 -13 -68 L-13 -42 L0 -34 L13 -42 L13 -68 C38 -60 42 -22 12 -10 "
        "L14 56 C14 75 -14 75 -14 56Z"
    )
    with placed(art, 62, 66, angle=45):
        solid(art, outline, STEEL, 6.5)
        solid(art, box(-15, 8, 30, 62, 14) + oval(0, 56, 5.5), ORANGE, 5.5)
        gloss(art, "M-23 -48 Q-27 -34 -17 -24 M-6 19 L-6 40", 4)


def skull(art):
    bone = "#fff6e6"
    head = "M64 7 C100 7 119 30 119 57 Q119 86 96 94 L95 111 Q94 121 84 121 L44 121 Q34 121 33 111 L32 94 "
    solid(art, head + "Q9 86 9 57 C9 30 28 7 64 7Z", bone, 7)
    art.path(oval(41, 61, 19, 20) + oval(87, 63, 16), INK)
    line(art, "M34 54 L48 68 M48 54 L34 68 M82 58 L92 68 M92 58 L82 68", PINK, 5)
    flat(art, "M64 79 L71 91 L57 91Z", INK)
    flat(art, box(64, 105, 15, 16), GOLD)
    line(art, "M49 105 L49 120 M80 10 L74 21 L83 26 L78 35")


def star(art):
    shape = spikes(64, 69, 59, 31, 5)
    flat(art, shape, GOLD, 12)
    for turn in range(0, 360, 72):
        for side, colour in (-36, "#ffe45c"), (36, "#ffab19"):
            facet = polygon([(64, 69), polar(64, 69, 57, turn), polar(64, 69, 30, turn + side)])
            art.path(facet, colour, stroke=colour, stroke_width=1)
    gloss(art, "M61 29 L53 46 L30 53", 4)


def check(art):
    solid(art, "M7 70 L28 48 L50 70 L99 13 L122 34 L52 116Z", GREEN, 8)
    gloss(art, "M19 69 L28 60 M65 67 L99 26")


def glyph_paint(art):
    return art.linear(0, 40, 0, 120, (0, WHITE), (0.5, WHITE), (1, "#dcd8f5"))


def glyph(art, path, width):
    """A white symbol: the path, fattened by `width`, in an outline that is heavier below."""
    paint = glyph_paint(art)
    line(art, moved(path, y=4), INK, width + 15)
    line(art, path, INK, width + 15)
    line(art, path, paint, width)


def close(art):
    glyph(art, "M28 26 L100 98 M100 26 L28 98", 25)


def back(art):
    glyph(art, "M106 62 L26 62 M60 23 L21 62 L60 101", 24)


def copy(art):
    for x, y in (14, 9), (42, 35):
        flat(art, box(x, y, 72, 84, 14), glyph_paint(art), 9)
    line(art, "M61 62 L95 62 M61 78 L95 78 M61 94 L81 94", width=7)


def repeat(art):
    head = "M109 22 L109 52 L79 52Z M104 36 L104 47 L93 47Z"
    glyph(art, "M100 86 C80 118 20 110 20 63 C20 20 72 6 97 40 " + head, 18)


ICONS = (
    strength, energy, energy_pack_small, energy_pack_medium, energy_pack_large, coin, coins, chest, fart, lock,
    flag_en, flag_ru, link_video, link_chat, link_music, shop, gift, settings, trophy, swords, clock, offline,
    energy_empty, volume, wrench, skull, crown, star, check, close, back, copy, repeat,
)


def burst():
    art = Drawing(512, 512)
    glow = art.radial(256, 256, 200, (0, "#fffbd6"), (0.4, "#ffe066", 0.6), (1, GOLD, 0))
    beams = art.radial(256, 256, 250, (0, "#fff7b8"), (0.5, "#ffcf2e", 0.8), (1, "#ffb114", 0))
    art.path(oval(256, 256, 200), glow)
    art.path(rays(256, 256, 256, 14), beams)
    art.save("burst")


def make():
    for icon in ICONS:
        art = Drawing(128, 128)
        icon(art)
        art.save(f"icons/{icon.__name__}")
    burst()
