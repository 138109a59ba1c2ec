"""The fart attack's cloud: two seconds of animated WebP with alpha."""
import cmath
import math
import random
from typing import NamedTuple

from PIL import Image, ImageChops, ImageDraw

from art.svg import ASSETS, INK, mix

SIZE = 480
FRAMES = 48
FRAME_RATE = 24
OVERSAMPLING = 3

# Points are complex numbers, x + yj, and time runs from 0 to 1.
NOZZLE = 240 + 452j
GREENS = "#94d92e", "#a4e032", "#b6e83a"
DEEP_GREEN = "#47962f"
PALE_GREEN = "#f2ffa6"

# Where the puffs come to rest, from back to front: x, y and radius.
BILLOWS = (
    (172, 140, 58), (252, 122, 62), (326, 150, 56), (104, 200, 58), (378, 216, 56), (90, 282, 48), (388, 290, 46),
    (240, 420, 26), (208, 384, 36), (274, 380, 38), (148, 332, 54), (330, 332, 54), (196, 208, 66), (298, 222, 68),
    (240, 330, 56), (156, 268, 52), (250, 270, 58),
)
STRAYS = (52, 130, 15), (428, 138, 17), (62, 372, 18), (416, 376, 15), (130, 420, 12), (352, 424, 13)
STINK_LINES = 104 + 140j, 172 + 106j, 240 + 96j, 310 + 108j, 380 + 146j


class Puff(NamedTuple):
    home: complex
    radius: float
    birth: float
    death: float
    phase: float
    colour: str
    swirls: bool


def progress(time, start, end):
    return min(1, max(0, (time - start) / (end - start)))


def ease_out(amount):
    return 1 - (1 - amount) ** 3


def puffs():
    """The far puffs leave first and the low ones die first, so the cloud bursts upwards and then lifts off."""
    dice = random.Random(7)
    return [
        Puff(
            home=complex(x, y),
            radius=radius,
            birth=(y - 120) / 300 * 0.1 + dice.uniform(-0.01, 0.01),
            death=1.07 - y / SIZE * 0.26 + dice.uniform(-0.04, 0.04),
            phase=dice.uniform(0, math.tau),
            colour=GREENS[index % len(GREENS)],
            swirls=radius > 40 and index % 2 == 0,
        )
        for index, (x, y, radius) in enumerate(STRAYS + BILLOWS)
    ]


def pose(puff, time):
    """A puff's centre, radius and turn. It rolls outwards from the middle of the cloud."""
    age = progress(time, puff.birth, puff.birth + 0.36)
    wobble = cmath.rect(5, puff.phase + time * 9)
    centre = NOZZLE + (puff.home - NOZZLE + wobble) * ease_out(age) - 30j * time**2
    swell = ease_out(age) ** 0.8 * (1 + 0.06 * math.sin(puff.phase + time * 15))
    decay = 1 - progress(time, puff.death - 0.36, puff.death) ** 2
    turn = puff.phase + math.copysign(3.4, puff.home.real - NOZZLE.real) * time
    return centre, puff.radius * swell * decay, turn


def disc(pen, centre, radius, colour):
    x, y, reach = centre.real * OVERSAMPLING, centre.imag * OVERSAMPLING, radius * OVERSAMPLING
    pen.ellipse((x - reach, y - reach, x + reach, y + reach), colour)


def lumpy_disc(pen, centre, radius, turn, colour, margin=0):
    disc(pen, centre, radius * 0.8 + margin, colour)
    for lobe in range(6):
        size = 0.5 + 0.06 * math.sin(lobe * 2.4)
        disc(pen, centre + cmath.rect(radius * 0.58, turn + lobe * math.tau / 6), radius * size + margin, colour)


def brush_stroke(pen, curve, width, colour, margin=0):
    """A line along curve(0) to curve(1) that tapers at both ends."""
    for step in range(121):
        along = step / 120
        disc(pen, curve(along), width / 2 * (0.3 + 0.7 * math.sin(math.pi * along)) + margin, colour)


def outlined_stroke(pen, curve, width):
    if width > 1:
        brush_stroke(pen, curve, width, INK, min(3, width / 2))
        brush_stroke(pen, curve, width, GREENS[-1])


def lumpy_mask(size, centre, radius, turn):
    mask = Image.new("1", size)
    lumpy_disc(ImageDraw.Draw(mask), centre, radius, turn, 1)
    return mask


def draw_puff(image, colour, centre, radius, turn):
    pen = ImageDraw.Draw(image)
    lumpy_disc(pen, centre, radius, turn, mix(colour, DEEP_GREEN, 0.62))
    body = lumpy_mask(image.size, centre, radius, turn)
    for shift, scale, tint in (0.2, 1, 0), (0.52, 0.66, 0.5):
        light = lumpy_mask(image.size, centre - radius * shift * (0.6 + 1j), radius * scale, turn)
        image.paste(mix(colour, PALE_GREEN, tint), mask=ImageChops.logical_and(body, light))


def draw_swirl(pen, centre, radius, turn):
    def spiral(along):
        return centre + cmath.rect(radius * (0.06 + 0.46 * along), turn * 2 + along * 9)

    brush_stroke(pen, spiral, radius * 0.12, DEEP_GREEN)


def draw_blast(pen, time):
    """The streaks that fly out of the nozzle at the very start."""
    flight = progress(time, -0.02, 0.2)
    for angle in -1.3, -0.95, -0.55, 0.55, 0.95, 1.3:
        heading = cmath.rect(1, angle - math.pi / 2)
        width = 12 * math.sin(math.pi * flight)
        outlined_stroke(pen, lambda t: NOZZLE + heading * ease_out(flight) * (130 + 80 * t), width)


def draw_stink_line(pen, foot, time):
    life = progress(time, 0.2, 1)

    def wiggle(along):
        return foot + 9 * math.sin(along * 9 - time * 22 + foot.real) - 1j * (along * 62 + life * 22)

    outlined_stroke(pen, wiggle, 11 * math.sin(math.pi * life) ** 0.5)


def draw_cloud(image, time):
    pen = ImageDraw.Draw(image)
    poses = ((puff, *pose(puff, time)) for puff in puffs())
    visible = [(puff, centre, radius, turn) for puff, centre, radius, turn in poses if radius > 1.5]
    for _, centre, radius, turn in visible:
        lumpy_disc(pen, centre, radius, turn, INK, min(7, radius / 3))
    for puff, centre, radius, turn in visible:
        draw_puff(image, puff.colour, centre, radius, turn)
        if puff.swirls:
            draw_swirl(pen, centre, radius, turn)


def frame(time):
    image = Image.new("RGBA", (SIZE * OVERSAMPLING, SIZE * OVERSAMPLING))
    pen = ImageDraw.Draw(image)
    draw_blast(pen, time)
    draw_cloud(image, time)
    for foot in STINK_LINES:
        draw_stink_line(pen, foot, time)
    image = image.resize((SIZE, SIZE), Image.Resampling.BOX)
    opacity = 1 - progress(time, 0.66, 1) ** 2
    # Six levels of alpha are enough for a smooth edge, and they pack much smaller.
    image.putalpha(image.getchannel("A").point(lambda alpha: round(round(alpha / 51) * 51 * opacity)))
    return image


def make():
    first, *rest = (frame((index + 1) / FRAMES) for index in range(FRAMES))
    file = ASSETS / "video" / "fart.webp"
    file.parent.mkdir(parents=True, exist_ok=True)
    # Key frames only: each frame stands alone, so no lossy leftovers of one show in the next.
    encoding = {"kmax": 1, "quality": 65, "method": 4}
    first.save(file, save_all=True, append_images=rest, duration=round(1000 / FRAME_RATE), loop=1, **encoding)
