"""Outlines, brushes and props shared by the icons, the logo and the backdrops.

Paths here use only the absolute commands M, L, Q, C and Z, so their numbers are always pairs of x and y.
"""
import math
import re

from art.svg import INK, mix, number

WHITE = "#ffffff"
CREAM = "#fff3d6"
GOLD = "#ffc61f"
ORANGE = "#ff8a1e"
RED = "#f5384d"
PINK = "#ff6fb1"
VIOLET = "#a35cf5"
BLUE = "#2fa6ff"
GREEN = "#5fd635"
STEEL = "#b9c8e6"
WOOD = "#c2702f"

POINT = re.compile(r"(-?[\d.]+) (-?[\d.]+)")


def lighter(colour, amount=0.45):
    return mix(colour, "#fffde8", amount)


def darker(colour, amount=0.25):
    """Shadows lean to crimson on warm colours and to indigo on cool ones, which keeps them from looking dirty."""
    red, _, blue = bytes.fromhex(colour[1:])
    return mix(colour, "#a81c30" if red > 220 and blue < 170 else "#2c2388", amount)


def pair(point):
    return f"{number(point[0])} {number(point[1])}"


def polar(x, y, radius, degrees):
    """The point at an angle counted clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def moved(path, x=0, y=0, scale=1, angle=0, stretch=1):
    """The path stretched sideways (-1 mirrors it), scaled, turned and then shifted."""
    turn = complex(math.cos(math.radians(angle)), math.sin(math.radians(angle))) * scale

    def move(match):
        point = complex(float(match[1]) * stretch, float(match[2])) * turn
        return pair((x + point.real, y + point.imag))

    return POINT.sub(move, path)


def bounds(path):
    """Left, top, right and bottom of a path's points, control points included."""
    xs, ys = zip(*((float(x), float(y)) for x, y in POINT.findall(path)))
    return min(xs), min(ys), max(xs), max(ys)


def polygon(points):
    return "M" + " L".join(map(pair, points)) + "Z"


def oval(x, y, rx, ry=None, angle=0):
    circle = "M0 -1 C.55 -1 1 -.55 1 0 C1 .55 .55 1 0 1 C-.55 1 -1 .55 -1 0 C-1 -.55 -.55 -1 0 -1Z"
    ry = ry or rx
    return moved(circle, x, y, ry, angle, rx / ry)


def box(x, y, width, height, radius=0):
    right, bottom = x + width, y + height
    if not radius:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    return (
        f"M{x + radius} {y} L{right - radius} {y} Q{right} {y} {right} {y + radius} "
        f"L{right} {bottom - radius} Q{right} {bottom} {right - radius} {bottom} "
        f"L{x + radius} {bottom} Q{x} {bottom} {x} {bottom - radius} L{x} {y + radius} Q{x} {y} {x + radius} {y}Z"
    )


def spikes(x, y, outer, inner, count):
    return polygon(polar(x, y, (outer, inner)[i % 2], i * 180 / count) for i in range(2 * count))


def twinkle(x, y, size):
    return moved("M0 -1 Q.14 -.14 1 0 Q.14 .14 0 1 Q-.14 .14 -1 0 Q-.14 -.14 0 -1Z", x, y, size)


def rays(x, y, length, count, share=0.5):
    """A wheel of wedges that fill `share` of the circle."""
    half = 180 / count * share
    angles = (i * 360 / count for i in range(count))
    return "".join(polygon([(x, y), polar(x, y, length, a - half), polar(x, y, length, a + half)]) for a in angles)


def puffy(*points, bulge=0.55):
    """A cloud's outline: one round bulge between each two points, which go clockwise."""
    path = f"M{pair(points[0])}"
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        dx, dy = (y2 - y1) * bulge, (x1 - x2) * bulge
        path += f" C{pair((x1 + dx, y1 + dy))} {pair((x2 + dx, y2 + dy))} {pair((x2, y2))}"
    return path + "Z"


def placed(art, x, y, scale=1, angle=0):
    return art.group(transform=f"translate({pair((x, y))}) rotate({number(angle)}) scale({number(scale)})")


def flat(art, path, colour, outline=4):
    art.path(path, colour, stroke=INK, stroke_width=outline, fill_rule="evenodd")


def solid(art, path, colour, outline=6):
    """An outlined shape lit from the upper left, with a crisp shadow on its far side."""
    left, top, right, bottom = bounds(path)
    width, height = right - left, bottom - top
    shading = (0, lighter(colour)), (0.5, colour), (0.7, colour), (0.715, darker(colour)), (1, darker(colour, 0.36))
    paint = art.radial(left + width * 0.32, top + height * 0.24, max(width, height) * 0.84, *shading)
    flat(art, path, paint, outline)


def line(art, path, colour=INK, width=4, opacity=None):
    art.path(path, stroke=colour, stroke_width=width, opacity=opacity)


def tube(art, path, colour, width, outline=5.5):
    line(art, path, INK, width + 2 * outline)
    line(art, path, colour, width)


def gloss(art, path, width=4.5):
    line(art, path, WHITE, width, 0.85)


def sparkle(art, x, y, size):
    flat(art, twinkle(x, y, size), WHITE, size / 5)


def crown(art):
    """A jewelled crown in a box of 128 by 128."""
    solid(art, "M24 100 L13 42 Q30 64 42 64 Q56 54 64 24 Q72 54 86 64 Q98 64 115 42 L104 100Z", GOLD)
    for x, y, radius in (14, 38, 9), (64, 20, 11), (114, 38, 9):
        solid(art, oval(x, y, radius), GOLD, 5)
        art.path(oval(x - 2, y - 3, 2.6), WHITE)
    solid(art, "M22 92 Q64 101 106 92 Q113 101 105 111 Q64 121 23 111 Q15 101 22 92Z", "#ffa81f")
    solid(art, "M64 59 L76 74 L64 89 L52 74Z", RED, 4)
    for x in 37, 91:
        solid(art, oval(x, 80, 6), BLUE, 3.5)
    gloss(art, "M28 101 Q38 103 50 104 M63 68 L59 73 M23 62 L25 71", 3.5)
