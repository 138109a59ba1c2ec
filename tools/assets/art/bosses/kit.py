"""Features and props that several bosses share. Each takes the figure to draw on first."""
from ..svg import INK, mix
from .figure import WHITE
from .shapes import oval, path, polygon, puffy, spaced, star, symmetric, tube, turn

BONE = "#fff3d6"
GOLD = "#ffc629"
STEEL = "#b9c9e2"
WOOD = "#a8672f"
RED = "#ee3248"
TONGUE = "#ff6b8b"
THROAT = "#5c1038"
FIRE = ("#ff5a1f", "#ffb020", "#fff6a8")
GHOST_FIRE = ("#19c9c0", "#6bffd9", "#f0fff4")


def eye(f, x, y, rx, ry, look=(0, 0), iris=None, pupil=0.42, lid=None, white=WHITE):
    """A round eye. `lid` is its colour, its edge's height (-1 open, 1 shut) and its slope in degrees."""
    ball = oval(x, y, rx, ry)
    px, py, radius = x + look[0] * rx, y + look[1] * ry, rx * pupil
    marks = [(oval(px, py, radius * 1.45), iris)] if iris else []
    marks += [(oval(px, py, radius * (0.9 if iris else 1)), INK),
              (oval(px - radius * 0.4, py - radius * 0.35, radius * 0.36), WHITE)]
    if lid:
        colour, height, slope = lid
        for drop, paint in ((5, INK), (0, colour)):
            edge = complex(x, y + ry * height + drop)
            cover = [edge + corner * turn(slope) * 2 * max(rx, ry) for corner in (-1, 1, 1 - 1j, -1 - 1j)]
            marks.append((polygon(cover), paint))
    f.inset(ball, white, *marks, line=4.5)


def glare(f, x, y, size, colour, angle=18, flip=False, slit=True):
    """A slanted, shining eye, as seen on the left of a face."""
    with f.at(x, y, -angle if flip else angle, size / 20, flip):
        centre = (oval(4, 1, 3.5, 11, -angle), INK) if slit else (oval(3, 0, 10, 7), WHITE)
        f.inset("M-22 -9 Q0 -9 22 -4 C18 18 -20 22 -22 -9 Z", colour,
                (oval(3, 0, 14, 11), mix(colour, WHITE, 0.55)), centre)
        f.line("M-25 -10 Q0 -10 23 -4", 6)


def brow(f, curve, width=16, colour=INK):
    """Drawn from the temple to the nose, thickening on the way."""
    f.inset(tube(curve, width * 0.35, width * 1.1, width), colour, line=3.5)


def fangs(f, gum, count, length, colour=WHITE, within=None):
    """Pointed teeth along a curve; they hang down, or stand up when `length` is negative."""
    gum = path(gum)
    points = [gum.start]
    for n in range(count):
        tip = gum.along((n + 0.5) / count) + length * (1j if n % 2 else 0.8j)
        points += [tip, gum.along((n + 1) / count)]
    roots = [gum.along(1 - n / 8) - (3j if length > 0 else -3j) for n in range(9)]
    f.patch(polygon(points + roots), colour, within=within)
    f.line("M" + " L".join(f"{point.real:.1f} {point.imag:.1f}" for point in points), 3)


def maw(f, upper, lower, top=None, bottom=None, inside=THROAT, tongue=TONGUE, teeth=WHITE):
    """An open mouth. `lower` carries the `upper` lip back to its start; teeth are (count, length)."""
    shape = path(f"{upper} {lower} Z")
    corner, end = shape.box
    span, lip = end - corner, path(upper).points[-1]
    f.patch(shape, inside)
    if tongue:
        f.patch(oval(corner.real + span.real * 0.54, end.imag, span.real * 0.3, span.imag * 0.42), tongue, within=shape)
    if bottom:
        jaw = path(f"M{lip.real} {lip.imag} {lower}")
        fangs(f, polygon([jaw.along(0.16 + n * 0.068) for n in range(11)]), bottom[0], -bottom[1], teeth, shape)
    if top:
        fangs(f, polygon([path(upper).along(0.07 + n * 0.086) for n in range(11)]), *top, teeth, shape)
    f.inset(shape, "none", line=5.5)


def tooth(f, x, y, width, length, angle=0, colour=WHITE):
    """One blunt tooth, rooted at x, y."""
    with f.at(x, y, angle):
        f.inset(symmetric(f"M0 0 L{width / 2} 0 Q{width * 0.6} {length} {width * 0.25} {length} L0 {length}", 0),
                colour, line=3.5)


def spike(f, x, y, length, angle=0, colour=BONE, width=0.3):
    """A thorn, claw or tusk that points up before it is turned."""
    half = length * width
    with f.at(x, y, angle):
        f.part(f"M{-half} 0 Q{-half} {-length * 0.5} {half * 0.3} {-length} Q{half * 0.7} {-length * 0.5} {half} 0 "
               f"Q0 {half * 0.7} {-half} 0", colour)


def fist(f, x, y, size, colour, angle=0, flip=False):
    """A fist seen from the fingers' side, wrist downwards."""
    with f.at(x, y, angle, size / 30, flip):
        f.part("M-30 -12 C-32 -28 -18 -30 -14 -23 C-12 -34 1 -34 3 -25 C7 -33 19 -31 19 -21 C27 -26 33 -18 32 -8 "
               "C33 16 22 30 0 30 C-22 30 -34 18 -30 -12 Z", colour)
        f.line("M-14 -23 L-13 -4 M3 -25 L3 -3 M19 -21 L18 -2 M-30 0 Q-16 -7 -2 -1 Q6 9 -6 12 L-14 12", 3.5)


def talons(f, x, y, size, colour, angle=0, flip=False, nails=BONE):
    """An open, clutching hand, fingers upwards."""
    with f.at(x, y, angle, size / 30, flip):
        for nail in ((-25, -35, 21, -16), (0, -44, 22, 2), (26, -36, 21, 24), (-40, 0, 17, -48)):
            spike(f, *nail, nails)
        f.part("M-16 26 Q-32 20 -45 5 Q-44 -8 -32 -4 L-22 2 Q-32 -16 -33 -34 Q-25 -44 -17 -36 L-10 -17 L-9 -43 "
               "Q0 -52 9 -43 L10 -17 L18 -37 Q28 -44 34 -33 Q32 16 16 26 Q0 32 -16 26 Z", colour)
        f.line("M-10 8 Q2 0 14 4", 3)


def paw(f, x, y, size, colour, nails=BONE):
    """A clawed foot from the front, its sole at y."""
    with f.at(x, y, scale=size / 40):
        f.part("M-42 -4 C-48 -34 -18 -42 2 -42 C26 -42 44 -30 40 -4 Q0 4 -42 -4 Z", colour)
        for toe in (-28, -3, 22):
            f.inset(f"M{toe - 9} -9 Q{toe} -26 {toe + 9} -9 Q{toe + 4} 0 {toe - 5} 6 Z", nails, line=3.5)


def boot(f, x, y, size, colour, sole=BONE, flip=False, angle=0):
    """A boot that points left, its ankle above x and its sole at y."""
    with f.at(x, y, angle, size / 40, flip):
        f.part("M-18 -52 Q2 -46 22 -52 Q28 -24 26 0 L-58 0 C-68 -30 -42 -42 -20 -32 Z", colour,
               ("M-70 -11 Q-20 -7 40 -11 L40 9 L-70 9 Z", sole))
        f.line("M-58 -10 Q-20 -7 26 -11 M-20 -32 L-10 -27", 3.5)
        f.gloss("M-50 -20 Q-45 -30 -32 -28", 5)


def leaf(f, x, y, length, angle, colour):
    with f.at(x, y, angle, length / 100):
        f.part("M0 0 C-42 -20 -34 -72 6 -100 C14 -76 50 -30 0 0 Z", colour)
        f.line("M0 -6 Q-6 -40 2 -74 M-3 -30 L-16 -46 M-3 -38 L12 -50", 3, mix(colour, INK, 0.5))


def flame(f, x, y, height, angle=0, colours=FIRE):
    outer, inner, core = colours
    with f.at(x, y, angle, height / 100):
        f.part("M0 0 C-40 0 -42 -38 -28 -62 Q-24 -48 -16 -46 C-22 -70 -6 -88 10 -100 C4 -76 22 -70 22 -50 "
               "Q30 -54 32 -64 C46 -30 34 0 0 0 Z", outer)
        f.patch("M0 -4 C-26 -6 -26 -26 -20 -38 L-8 -30 Q-12 -52 2 -68 C4 -48 26 -38 22 -20 Q18 -4 0 -4 Z", inner)
        f.patch("M0 -6 C-16 -10 -8 -26 2 -38 C6 -26 18 -10 0 -6 Z", core)


def drop(f, x, y, size, angle=0, colour="#7fdcff"):
    with f.at(x, y, angle, size / 10):
        f.part("M0 -20 C4 -10 10 -6 10 1 C10 14 -10 14 -10 1 C-10 -6 -4 -10 0 -20 Z", colour)
        f.patch(oval(-3, 1, 2.4, 4), WHITE)


def smoke(f, x, y, size, colour="#f4f1ff"):
    f.part(puffy(oval(x, y, size, size * 0.72, 20), size * 0.9), colour)


def gem(f, x, y, size, colour):
    with f.at(x, y, scale=size / 10):
        f.inset("M0 -13 L10 0 L0 13 L-10 0 Z", colour, line=3.5)
        f.patch("M0 -9 L0 0 L-7 0 Z", WHITE, 0.75)


def sparkle(f, x, y, size, colour=WHITE):
    f.patch(star(x, y, size, size * 0.28, 4), colour)


def studs(f, curve, count, radius, colour):
    for x, y, _ in spaced(curve, count):
        f.inset(oval(x, y, radius), colour, line=2.5)


def spots(f, colour, *places, opacity=None):
    """Each place is what `oval` takes."""
    for place in places:
        f.patch(oval(*place), colour, opacity)


def crown(f, x, y, size, angle=0, jewel=RED):
    with f.at(x, y, angle, size / 50):
        f.part(symmetric("M0 -66 L17 -30 L32 -52 L38 -26 L60 -48 L46 4 Q24 10 0 10", 0), GOLD,
               ("M-60 -14 Q0 -2 60 -14 L60 20 L-60 20 Z", "#f29a16"))
        for tip in ((0, -66), (-60, -48), (60, -48)):
            f.part(oval(*tip, 7), GOLD)
        f.line("M-49 -12 Q0 -2 49 -12", 3)
        gem(f, 0, -16, 11, jewel)


def skull(f, x, y, size, colour=BONE, sockets=INK):
    with f.at(x, y, scale=size / 20):
        f.inset(symmetric("M0 -20 C24 -20 26 8 12 11 L11 21 L0 22", 0), colour, line=3.5)
        spots(f, sockets, (-8, -1, 6, 5, 30), (8, -1, 6, 5, -30), (0, 8, 2, 3))
        f.line("M-4 15 L-4 21 M4 15 L4 21", 2.5)
