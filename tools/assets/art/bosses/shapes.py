"""Outlines to draw with, and the geometry that stands in for the clipping the rasteriser lacks.

A point is a complex number. Wherever a shape is expected, absolute path data (M, L, Q, C, Z) will do.
"""
import bisect
import cmath
import functools
import itertools
import math
import re

MIDDLE = 256
GRID = 4  # path data is written in whole quarters of a unit, which keeps the files small


class Shape:
    """One contour: a start and the segments after it, each one to three points (line, quadratic, cubic)."""

    def __init__(self, start, segments):
        self.start = start
        self.segments = segments

    def mapped(self, move):
        return Shape(move(self.start), [tuple(map(move, segment)) for segment in self.segments])

    def shifted(self, offset):
        return self.mapped(lambda point: point + offset)

    @functools.cached_property
    def points(self):
        """The contour as a polyline."""
        points = [self.start]
        for segment in self.segments:
            controls = (points[-1], *segment)
            length = sum(abs(b - a) for a, b in itertools.pairwise(controls))
            steps = 1 if len(segment) == 1 else math.ceil(math.sqrt(length) * 0.8) + 1
            points += [_bezier(controls, step / steps) for step in range(1, steps + 1)]
        return points

    @functools.cached_property
    def box(self):
        """The top left and bottom right corners."""
        xs, ys = [p.real for p in self.points], [p.imag for p in self.points]
        return complex(min(xs), min(ys)), complex(max(xs), max(ys))

    @functools.cached_property
    def size(self):
        """The side of a square of the same area."""
        return math.sqrt(abs(_area(self.points)))

    @functools.cached_property
    def distances(self):
        return [0, *itertools.accumulate(abs(b - a) for a, b in itertools.pairwise(self.points))]

    def along(self, share):
        """The point that lies `share` of the way along."""
        goal = min(max(share, 0), 1) * self.distances[-1]
        index = max(bisect.bisect_left(self.distances, goal), 1)
        near, far = self.distances[index - 1:index + 1]
        return _bezier(self.points[index - 1:index + 1], (goal - near) / (far - near))

    def heading(self, share):
        step = self.along(share + 0.02) - self.along(share - 0.02)
        return step / abs(step)

    def data(self):
        pen = _snapped(self.start)
        text = f"M{pen.real:.0f} {pen.imag:.0f}"
        for count, run in itertools.groupby(self.segments, len):
            steps = []
            for segment in run:
                steps += [_snapped(point) - pen for point in segment]
                pen = _snapped(segment[-1])
            text += "lqc"[count - 1] + " ".join(f"{step.real:.0f} {step.imag:.0f}" for step in steps)
        return text.replace(" -", "-")


def _snapped(point):
    return complex(round(point.real * GRID), round(point.imag * GRID))


def _bezier(controls, t):
    while len(controls) > 1:
        controls = [a + (b - a) * t for a, b in itertools.pairwise(controls)]
    return controls[0]


def _cross(a, b):
    return a.real * b.imag - a.imag * b.real


def _edges(ring):
    return zip(ring, ring[1:] + ring[:1])


def _area(ring):
    return sum(_cross(a, b) for a, b in _edges(ring)) / 2


def path(data):
    if isinstance(data, Shape):
        return data
    segments = []
    for command, text in re.findall(r"([MLQC])([^MLQCZ]*)", data):
        numbers = [float(word) for word in text.split()]
        points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2], strict=True)]
        count = {"Q": 2, "C": 3}.get(command, 1)
        segments += zip(*[iter(points)] * count, strict=True)
    (start,), *segments = segments
    if data.endswith("Z") and segments[-1][-1] != start:
        segments.append((start,))
    return Shape(start, segments)


def polygon(points):
    return Shape(points[0], [(point,) for point in points[1:]])


def turn(degrees):
    """Multiplying a point by this turns it clockwise."""
    return cmath.rect(1, math.radians(degrees))


def oval(x, y, rx, ry=None, angle=0):
    quarters = [tuple(point * 1j ** n for point in (1 + 0.552j, 0.552 + 1j, 1j)) for n in range(4)]
    return Shape(1, quarters).mapped(lambda p: complex(x, y) + complex(p.real * rx, p.imag * (ry or rx)) * turn(angle))


def slab(x, y, width, height, radius=8):
    """A rectangle with round corners."""
    right, bottom = x + width, y + height
    return path(f"M{x + radius} {y} L{right - radius} {y} Q{right} {y} {right} {y + radius} L{right} {bottom - radius}"
                f"Q{right} {bottom} {right - radius} {bottom} L{x + radius} {bottom}"
                f"Q{x} {bottom} {x} {bottom - radius} L{x} {y + radius} Q{x} {y} {x + radius} {y}")


def star(x, y, outer, inner, rays=5):
    return polygon([complex(x, y) + (inner if n % 2 else outer) * turn(180 * n / rays - 90) for n in range(2 * rays)])


def symmetric(half, axis=MIDDLE):
    """A whole shape from the half of it that starts and ends on the axis."""
    half = path(half)
    other = half.mapped(lambda point: 2 * axis - point.conjugate())
    starts = [other.start, *(segment[-1] for segment in other.segments)]
    back = [(*segment[-2::-1], start) for start, segment in zip(starts, other.segments)]
    return Shape(half.start, half.segments + back[::-1])


def spaced(curve, count):
    """Evenly spread places on a curve, as x, y and the curve's direction there in degrees."""
    curve = path(curve)
    for n in range(count):
        share = (n + 0.5) / count
        point = curve.along(share)
        yield point.real, point.imag, math.degrees(cmath.phase(curve.heading(share)))


def tube(spine, *widths):
    """A limb, horn or tail with round ends, whose thickness eases through `widths` along its spine."""
    spine = path(spine)
    count = min(3 * len(spine.segments) + len(widths), math.ceil(spine.distances[-1] / 14) + 2)
    left, right = [], []
    for n in range(count + 1):
        share = n / count
        across = spine.heading(share) * 0.5j * _bezier(widths, share)
        left.append(spine.along(share) - across)
        right.append(spine.along(share) + across)
    return Shape(left[0], _flank(left, right[-1]) + _flank(right[::-1], left[0]))


def _flank(points, opposite):
    """A smooth run through the points, then a half circle over to the tube's other side."""
    ends = [(a + b) / 2 for a, b in itertools.pairwise(points[1:-1])] + points[-1:]
    bulge = (opposite - points[-1]) * -0.66j
    return [*zip(points[1:-1], ends), (points[-1] + bulge, opposite + bulge, opposite)]


def _fringed(shape, pitch, bump):
    shape = path(shape)
    count = round(shape.distances[-1] / pitch)
    outward = -1j if _area(shape.points) > 0 else 1j
    knots = [shape.along((n + 0.16 * math.sin(n * 2.4) * (n < count)) / count) for n in range(count + 1)]
    return Shape(knots[0], [s for a, b in itertools.pairwise(knots) for s in bump(a, b, (b - a) * outward)])


def puffy(shape, pitch=36):
    """The shape with a scalloped edge: wool, smoke, foliage."""
    return _fringed(shape, pitch, lambda a, b, out: [(a + out * 0.48, b + out * 0.48, b)])


def shaggy(shape, pitch=32, length=0.5):
    """The shape with an edge of drooping tufts: fur, feathers, straw."""
    def tuft(a, b, out):
        tip = (a + b) / 2 + out * length + abs(out) * 0.4j
        return [((a + tip) / 2 + (out - abs(out) * 1j) * 0.12, tip), ((b + tip) / 2 - abs(out) * 0.1j, b)]
    return _fringed(shape, pitch, tuft)


def overlap(shape, other):
    """The contours of what lies in both shapes."""
    return _clipped(shape, other, keep_inside=True)


def crescent(shape, offset):
    """The contours of the rim that a copy of the shape, moved by `offset`, leaves uncovered."""
    return _clipped(shape, shape.shifted(offset), keep_inside=False)


def _contains(ring, point):
    straddling = ((a, b) for a, b in _edges(ring) if (a.imag > point.imag) != (b.imag > point.imag))
    return sum((_cross(b - a, point - a) > 0) == (b.imag > a.imag) for a, b in straddling) % 2 == 1


def _clipped(shape, other, keep_inside):
    """Cuts both contours where they cross, keeps every second piece and joins the pieces up."""
    ours = shape.points
    theirs = [point + 0.0137 + 0.0071j for point in other.points]  # so that no corner lies exactly on an edge
    our_cuts, their_cuts = _crossings(ours, theirs)
    ours_kept = _contains(theirs, ours[0]) == keep_inside
    theirs_kept = _contains(ours, theirs[0])
    if not our_cuts:
        return [_tidied(ring) for ring, kept in ((ours, ours_kept), (theirs, theirs_kept)) if kept]
    pieces = _pieces(ours, our_cuts)[ours_kept::2] + _pieces(theirs, their_cuts)[theirs_kept::2]
    rings = []
    while pieces:
        ring = pieces.pop()
        while ring[-1] != ring[0]:
            piece = next(piece for piece in pieces if ring[-1] in (piece[0], piece[-1]))
            pieces.remove(piece)
            ring += piece[1:] if piece[0] == ring[-1] else piece[-2::-1]
        rings.append(ring)
    return [_tidied(ring) for ring in rings if abs(_area(ring)) > 14]


def _crossings(ours, theirs):
    our_cuts, their_cuts = [], []
    spans = [(j, c, d - c, *sorted((c.imag, d.imag))) for j, (c, d) in enumerate(_edges(theirs))]
    for i, (a, b) in enumerate(_edges(ours)):
        top, bottom = sorted((a.imag, b.imag))
        for j, c, step, low, high in spans:
            if low <= bottom and high >= top and abs(slant := _cross(b - a, step)) > 1e-9:
                t, u = _cross(c - a, step) / slant, _cross(c - a, b - a) / slant
                if 0 <= t < 1 and 0 <= u < 1:
                    point = a + (b - a) * t
                    our_cuts.append((i + t, point))
                    their_cuts.append((j + u, point))
    return our_cuts, their_cuts


def _pieces(ring, cuts):
    cuts = sorted(cuts, key=lambda cut: cut[0])
    cuts.append((cuts[0][0] + len(ring), cuts[0][1]))
    return [[a, *(ring * 2)[int(start) + 1:int(end) + 1], b] for (start, a), (end, b) in itertools.pairwise(cuts)]


def _tidied(ring):
    """A clockwise polygon without the corners nobody would see."""
    kept = ring[:1]
    for point, following in itertools.pairwise(ring[1:]):
        chord = following - kept[-1]
        if abs(_cross(chord, point - kept[-1])) > 0.4 * abs(chord):
            kept.append(point)
    kept.append(ring[-1])
    return polygon(kept if _area(kept) > 0 else kept[::-1])
