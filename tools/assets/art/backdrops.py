"""The scenes behind the menu and the three worlds' battles.

Coordinates are those of the game's canvas, 1080 by 1920; the picture reaches well beyond it for other window shapes.
A backdrop is rasterised whenever its scene loads, and the time goes into shapes and painted area. So all copies of a
prop share one path for each layer, and each band of land ends just behind the next one.
"""
import contextlib
import math
import random
import re

from art import scenery
from art.cartoon import POINT, WHITE, box, darker, moved, oval, pair, polygon, rays, twinkle
from art.scenery import HOT_LAVA, LAMPLIGHT, LAVA, hazy
from art.svg import Drawing, mix

LEFT, TOP, RIGHT, BOTTOM = -1380, -300, 2460, 2220
WIDTH, HEIGHT = RIGHT - LEFT, BOTTOM - TOP


def compact(path):
    """The same path in whole, relative steps, which takes half the bytes."""
    text, pen = "", (0, 0)
    for command, numbers in re.findall(r"([MLQCZ])([^MLQCZ]*)", path):
        points = [(round(float(x)), round(float(y))) for x, y in POINT.findall(numbers)]
        letter, (left, top) = ("M", (0, 0)) if command == "M" else (command.lower(), pen)
        text += letter + " ".join(f"{x - left} {y - top}" for x, y in points)
        pen = points[-1] if points else pen
    return text.replace(" -", "-")


def paint(art, path, fill="none", **style):
    art.path(compact(path), fill, **style)


def stamp(art, prop, *spots):
    """Copies of a prop that do not overlap. A spot is x, y and a scale, which is negative for a mirror image."""
    mean_scale = sum(abs(scale) for _, _, scale in spots) / len(spots)
    for layer in prop:
        path = "".join(moved(layer.path, x, y, abs(scale), stretch=math.copysign(1, scale)) for x, y, scale in spots)
        paint(art, path, layer.fill, stroke=layer.stroke, stroke_width=layer.width * mean_scale or None)


def scattered(top, bottom, step, scales, avoid=lambda x, y: False):
    """Spots across the whole width: one in each square of side `step` on the canvas, and fewer off it."""
    dice = random.Random(top * bottom + step)
    cells = [(x, y) for y in range(top, bottom, step) for x in range(LEFT, RIGHT, step)]
    cells = [(x, y) for x, y in cells if dice.random() < 1.5 - min(abs(x - 540) / 900, 1.15)]
    spots = [(x + dice.uniform(0, step * 0.8), y + dice.uniform(0, step * 0.8), dice.uniform(*scales))
             for x, y in cells]
    return [(x, y, scale) for x, y, scale in spots if y < bottom and not avoid(x, y)]


def row(y, step, scale, shift=0):
    return [(x, y, scale) for x in range(LEFT + shift, RIGHT + step // 2, step)]


def on_arena(x, y):
    return math.hypot((x - 540) / 540, (y - 1400) / 185) < 1


def wave(y, height, length, crest=0):
    """A rolling line from edge to edge, with a crest at x = `crest` and another every `length`."""
    half = length / 2
    turns = range(math.floor((LEFT - crest) / half), math.ceil((RIGHT - crest) / half) + 1)
    points = [(crest + turn * half, y + (height if turn % 2 else -height)) for turn in turns]
    curves = (
        f" C{pair((x1 + half * 0.4, y1))} {pair((x2 - half * 0.4, y2))} {pair((x2, y2))}"
        for (x1, y1), (x2, y2) in zip(points, points[1:])
    )
    return f"M{pair(points[0])}" + "".join(curves)


def down_to(edge, bottom):
    return f"{edge} L{RIGHT} {bottom} L{LEFT} {bottom}Z"


def fade(art, top, bottom, *colours):
    return art.linear(0, top, 0, bottom, *((i / (len(colours) - 1), colour) for i, colour in enumerate(colours)))


def sky(art, horizon, *colours):
    paint(art, box(LEFT, TOP, WIDTH, horizon - TOP), fade(art, 0, horizon, *colours))


def land(art, edge, bottom, fill, rim):
    paint(art, down_to(edge, bottom), fill)
    paint(art, edge, stroke=rim, stroke_width=8)


def ovals(art, spots, rx, ry, fill, **style):
    paint(art, "".join(oval(x, y, rx * scale, ry * scale) for x, y, scale in spots), fill, **style)


def glow(art, x, y, radius, colour):
    paint(art, oval(x, y, radius), art.radial(x, y, radius, (0.2, colour, 0.55), (1, colour, 0)))


def stars(art, bottom, colour):
    dots = scattered(TOP, bottom, 135, (2.5, 5.5))
    paint(art, "".join(moved("M0 -1 L1 0 L0 1 L-1 0Z", *dot) for dot in dots), colour, opacity=0.7)
    paint(art, "".join(twinkle(*spot) for spot in scattered(TOP, bottom - 150, 330, (11, 24))), colour)


@contextlib.contextmanager
def backdrop(name):
    art = Drawing(WIDTH, HEIGHT)
    with art.group(transform=f"translate({-LEFT} {-TOP})"):
        yield art
    art.save(f"backdrops/{name}")


def meadow(art, top, bottom, avoid):
    stamp(art, scenery.tuft("#55b53f"), *scattered(top, bottom, 150, (0.6, 1), avoid))
    stamp(art, scenery.flower(WHITE), *scattered(top, bottom, 230, (0.7, 1.1), avoid))
    stamp(art, scenery.flower("#ff8fbd"), *scattered(top, bottom, 310, (0.7, 1.1), avoid))


def farm_distance(art):
    sky(art, 1040, "#2c9bf5", "#63c8ff", "#d9f7ff")
    stamp(art, scenery.sun(), (150, 590, 0.85))
    stamp(art, scenery.cloud(), (290, 690, 0.8), (720, 570, -0.9), (180, 260, 1.3), (930, 330, -1.1), (560, 130, 0.7),
          (-480, 520, 1.6), (-1050, 260, -1.3), (1500, 560, -1.5), (2080, 300, 1.6), (-400, -40, 1), (1500, 20, 1.2))
    stamp(art, scenery.mountain("#9ccbf0"), (-1000, 1010, 1.2), (-230, 1010, 0.9), (600, 1000, 0.85), (1400, 1010, 1.2),
          (2150, 1010, 0.9))
    land(art, wave(975, 34, 900, 170), 1130, "#8edb93", "#b5eea6")
    stamp(art, hazy(scenery.bush("#4fb872"), "#8edb93", 0.3), *row(1030, 330, 0.6, 130))
    land(art, wave(1075, 34, 1300, 950), 1200, fade(art, 1040, 1200, "#a8e35e", "#72c94e"), "#cbf27d")


def farmyard(art):
    stamp(art, scenery.tree(), (-230, 1150, 1.3), (-620, 1130, -1), (-1120, 1150, 1.4), (1300, 1140, -1.25),
          (1680, 1150, 1), (2230, 1140, 1.4), (520, 1120, 0.55), (690, 1100, -0.45))
    stamp(art, scenery.barn(), (130, 1150, 1))
    stamp(art, scenery.windmill(), (930, 1130, 1.08))
    land(art, wave(1180, 8, 1500, 540), 1640, fade(art, 1180, 1640, "#9fe257", "#62c243"), "#c4f075")
    stamp(art, scenery.fence(), *row(1215, 128, 0.8))
    paint(art, oval(540, 1406, 490, 148), "#6cbb42")
    paint(art, oval(540, 1400, 468, 132), "#dba75f")
    paint(art, oval(540, 1408, 446, 118), "#f2cd85")
    ovals(art, [(220, 1410, 1), (262, 1440, 0.6), (830, 1450, 1.1), (880, 1392, 0.7), (560, 1490, 0.8)], 17, 7,
          "#dba75f")
    meadow(art, 1250, 1590, on_arena)
    stamp(art, scenery.haystack(), (1040, 1320, 0.95), (-420, 1420, 1.3), (1750, 1440, 1.4), (-980, 1340, 1))
    stamp(art, scenery.sunflower(), (36, 1520, 0.9), (-130, 1560, -1), (1210, 1550, 1), (1380, 1520, -0.9))


def vegetable_rows(art):
    beds = (
        (1590, scenery.cabbage(), 180, 0.9),
        (1710, scenery.carrot(), 150, 0.95),
        (1850, scenery.pumpkin(), 270, 1.2),
        (2060, scenery.cabbage(), 290, 1.4),
    )
    for (y, plant, step, scale), bottom in zip(beds, (1730, 1870, 2080, BOTTOM)):
        land(art, wave(y, 7, 700, y), bottom, fade(art, y, bottom, "#c4844a", "#8a5238"), "#dba263")
        stamp(art, plant, *row(y + 56 * scale, step, scale, 30))


def world1(art):
    farm_distance(art)
    farmyard(art)
    vegetable_rows(art)


def moon(art, x, y):
    ovals(art, [(x, y, 1.6)], 150, 150, "#c9fff0", opacity=0.1)
    ovals(art, [(x, y, 1.27)], 150, 150, "#c9fff0", opacity=0.16)
    paint(art, oval(x, y, 150), "#cfeccb")
    paint(art, oval(x - 12, y - 10, 134), "#f6ffdb")
    ovals(art, [(x - 60, y - 40, 1), (x + 40, y + 50, 1.25), (x + 50, y - 66, 0.6), (x - 50, y + 62, 0.5)], 26, 24,
          "#dcf2cf")


def swamp_distance(art):
    sky(art, 1090, "#1f1655", "#46308f", "#5562ad", "#5fd0bd")
    stars(art, 800, "#e0e6ff")
    moon(art, 800, 690)
    stamp(art, scenery.cloud("#7a74c4", "#625fb3"), (900, 860, 0.8), (430, 590, -0.7), (-560, 420, 1.6),
          (1600, 480, -1.6), (2200, 200, 1.2), (-1100, 150, 1.3), (260, 220, 1.2))
    stamp(art, scenery.bat(), (790, 660, 0.8), (590, 570, 0.5), (400, 700, 0.55), (-300, 600, 1), (1450, 640, 0.9))
    stamp(art, scenery.bare_tree("#44869d"), *row(1070, 460, 0.34, 60))
    land(art, wave(1050, 14, 420), 1140, "#3c8aa0", "#55b0b0")
    paint(art, "M-200 1140 Q-60 1000 60 1010 L330 1010 Q440 1040 520 1140Z", "#37568f")
    stamp(art, scenery.castle(), (190, 1030, 0.98))


def swamp_water(art):
    paint(art, box(LEFT, 1120, WIDTH, BOTTOM - 1120), fade(art, 1120, 1920, "#55c4b5", "#1f7088", "#1c3a6e"))
    ovals(art, scattered(1130, BOTTOM, 210, (0.5, 1.3)), 70, 5, "#9af5dc", opacity=0.3)
    ovals(art, row(1122, 520, 1, 100), 300, 26, "#c4fff0", opacity=0.3)
    stamp(art, scenery.lily_pad(), *scattered(1660, BOTTOM, 250, (0.8, 1.35)))


def swamp_bank(art):
    shore = wave(1580, 26, 1100, 1090)
    for drop, fill in (44, "#1b4a6e"), (24, "#3b3a70"):
        paint(art, down_to(moved(shore, y=drop), 1500), fill)
    paint(art, down_to(shore, 1390), fade(art, 1400, 1610, "#389480", "#26756f"))
    land(art, wave(1205, 16, 1100, 540), 1402, fade(art, 1190, 1400, "#4cb08c", "#389480"), "#7fdca3")
    paint(art, oval(540, 1405, 470, 130), "#2c7d78")
    paint(art, oval(540, 1410, 448, 116), "#62b89a")
    ovals(art, [(230, 1410, 1), (340, 1470, 0.7), (800, 1460, 1.1), (880, 1396, 0.7), (570, 1494, 0.8)], 40, 12,
          "#4da38f")
    stamp(art, scenery.tuft("#1f6468"), *scattered(1250, 1560, 130, (0.6, 1.1), on_arena))


def swamp_growth(art):
    stamp(art, scenery.crooked_tree(), (1050, 1290, -1.26), (-330, 1300, 1.05), (-980, 1380, -1.35), (1900, 1380, 1.35))
    stamp(art, scenery.tombstone(), (150, 1275, 0.85), (-480, 1400, -1.2), (1450, 1380, 1.1), (2300, 1440, -1.2))
    stamp(art, scenery.reeds(), (300, 1215, 0.55), (850, 1225, -0.65), (30, 1930, 1.6), (1060, 1900, -1.5),
          *((x, 1740, 1.3) for x in (-1150, -520, 1500, 2150)))
    pink = (50, 1520, 1.15), (940, 1300, 0.55), (965, 1590, 0.6), (-650, 1510, 1.4), (1620, 1520, 1.3)
    cyan = (1040, 1540, 1.1), (140, 1575, 0.62), (50, 1320, 0.55), (-300, 1500, 0.9), (2120, 1510, 1.2)
    for colour, spots in ("#ff6fd2", pink), ("#4fe8ff", cyan):
        for x, y, scale in spots:
            glow(art, x, y - 95 * scale, 140 * scale, colour)
        stamp(art, scenery.mushroom(colour), *spots)
    fireflies = scattered(850, 1900, 290, (0.7, 1.2), on_arena)
    ovals(art, fireflies, 16, 16, "#d4ff7a", opacity=0.22)
    ovals(art, fireflies, 5, 5, LAMPLIGHT)


def world2(art):
    swamp_distance(art)
    swamp_water(art)
    swamp_bank(art)
    swamp_growth(art)


def planet(art, x, y, radius, colour):
    shading = (0, mix(colour, WHITE, 0.45)), (0.66, colour), (0.67, darker(colour, 0.3)), (1, darker(colour, 0.5))
    paint(art, oval(x, y, radius), art.radial(x - radius * 0.4, y - radius * 0.4, radius * 1.8, *shading))


def ringed_planet(art, x, y, radius):
    def half_ring(turn):
        for size, colour, width in (1, "#ffd9a8", 0.13), (1.13, "#f58ab8", 0.07):
            arc = moved("M-1.6 0 C-1.6 .56 1.6 .56 1.6 0", x, y, radius * size, turn - 20)
            paint(art, arc, stroke=colour, stroke_width=radius * width)

    belts = "M-.8 -.6 Q0 -.4 .8 -.6 L.9 -.43 Q0 -.2 -.9 -.43Z M-.98 -.18 Q0 .08 .98 -.18 L1 -.08 Q0 .2 -1 -.08Z"
    half_ring(180)
    planet(art, x, y, radius, "#ffa04f")
    paint(art, moved(belts, x, y, radius, -20), "#e0486e", opacity=0.4)
    half_ring(0)


def outer_space(art):
    sky(art, 1150, "#170b3d", "#3d1470", "#9c1f70", "#ff6a45")
    for y, crest, colour in (330, 1000, "#a44fff"), (700, 1250, "#ff5a9e"):
        nebula = wave(y, 130, 2000, crest)
        paint(art, nebula, stroke=colour, stroke_width=170, opacity=0.14)
        paint(art, nebula, stroke=colour, stroke_width=60, opacity=0.14)
    stars(art, 900, "#ffe6f2")
    ringed_planet(art, 830, 620, 135)
    for x, y, radius, colour in (330, 560, 46, "#55d6f0"), (-720, 380, 190, "#a86bff"), (1900, 300, 120, "#ff6f9c"):
        planet(art, x, y, radius, colour)
    paint(art, "M330 290 L640 130 L342 316Z", art.linear(330, 0, 640, 0, (0, "#fff0b8"), (1, "#ff6f9c", 0)))
    paint(art, oval(334, 304, 15), "#fffbe0")
    stamp(art, scenery.asteroid(), (70, 530, 0.7), (540, 640, -0.4), (930, 250, 0.9), (-250, 260, 1.2),
          (1400, 520, -1), (2250, 650, 0.8), (-1200, 640, 1))


def volcano_range(art):
    stamp(art, hazy(scenery.crag("#8a2868"), "#f0584f", 0.4), *row(1150, 190, 0.7))
    stamp(art, hazy(scenery.volcano(), "#d9405c", 0.25), (985, 1150, -0.6), (-620, 1150, 0.8), (2250, 1150, 0.9))
    stamp(art, scenery.volcano(), (120, 1155, 0.95), (1560, 1155, -1.3), (-1150, 1155, 1.2))


def lava_sea(art):
    paint(art, box(LEFT, 1140, WIDTH, BOTTOM - 1140), fade(art, 1140, 2000, HOT_LAVA, "#ff8a24", "#f5552a", "#b8244a"))
    paint(art, down_to(wave(1150, 9, 330), 1132), "#5c2468")
    ovals(art, scattered(1170, BOTTOM, 190, (0.5, 1.3)), 66, 8, HOT_LAVA, opacity=0.6)
    stamp(art, scenery.crag("#45205c"), (10, 1990, 1.35), (1080, 1970, -1.2), (-520, 1560, 1.4), (-1050, 1850, -1.8),
          (1620, 1600, -1.3), (2150, 1900, 1.9), (-1150, 1330, 0.7), (2100, 1340, 0.8), (1500, 2150, 1.4))
    ovals(art, [(250, 1860, 1), (310, 1890, 0.5), (800, 1840, 0.8), (-300, 1900, 1.3), (1400, 1800, 1)], 22, 20,
          "#ff9a36", stroke=HOT_LAVA, stroke_width=4)


def lava_arena(art):
    rim = [(-170, 1400), (-90, 1520), (90, 1575), (270, 1622), (470, 1610), (650, 1632), (850, 1600), (1020, 1570),
           (1180, 1510), (1250, 1390)]
    back = [(1130, 1260), (900, 1205), (540, 1188), (190, 1205), (-60, 1262)]
    foot = [(x + (540 - x) * 0.04, y + 105 + 22 * (i % 2)) for i, (x, y) in enumerate(rim)]
    cliff = polygon(rim + foot[::-1])
    paint(art, cliff, fade(art, 1540, 1760, "#2e1650", "#8f2a55"), stroke=HOT_LAVA, stroke_width=10)
    facets = (polygon([rim[i], rim[i + 1], foot[i + 1], foot[i]]) for i in range(0, len(rim) - 1, 2))
    paint(art, "".join(facets), "#1f0f40", opacity=0.35)
    paint(art, polygon(rim + back), fade(art, 1190, 1630, "#8a3c7a", "#522870"), stroke="#b85a8c", stroke_width=9)
    paint(art, oval(540, 1405, 430, 122), "#804690", stroke="#46205f", stroke_width=12)
    paint(art, oval(540, 1405, 370, 98), stroke="#a05ea3", stroke_width=6)
    cracks = (
        "M270 1622 L296 1580 L250 1552 L300 1510 M296 1580 L380 1566 M850 1600 L800 1566 L836 1536 L790 1506 "
        "M836 1536 L930 1520 M-130 1450 L0 1440 L40 1410 L108 1416 M0 1440 L50 1490 L130 1500 "
        "M1210 1440 L1080 1420 L1040 1384 L972 1396 M190 1207 L230 1246 L196 1272 L250 1312 "
        "M900 1207 L850 1240 L884 1270 L830 1312 M560 1620 L590 1580 L556 1556 M270 1622 L286 1730 M850 1600 L832 1700"
    )
    for colour, width in ("#c4385a", 22), (LAVA, 11), (HOT_LAVA, 4):
        paint(art, cracks, stroke=colour, stroke_width=width)


def world3(art):
    outer_space(art)
    volcano_range(art)
    lava_sea(art)
    lava_arena(art)
    stamp(art, scenery.crystals("#55d6f0"), (55, 1340, 1.05), (1030, 1540, -0.75))
    stamp(art, scenery.crystals("#ff6fc4"), (1020, 1310, -0.95), (70, 1550, 0.6))
    embers = scattered(850, BOTTOM, 220, (5, 11), on_arena)
    paint(art, "".join(twinkle(*ember) for ember in embers), HOT_LAVA)


def road_outline(bends, widen=0):
    """A smooth road past the given bends, each an x, a y and half a width."""
    def side(points):
        middles = [((x1 + x2) / 2, (y1 + y2) / 2) for (x1, y1), (x2, y2) in zip(points[1:], points[2:-1])]
        ends = middles + points[-1:]
        return pair(points[0]) + "".join(f" Q{pair(bend)} {pair(end)}" for bend, end in zip(points[1:], ends))

    left = [(x - half * (1 + widen), y - half * widen * 0.4) for x, y, half in bends]
    right = [(x + half * (1 + widen), y + half * widen * 0.4) for x, y, half in reversed(bends)]
    return f"M{side(left)} L{side(right)}Z"


def winding_road(art):
    bends = [(560, BOTTOM + 60, 420), (260, 1760, 300), (900, 1440, 220), (560, 1240, 230), (60, 1130, 100),
             (420, 1040, 90), (860, 1000, 50), (760, 950, 26), (880, 918, 12)]
    paint(art, road_outline(bends, 0.1), "#d9a45c")
    paint(art, road_outline(bends), "#ffdf96")
    ovals(art, [(420, 1880, 1.5), (520, 1905, 0.8), (300, 1700, 1), (760, 1420, 0.9), (640, 1560, 1), (600, 2080, 1.6)],
          20, 8, "#ebbf74")


def vista_distance(art):
    sky(art, 960, "#2a8cf5", "#4fbcff", "#a3e8ff", "#fff4c2")
    paint(art, rays(540, 925, 2500, 14), WHITE, opacity=0.16)
    stamp(art, scenery.cloud(), (110, 200, 1.25), (930, 150, -1.05), (1070, 520, 0.8), (-20, 560, -0.8),
          (520, -90, 1.1), (-560, 420, 1.7), (-1100, 120, -1.3), (1600, 380, -1.6), (2180, 560, 1.3), (1900, -20, 1.2))
    stamp(art, scenery.mountain("#a3c2f2"), (-1080, 940, 1.2), (-380, 940, -1), (430, 935, 0.55), (1560, 940, 1.1),
          (2250, 940, -0.9))
    stamp(art, hazy(scenery.volcano("#8f4a8f"), "#ffd0d0", 0.15), (910, 935, 0.56))
    land(art, wave(925, 10, 800, 880), 1070, "#96dea0", "#c2f2b0")


def vista_swamp(art):
    paint(art, "M-520 1070 Q-200 950 40 975 Q300 950 470 1070Z", "#4aa3a0", stroke="#78ccb3", stroke_width=8)
    stamp(art, scenery.crooked_tree("#4f4a94"), (0, 1010, 0.26), (335, 1015, -0.2), (-230, 1030, -0.3))
    stamp(art, hazy(scenery.castle(), "#b8d9ff", 0.12), (160, 1005, 0.52))
    stamp(art, scenery.mushroom("#ff6fd2"), (50, 1030, 0.28), (280, 1025, 0.22))


def vista_farm(art):
    stamp(art, scenery.windmill(), (1020, 1215, 0.54))
    stamp(art, scenery.barn(), (870, 1250, -0.46))
    stamp(art, scenery.fence(), *((x, 1280, 0.45) for x in range(900, 1500, 72)))
    stamp(art, scenery.tree(), (30, 1340, 0.8), (-330, 1240, -0.8), (-700, 1500, 1.4), (-1150, 1260, 1),
          (1330, 1200, 0.7), (1750, 1480, -1.4), (2200, 1260, 1))
    stamp(art, scenery.haystack(), (1190, 1400, 0.7), (-280, 1560, 1), (2150, 1700, 1.2))
    stamp(art, scenery.pumpkin(), (130, 1460, 0.6), (50, 1510, 0.75), (1400, 1700, 1))
    stamp(art, scenery.sunflower(), (1030, 1860, -1.1), (40, 1900, 1), (1230, 1950, 1.2), (-220, 1960, -1.2))
    stamp(art, scenery.bush("#2f9e4a"), (-50, 1950, 1.6), (1120, 1950, -1.8), (-600, 2050, 2.2), (1650, 2080, 2.2),
          (-1150, 1850, 1.7), (2250, 2000, 1.8))


def menu(art):
    vista_distance(art)
    vista_swamp(art)
    land(art, wave(1040, 18, 1400, 900), 1260, fade(art, 1020, 1260, "#b5e86a", "#7ed052"), "#d6f58c")
    land(art, wave(1215, 30, 1500, 400), BOTTOM, fade(art, 1190, 1920, "#a3e356", "#4fb843"), "#c9f277")
    meadow(art, 1260, BOTTOM, lambda x, y: abs(x - 540) < 160)
    winding_road(art)
    vista_farm(art)


def make():
    for scene in menu, world1, world2, world3:
        with backdrop(scene.__name__) as art:
            scene(art)
