"""The game's logo in both languages, and the application's icon."""
from art.cartoon import (
    BLUE, WHITE, bounds, box, crown, darker, flat, gloss, line, moved, oval, placed, polar, polygon, rays, solid,
    twinkle,
)
from art.svg import INK, Drawing

# Each letter is 120 high and starts at x = 0: its outline, and the glint in its upper left.
LETTERS = {
    "B": (
        "M0 2 L52 0 C98 0 102 44 78 56 C110 66 104 120 56 120 L3 120Z "
        "M36 27 L36 47 L47 47 C62 47 62 27 47 27Z M36 71 L36 93 L49 93 C67 93 67 71 49 71Z",
        "M10 32 L10 12 L40 11",
    ),
    "C": (
        "M92 6 L83 41 C62 28 39 36 39 60 C39 84 64 92 85 78 L92 113 C50 134 0 116 0 60 C0 4 52 -12 92 6Z",
        "M12 46 Q18 16 48 10",
    ),
    "E": (
        "M0 1 L82 0 L80 31 L38 31 L38 46 L72 45 L72 74 L38 74 L38 89 L82 88 L83 120 L3 120Z",
        "M10 32 L10 11 L40 11",
    ),
    "I": ("M0 0 L42 0 L39 120 L3 120Z", "M11 42 L10 11 L20 11"),
    "K": (
        "M0 1 L38 0 L38 42 L62 0 L103 4 L69 57 L106 116 L63 121 L38 77 L38 120 L3 120Z",
        "M11 40 L10 11 L19 11",
    ),
    "L": ("M0 0 L41 0 L39 86 L79 84 L78 120 L3 120Z", "M11 42 L10 11 L20 11"),
    "R": (
        "M0 2 L50 0 C102 0 107 58 76 73 L102 116 L60 121 L44 82 L38 82 L38 120 L3 120Z "
        "M37 29 L37 55 L46 55 C66 55 66 29 46 29Z",
        "M10 32 L10 12 L40 11",
    ),
    "S": (
        "M88 6 L80 38 C66 30 43 26 43 37 C43 48 93 44 93 83 C93 126 34 130 1 111 L9 78 "
        "C26 89 54 95 54 84 C54 72 2 78 2 39 C2 -4 58 -8 88 6Z",
        "M13 35 Q17 14 42 10",
    ),
    "Б": (
        "M0 1 L90 0 L88 30 L37 30 L37 43 L54 43 C112 43 112 120 54 120 L3 120Z "
        "M37 70 L37 93 L49 93 C67 93 67 70 49 70Z",
        "M10 32 L10 11 L40 11",
    ),
    "И": ("M0 1 L36 0 L35 62 L68 0 L104 1 L102 120 L67 120 L68 60 L36 120 L3 120Z", "M11 40 L10 11 L19 11"),
    "Л": (
        "M17 1 L102 0 L100 120 L64 120 L65 33 L49 33 C48 92 44 126 0 121 L0 88 C16 88 17 60 17 1Z",
        "M27 32 L27 11 L54 11",
    ),
    "Р": (
        "M0 2 L48 0 C110 0 110 86 48 86 L39 86 L39 120 L3 120Z M37 29 L37 57 L45 57 C66 57 66 29 45 29Z",
        "M10 32 L10 12 L40 11",
    ),
}
LOOKALIKES = str.maketrans("СКЕ", "CKE")

# The colours of a line of letters: top, middle and bottom of the face, then the extruded side.
GOLDEN = "#fff48c", "#ffd42a", "#ff9318", "#c8461c"
ICY = "#ffffff", "#9bedff", "#35b4ff", "#2559d6"
DEPTH = 17


def letter_outline(letter):
    return LETTERS[letter][0]


def letter_glint(letter):
    return LETTERS[letter][1]


def letter_width(letter):
    """Capped, because the control points of a round bowl reach further than the bowl does."""
    return min(bounds(letter_outline(letter))[2], 103)


def lettering(art, spots, colours):
    """Extruded letters. Each spot is the letter, its centre's x and y, its scale and its tilt."""
    top, middle, bottom, side = colours

    def set_in(path, letter, *pose):
        return moved(moved(path, -letter_width(letter) / 2, -60), *pose)

    faces = [set_in(letter_outline(spot[0]), *spot) for spot in spots]
    word = "".join(faces)
    line(art, word + moved(word, y=DEPTH + 4), INK, 30)
    for drop in DEPTH, DEPTH / 2:
        art.path(moved(word, y=drop), side, stroke=side, stroke_width=7, fill_rule="evenodd")
    for face, (_, _, y, scale, _) in zip(faces, spots):
        stops = (0, top), (0.48, middle), (0.5, darker(middle, 0.08)), (1, bottom)
        paint = art.linear(0, y - 60 * scale, 0, y + 60 * scale, *stops)
        art.path(face, paint, stroke=top, stroke_width=6, fill_rule="evenodd")
    line(art, "".join(set_in(letter_glint(spot[0]), *spot) for spot in spots), WHITE, 8)


def bouncing(word, left, right, y):
    """Spots for a word that spans from left to right along a gentle arch."""
    gap = 13
    scale = (right - left) / (sum(letter_width(letter) + gap for letter in word) - gap)
    spots, x = [], left
    for index, letter in enumerate(word):
        centre = x + letter_width(letter) * scale / 2
        across = (2 * centre - left - right) / (right - left)
        hop = (-1) ** index
        spots.append((letter, centre, y + 26 * across**2 + 4 * hop, scale, 6 * across - 2 * hop))
        x += (letter_width(letter) + gap) * scale
    return spots


def grump(art):
    """A crowned, round and badly offended face, 100 in radius about the origin."""
    solid(art, oval(0, 0, 102, 100), "#ff5a8c", 13)
    gloss(art, "M-82 -20 Q-78 -44 -62 -59", 8)
    for side in 1, -1:
        flat(art, moved("M8 -12 L62 -33 C78 14 20 36 8 -12Z", stretch=side), WHITE, 7)
        flat(art, moved("M6 -12 Q4 -28 18 -32 L62 -55 Q76 -52 72 -37Z", stretch=side), "#7a2fb8", 6)
    art.path(oval(-29, -6, 11) + oval(43, -9, 11), INK)
    art.path(oval(-32, -9, 3.5) + oval(40, -12, 3.5), WHITE)
    line(art, "M-46 66 C-30 46 30 46 46 66 M-14 73 Q0 78 14 73", width=8)
    for side in 1, -1:
        flat(art, moved("M22 54 Q26 38 38 30 Q45 46 41 61Z", stretch=side), WHITE, 5.5)
    solid(art, oval(1, 15, 22, 17), "#ff9a8a", 6)
    gloss(art, "M-10 11 Q-7 7 -1 7", 5)
    with placed(art, -102, -170, 1.15, -13):
        crown(art)


def glove(art):
    """A pointing glove whose fingertip is at the origin, with the hand below it."""
    hand = (
        "M-17 17 C-17 -6 17 -6 17 17 L18 62 C26 48 46 52 47 68 C56 57 73 63 73 79 C84 71 97 79 96 96 "
        "C96 126 88 144 72 156 L2 156 C-18 144 -36 122 -50 98 C-58 78 -34 68 -18 98Z"
    )
    solid(art, hand, "#f8faff", 11)
    line(art, "M18 62 L18 84 M47 68 L46 88 M73 79 L71 94 M-18 98 L-14 110", width=6)
    solid(art, box(-10, 148, 94, 32, 14), BLUE, 10)
    gloss(art, "M4 160 L34 160", 6)


def tap_flash(art, x, y, size):
    radii = 1, 0.45, 0.75, 0.45
    flat(art, polygon(polar(x, y, size * radii[i % 4], i * 22.5 + 10) for i in range(16)), "#fff06a", size / 8)


def splash(art):
    """The comic explosion behind the letters."""
    points = [polar(0, 0, (1, 0.8, 0.93, 0.8)[i % 4], i * 360 / 32) for i in range(32)]
    shape = moved(polygon(points), 480, 282, 246, stretch=1.86)
    art.path(shape, "#7f3be8", stroke=INK, stroke_width=12)
    art.path(moved(polygon(points), 480, 280, 212, stretch=1.95), "#a761ff")


def logo(name, title, subtitle):
    """The title's second letter is an O in both languages, and the grump's face plays it."""
    art = Drawing(960, 540)
    first, _, third, fourth = title.translate(LOOKALIKES)
    splash(art)
    lettering(art, [(first, 178, 226, 1.62, -9), (third, 576, 204, 1.58, 3), (fourth, 738, 218, 1.58, 8)], GOLDEN)
    with placed(art, 380, 212, 1.06):
        grump(art)
    lettering(art, bouncing(subtitle.translate(LOOKALIKES), 100, 860, 402), ICY)
    tap_flash(art, 830, 266, 46)
    with placed(art, 830, 266, 0.74, -122):
        glove(art)
    flat(art, twinkle(66, 120, 34) + twinkle(640, 58, 28) + twinkle(918, 390, 26), WHITE, 6)
    art.save(name)


def app_icon():
    art = Drawing(256, 256)
    tile = box(4, 4, 248, 248, 62)
    art.path(tile, art.radial(120, 130, 170, (0, "#8ff0ff"), (0.55, "#2fa6ff"), (1, "#4a4fe6")))
    art.path(rays(128, 128, 122, 12), art.radial(128, 128, 122, (0.5, WHITE, 0.6), (1, WHITE, 0)))
    line(art, tile, width=8)
    with placed(art, 113, 155, 0.81):
        grump(art)
    tap_flash(art, 180, 172, 25)
    with placed(art, 180, 172, 0.39, -24):
        glove(art)
    art.save("app_icon")


def make():
    logo("logo_en", "BOSS", "CLICKER")
    logo("logo_ru", "БОСС", "КЛИКЕР")
    app_icon()
