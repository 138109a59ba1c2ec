"""A small SVG writer that keeps to what the game's rasteriser draws: paths, gradients and strokes."""
import contextlib
import pathlib

ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets"

INK = "#2b1642"  # the outline colour of everything in the game


def number(value):
    """A coordinate, as short as it can be written."""
    return f"{value:.2f}".rstrip("0").rstrip(".")


def mix(colour, other, amount):
    """The colour that lies `amount` of the way from one #rrggbb colour to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def _attributes(values):
    texts = {
        name.replace("_", "-"): number(value) if isinstance(value, float) else value
        for name, value in values.items()
        if value is not None
    }
    return "".join(f' {name}="{text}"' for name, text in texts.items())


class Drawing:
    """One picture. Shapes are painted in the order added; stroke_width=4 becomes stroke-width="4"."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._gradients = []
        self._shapes = []

    def add(self, tag, **attributes):
        self._shapes.append(f"<{tag}{_attributes(attributes)}/>")

    def path(self, d, fill="none", **style):
        self.add("path", d=d, fill=fill, **style)

    def ellipse(self, x, y, rx, ry, fill="none", **style):
        self.add("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)

    def rect(self, x, y, width, height, fill="none", radius=None, **style):
        self.add("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)

    @contextlib.contextmanager
    def group(self, **attributes):
        self._shapes.append(f"<g{_attributes(attributes)}>")
        yield
        self._shapes.append("</g>")

    def linear(self, x1, y1, x2, y2, *stops):
        """A paint. Each stop is (offset, colour) or (offset, colour, opacity)."""
        return self._gradient("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", stops, cx=x, cy=y, r=radius)

    def _gradient(self, tag, stops, **geometry):
        name = f"g{len(self._gradients)}"
        body = "".join(
            f"<stop{_attributes(dict(zip(('offset', 'stop_color', 'stop_opacity'), stop)))}/>" for stop in stops
        )
        self._gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse"{_attributes(geometry)}>{body}</{tag}>')
        return f"url(#{name})"

    def save(self, name):
        """Writes assets/pictures/NAME.svg."""
        file = ASSETS / "pictures" / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        lines = [
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {self.height}">',
            "<defs>",
            *self._gradients,
            "</defs>",
            '<g stroke-linejoin="round" stroke-linecap="round">',
            *self._shapes,
            "</g>",
            "</svg>\n",
        ]
        file.write_text("\n".join(lines))
