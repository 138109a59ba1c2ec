"""The plates that panels, buttons, bars and cards are made of.

The game stretches a plate's middle row and column, so all detail keeps to the corners and edges.
"""
from art.cartoon import BLUE, CREAM, GOLD, ORANGE, RED, VIOLET, WHITE, darker, lighter
from art.svg import INK, Drawing, mix

GREEN = "#52cc2e"
GREY = "#a79fb8"
SAND = "#f3dba8"

LINE = 6  # the width of an outline
LIP = 16  # how far a button's face stands above its base; half of it is theme::BUTTON_LIFT


def inset(picture, margin, radius, fill, top=0, bottom=0, **style):
    """A rounded rectangle `margin` inside the picture's edges, and further inside its top and bottom."""
    width, height = picture.width - 2 * margin, picture.height - 2 * margin - top - bottom
    picture.rect(margin, margin + top, width, height, fill, radius, **style)


def sheen(picture, colour, top, bottom):
    """A paint that is light above, flat across the stretched middle, and deeper below."""
    stops = (0, lighter(colour, 0.4)), (0.42, colour), (0.7, colour), (1, darker(colour, 0.1))
    return picture.linear(0, top, 0, bottom, *stops)


def button(colour, sunk=0, size=128, radius=34, base=None, gloss=True):
    picture = Drawing(size, size)
    inset(picture, 0, radius, INK, top=sunk)
    inset(picture, LINE, radius - LINE, base or darker(colour, 0.38), top=sunk)
    inset(picture, LINE, radius - LINE, sheen(picture, colour, sunk, size - LIP), top=sunk, bottom=LIP - sunk)
    if gloss:
        picture.path(f"M17 {38 + sunk} Q17 {17 + sunk} 38 {17 + sunk}", stroke=WHITE, stroke_width=7, opacity=0.75)
    return picture


def card(colour, base, sunk=0):
    return button(colour, sunk, size=160, radius=42, base=base, gloss=False)


def panel():
    picture = Drawing(220, 220)
    inset(picture, 0, 70, INK)
    inset(picture, 8, 62, darker(ORANGE, 0.35))
    inset(picture, 8, 62, sheen(picture, mix(ORANGE, GOLD, 0.45), 0, 220), bottom=10)
    inset(picture, 27, 46, INK, bottom=8)
    inset(picture, 32, 41, SAND, bottom=8)
    inset(picture, 32, 41, CREAM, top=10, bottom=8)
    return picture


def ribbon(colour):
    picture = Drawing(240, 160)
    for mirror in ("", "translate(240 0) scale(-1 1)"):
        with picture.group(transform=mirror or None):
            picture.path("M90 50 L5 50 L28 102 L5 154 L90 154 Z", darker(colour, 0.4), stroke=INK, stroke_width=7)
    picture.rect(52, 16, 136, 126, INK, 30)
    picture.rect(59, 23, 122, 112, darker(colour, 0.3), 23)
    picture.rect(59, 23, 122, 103, sheen(picture, colour, 23, 135), 23)
    picture.path("M70 54 Q70 34 90 34", stroke=WHITE, stroke_width=6, opacity=0.7)
    return picture


def well(colour, rim=None):
    """A hollow in a panel."""
    picture = Drawing(80, 80)
    inset(picture, 0, 28, rim or mix(colour, "#a8642c", 0.3))
    inset(picture, 4, 24, mix(colour, "#a8642c", 0.16))
    inset(picture, 4, 24, colour, top=6)
    return picture


def pill():
    picture = Drawing(60, 60)
    inset(picture, 0, 28, INK)
    inset(picture, 4, 24, "#6a46a8")
    inset(picture, 4, 24, "#45287a", top=4)
    return picture


def tray():
    picture = Drawing(48, 48)
    inset(picture, 3, 18, INK, fill_opacity=0.5, stroke=INK, stroke_width=LINE)
    return picture


def bar_track():
    picture = Drawing(76, 76)
    inset(picture, 0, 34, INK)
    inset(picture, 7, 27, "#4d2f7d")
    return picture


def bar_fill(colour):
    picture = Drawing(56, 56)
    inset(picture, 0, 24, darker(colour, 0.25))
    inset(picture, 0, 24, colour, bottom=8)
    picture.rect(14, 7, 28, 9, WHITE, 4.5, opacity=0.5)
    return picture


def knob():
    picture = Drawing(104, 104)
    inset(picture, 0, 52, INK)
    inset(picture, LINE, 46, darker(ORANGE, 0.2))
    picture.ellipse(52, 47, 44, 41, picture.linear(0, 6, 0, 88, (0, lighter(GOLD)), (1, mix(GOLD, ORANGE, 0.4))))
    picture.path("M24 44 Q27 21 50 18", stroke=WHITE, stroke_width=7, opacity=0.8)
    return picture


def portrait_frame(picture, fill="none", **style):
    inset(picture, 3, 24, fill, stroke=INK, stroke_width=LINE, **style)


def portrait(sky, horizon, ground):
    """The window on a boss's card, in the colours of its world. It is shown whole, not stretched."""
    picture = Drawing(436, 356)
    portrait_frame(picture, picture.linear(0, 0, 0, 270, (0, sky), (1, horizon)))
    picture.ellipse(218, 176, 156, 156, WHITE, opacity=0.16)
    picture.path("M3 276 Q218 226 433 276 L433 329 Q433 353 409 353 L27 353 Q3 353 3 329 Z", ground)
    portrait_frame(picture)
    return picture


def locked_portrait():
    picture = Drawing(436, 356)
    portrait_frame(picture, INK, fill_opacity=0.7)
    return picture


def make():
    pictures = {
        "button_grey": button(GREY),
        "card": card(CREAM, "#e0a758"),
        "card_pressed": card(SAND, "#e0a758", LIP // 2),
        "card_disabled": card("#d9d2e3", GREY),
        "panel": panel(),
        "ribbon_violet": ribbon(VIOLET),
        "ribbon_green": ribbon(GREEN),
        "ribbon_red": ribbon(RED),
        "well": well(SAND),
        "well_gold": well("#ffdf70"),
        "field": well(WHITE, INK),
        "pill": pill(),
        "tray": tray(),
        "bar_track": bar_track(),
        "bar_red": bar_fill(RED),
        "bar_green": bar_fill(GREEN),
        "knob": knob(),
        "portrait_world1": portrait("#3fb0ff", "#c8f1ff", "#7fd648"),
        "portrait_world2": portrait("#4a3596", "#4fc0b0", "#2f8c86"),
        "portrait_world3": portrait("#4a1466", "#ff7a45", "#6b2f7a"),
        "portrait_locked": locked_portrait(),
    }
    for name, colour in {"green": GREEN, "blue": BLUE, "orange": ORANGE, "red": RED, "violet": VIOLET}.items():
        pictures[f"button_{name}"] = button(colour)
        pictures[f"button_{name}_pressed"] = button(darker(colour, 0.1), LIP // 2)
    for name, picture in pictures.items():
        picture.save(f"theme/{name}")
