"""The easel: collects a boss's parts from back to front, then outlines, lights and writes them."""
import contextlib
import dataclasses
import functools

from ..svg import INK, Drawing, mix
from .shapes import GRID, MIDDLE, Shape, crescent, overlap, path, tube, turn

SIZE = 512
MARGIN = 8
GROUND = 480
OUTER_LINE = 14  # centred on the silhouette; the parts cover what is inside their own, thinner line
INNER_LINE = 5
SUNLIGHT = "#fffbd8"
SHADE = "#4a1070"
WHITE = "#ffffff"

# How large a part has to be to deserve each kind of light.
SHADED, ROUNDED, RIM_LIT = 17, 46, 66


@dataclasses.dataclass
class Part:
    shape: Shape
    colour: str
    marks: list


class Figure:
    """One boss. `rim` is the colour its world throws on it from behind."""

    def __init__(self, rim):
        self._rim = rim
        self._drawing = Drawing(SIZE, SIZE)
        self._moves = []
        self._parts = []
        self._auras = []
        self._steps = []

    @contextlib.contextmanager
    def at(self, x, y, angle=0, scale=1, flip=False):
        """Draws around another origin. Line widths and the direction of the light stay as they are."""
        self._moves.append(lambda p: complex(x, y) + (-p.conjugate() if flip else p) * turn(angle) * scale)
        yield
        self._moves.pop()

    def mirrored(self, axis=MIDDLE):
        """Runs a loop's body twice: as written, with side 1, and reflected, with side -1."""
        yield 1
        with self.at(2 * axis, 0, flip=True):
            yield -1

    def part(self, shape, colour, *marks):
        """A solid piece of the body. Each mark is a (shape, colour) painted within it."""
        part = Part(self._placed(shape), colour, [(self._placed(mark), paint) for mark, paint in marks])
        self._parts.append(part)
        self._steps.append(functools.partial(self._paint_part, len(self._parts) - 1))

    def limb(self, spine, colour, *widths):
        self.part(tube(spine, *widths), colour)

    def inset(self, shape, colour, *marks, line=4):
        """An outlined flat detail, such as an eye or a mouth."""
        marks = [(self._placed(mark), paint) for mark, paint in marks]
        self._steps.append(functools.partial(self._paint_marked, self._placed(shape), colour, marks, line))

    def patch(self, shape, colour, opacity=None, within=None):
        """Flat colour without an outline."""
        shapes = overlap(self._placed(shape), self._placed(within)) if within else [self._placed(shape)]
        self._steps.append(functools.partial(self._fill, shapes, colour, opacity=opacity))

    def line(self, curves, width=4, colour=INK, opacity=None):
        """Pen strokes; each M starts another."""
        data = "".join(self._placed("M" + curve).data() for curve in curves.split("M")[1:])
        self._steps.append(functools.partial(
            self._drawing.path, data, stroke=colour, stroke_width=round(width * GRID), opacity=opacity))

    def gloss(self, curve, width=10, opacity=0.65):
        self.patch(tube(curve, width * 0.4, width * 1.6, width * 0.3), WHITE, opacity)

    def glow(self, x, y, radius, colour, behind=False):
        shape = self._placed(f"M{x} {y} L{x + radius} {y}")
        centre, edge = (point * GRID for point in shape.points)
        step = functools.partial(self._paint_glow, centre, abs(edge - centre), colour)
        (self._auras if behind else self._steps).append(step)

    def save(self, name):
        drawing = self._drawing
        scale, span = self._fit()
        with drawing.group(transform=f"translate({MIDDLE} {GROUND}) scale(1 {22 / span:.3f})"):
            drawing.ellipse(0, 0, span, span, drawing.radial(0, 0, span, (0.55, INK, 0.38), (1, INK, 0)))
        corner = f"{MIDDLE * (1 - scale):.1f} {GROUND * (1 - scale):.1f}"
        with drawing.group(transform=f"translate({corner}) scale({scale / GRID:.4f})"):
            for step in self._auras:
                step()
            silhouette = "".join(part.shape.data() + "z" for part in self._parts)
            drawing.path(silhouette, stroke=INK, stroke_width=OUTER_LINE * GRID)
            for step in self._steps:
                step()
        drawing.save(name)

    def _fit(self):
        """The scale that keeps the figure inside the margins, and half the width of its shadow."""
        corners = [corner for part in self._parts for corner in part.shape.box]
        reach = max(abs(corner.real - MIDDLE) for corner in corners)
        height = GROUND - min(corner.imag for corner in corners)
        room = MARGIN + OUTER_LINE / 2
        return min(1, (MIDDLE - room) / reach, (GROUND - room) / height), min(round(reach * 0.9), 215)

    def _placed(self, shape):
        return functools.reduce(Shape.mapped, reversed(self._moves), path(shape))

    def _fill(self, shapes, colour, **style):
        if shapes:
            self._drawing.path("".join(shape.data() + "z" for shape in shapes), colour, **style)

    def _paint_glow(self, centre, radius, colour):
        paint = self._drawing.radial(centre.real, centre.imag, radius, (0.2, colour, 0.7), (1, colour, 0))
        self._drawing.ellipse(centre.real, centre.imag, radius, radius, paint)

    def _paint_marked(self, shape, paint, marks, line, lights=()):
        outline = {"stroke": INK, "stroke_width": round(line * GRID)}
        if not marks and not lights:
            self._fill([shape], paint, **outline)
            return
        self._fill([shape], paint)
        for mark, colour in marks:
            self._fill(overlap(shape, mark), colour)
        for shapes, colour, opacity in lights:
            self._fill(shapes, colour, opacity=opacity)
        self._fill([shape], "none", **outline)

    def _paint_part(self, index):
        part = self._parts[index]
        shape, paint, lights = part.shape, part.colour, []
        if shape.size > SHADED:
            thickness = shape.size ** 2 / shape.distances[-1]
            shadows = crescent(shape, (-0.7 - 0.7j) * (3 + thickness * 0.42))
            if shape.size > RIM_LIT:
                shadows += self._cast_shadows(shape, self._parts[index + 1:])
            lights.append((shadows, mix(part.colour, SHADE, 0.75), 0.36))
        if shape.size > ROUNDED:
            paint = self._volume(shape, part.colour)
        if shape.size > RIM_LIT:
            lights.append((crescent(shape, -7 + 2.5j), self._rim, 0.7))
        self._paint_marked(shape, paint, part.marks, INNER_LINE if shape.size > SHADED else INNER_LINE - 1, lights)

    @staticmethod
    def _cast_shadows(shape, parts_in_front):
        casters = (part.shape for part in parts_in_front if part.shape.size > ROUNDED)
        return [shadow for caster in casters for shadow in overlap(shape, caster.shifted(3 + 11j))]

    def _volume(self, shape, colour):
        start, end = (corner * GRID for corner in shape.box)
        span = end - start
        return self._drawing.linear(
            round(start.real + span.real * 0.3), round(start.imag), round(start.real + span.real * 0.6),
            round(end.imag), (0, mix(colour, SUNLIGHT, 0.36)), (0.45, colour), (1, mix(colour, SHADE, 0.14)))
