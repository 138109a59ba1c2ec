"""The props that furnish the backdrops. A prop is a list of layers, and stands on the origin."""
from typing import NamedTuple

from art.cartoon import WHITE, box, darker, lighter, moved, oval, polar, polygon, puffy, spikes
from art.svg import mix

LAMPLIGHT = "#ffe873"
LAVA = "#ff7a1f"
HOT_LAVA = "#ffd84a"


class Layer(NamedTuple):
    path: str
    fill: str = "none"
    stroke: str | None = None
    width: float = 0


def outlined(path, colour, width=5):
    return Layer(path, colour, darker(colour, 0.45), width)


def stroked(path, colour, width):
    return Layer(path, stroke=colour, width=width)


def hazy(prop, air, amount):
    """The prop as seen from afar, through air of the given colour."""
    def fade(colour):
        return colour if colour in (None, "none") else mix(colour, air, amount)

    return [layer._replace(fill=fade(layer.fill), stroke=fade(layer.stroke)) for layer in prop]


def arch(x, y, width, height):
    """A door or a window, standing on x and y."""
    return moved("M-.5 0 L-.5 -.6 C-.5 -1.13 .5 -1.13 .5 -.6 L.5 0Z", x, y, height, stretch=width / height)


def dome(*points):
    """A puffy outline that is left open at the bottom."""
    return puffy(*points, bulge=0.52).rpartition(" C")[0]


def cloud(top=WHITE, belly="#cdeaff"):
    crest = dome((-150, 0), (-128, -52), (-52, -84), (66, -72), (128, -42), (160, 0))
    return [
        Layer(crest + "Z", belly),
        Layer(crest + " Q130 -26 96 -14 Q50 -46 4 -18 Q-40 -6 -70 -28 Q-110 -4 -150 0Z", top),
    ]


def tree(leaves="#4fbf45", fruit="#ff5d52"):
    crown = puffy((-70, -96), (-98, -166), (-48, -232), (44, -236), (98, -168), (72, -96), (0, -84), bulge=0.42)
    light = puffy((-62, -140), (-82, -180), (-42, -226), (30, -230), (58, -176), (4, -142), bulge=0.36)
    apples = (-50, -170), (20, -205), (62, -130), (-8, -122)
    return [
        Layer(oval(6, 2, 70, 13), "#55b548"),
        Layer("M-26 0 Q-12 -40 -16 -100 L16 -100 Q12 -40 28 0 Q0 8 -26 0Z", "#a86a3c"),
        Layer(crown, darker(leaves, 0.14)),
        Layer(light, mix(leaves, "#e2ff6e", 0.35)),
        Layer("".join(oval(x, y, 11) for x, y in apples), fruit),
    ]


def bush(leaves):
    mound = dome((-90, 0), (-76, -40), (-30, -66), (30, -64), (72, -36), (92, 0)) + "Z"
    return [
        Layer(mound, mix(leaves, "#d8ff8a", 0.3)),
        Layer(moved(mound, 6, 2, 0.86), leaves),
    ]


def tuft(colour):
    return [Layer("M-20 0 L-30 -28 L-9 -13 L0 -42 L9 -13 L29 -30 L20 0Z", colour)]


def flower(petals):
    ring = [polar(0, 0, 10, angle) for angle in range(0, 360, 72)]
    return [Layer(puffy(*ring, bulge=1.1), petals), Layer(oval(0, 0, 6.5), "#ffb81f")]


def barn():
    eaves = "M-166 -158 L-108 -276 L0 -332 L108 -276 L166 -158"
    planks = "".join(f"M{x} -4 L{x} {-300 + abs(x) * 0.6}" for x in range(-105, 106, 35))
    return [
        outlined(box(120, -270, 104, 266), "#c4d3e8"),
        Layer(box(190, -268, 32, 262), "#a3b2d6"),
        stroked("M122 -70 L222 -70 M122 -136 L222 -136 M122 -202 L222 -202", "#8795c4", 4),
        outlined("M112 -268 C112 -356 232 -356 232 -268Z", "#4f9de8"),
        outlined("M-150 0 L-150 -170 L-100 -270 L0 -322 L100 -270 L150 -170 L150 0Z", "#f0584c"),
        stroked(planks, "#d9444a", 4),
        Layer(eaves + " L148 -136 L94 -246 L0 -294 L-94 -246 L-148 -136Z", "#c43a4b"),
        stroked(eaves, "#86405e", 28),
        stroked(eaves, "#fff3df", 18),
        Layer(box(-76, -140, 152, 136) + oval(0, -216, 30), "#a8324a", "#fff3df", 11),
        stroked("M-76 -140 L76 -4 M76 -140 L-76 -4 M0 -140 L0 -4 M-28 -216 L28 -216 M0 -244 L0 -188", "#fff3df", 8),
    ]


def windmill():
    def sails(path):
        return "".join(moved(path, 0, -330, angle=angle) for angle in range(28, 360, 90))

    return [
        outlined("M-94 0 L-58 -310 L58 -310 L94 0 Q0 16 -94 0Z", "#fff0cf"),
        Layer("M44 3 L26 -272 L-60 -286 L-57 -308 L56 -308 L91 -2Z", "#ecc9a6"),
        outlined("M-76 -304 Q-60 -384 0 -408 Q60 -384 76 -304 Q0 -288 -76 -304Z", "#f0584c"),
        outlined(arch(-6, 6, 56, 92), "#a86a3c"),
        outlined(arch(-4, -140, 34, 50), "#7fd0ff"),
        Layer(sails("M0 -48 L50 -56 L66 -214 L0 -214Z"), "#fffdf5", "#b07d5a", 5),
        stroked(sails("M0 -96 L54 -96 M0 -136 L58 -136 M0 -176 L62 -176 M26 -52 L33 -214"), "#dbb892", 4),
        stroked(sails("M0 0 L0 -224"), "#96593a", 11),
        outlined(oval(0, -330, 18), "#ffc94a"),
    ]


def fence():
    posts = "".join(moved("M-15 0 L-15 -84 L0 -104 L15 -84 L15 0Z", x, angle=tilt) for x, tilt in ((0, -3), (80, 3)))
    return [Layer(box(0, -72, 160, 16) + box(0, -36, 160, 16), "#e0b98c"), Layer(posts, "#fff3df", "#b98d6c", 4)]


def haystack():
    return [
        Layer(oval(8, 4, 112, 18), "#55b548"),
        outlined("M-90 0 C-96 -80 -50 -140 0 -142 C50 -140 96 -80 90 0 Q0 22 -90 0Z", "#ffd24f"),
        Layer("M20 8 L44 -20 L46 -50 L58 -44 Q54 -100 24 -134 C70 -112 92 -60 87 -2Z", "#f5ab35"),
        stroked("M-50 -84 L-58 -58 M-14 -112 L-18 -88 M14 -76 L17 -50 M-28 -44 L-31 -18 M-64 -28 L-66 -10",
                "#dd9330", 5),
    ]


def sunflower():
    leaf = "M0 -60 Q20 -126 82 -112 Q66 -52 0 -60Z"
    petals = puffy(*(polar(0, -250, 46, angle) for angle in range(0, 360, 30)), bulge=1.5)
    return [
        stroked("M0 0 Q-10 -120 0 -240", "#2f9440", 12),
        Layer(leaf + moved(leaf, -4, -44, stretch=-1), "#2f9e45"),
        outlined(petals, "#ffd92e", 4),
        Layer(oval(0, -250, 39), "#8f5230"),
        Layer(oval(-6, -256, 24), "#b5733a"),
    ]


def pumpkin():
    return [
        Layer("M-8 -72 L-2 -112 L18 -106 L10 -72Z", "#5cc443"),
        Layer("M0 -82 C86 -112 100 14 0 2 C-100 14 -86 -112 0 -82Z", "#f57a1f"),
        Layer(oval(-2, -40, 31, 41), "#ffa53d"),
        Layer(oval(-13, -58, 6, 13, 20), "#ffd08a"),
    ]


def cabbage():
    return [
        Layer(puffy((-46, -4), (-54, -52), (0, -66), (54, -52), (46, -4), bulge=0.3), "#3fa84f"),
        Layer(oval(0, -44, 39, 37), "#b4ec7a"),
        stroked("M-34 -56 Q6 -54 14 -12 M32 -62 Q10 -58 -2 -42", "#6cc455", 5),
    ]


def carrot():
    return [
        Layer("M0 -30 Q-56 -56 -44 -98 Q-20 -88 -12 -66 Q-22 -106 2 -124 Q22 -104 12 -66 Q22 -90 46 -96 "
              "Q54 -54 0 -30Z", "#7fe04f"),
        Layer("M-22 0 C-42 -52 42 -52 22 0Z", "#ff9230"),
    ]


def castle():
    stone, roof = "#6659ab", "#8f45b0"
    towers = (0, -400, 48), (-128, -270, 38), (126, -310, 36)
    spire = "M-1.35 0 Q-.4 -1 -.1 -2.5 L.55 -3 L.35 -2.3 Q.5 -1 1.35 0 Q0 .3 -1.35 0Z"
    merlons = "".join(f" L{x} -170 L{x + 24} -170 L{x + 24} -150 L{x + 40} -150" for x in range(-112, 80, 40))
    windows = [(x, top + 84, 24, 46) for x, top, _ in towers] + [(0, -220, 24, 46), (126, -120, 20, 38)]
    scowl = "M22 -104 L62 -128 Q66 -92 22 -104Z"
    return [
        outlined("".join(moved(f"M-.85 0 L-1 {top / r} L1 {top / r} L.85 0Z", x, 0, r) for x, top, r in towers), stone),
        Layer("".join(box(x + r * 0.3, top, r * 0.55, -top) for x, top, r in towers), darker(stone, 0.35)),
        outlined(f"M-112 0{merlons} L100 -150 L100 0Z", lighter(stone, 0.1)),
        outlined("".join(moved(spire, x, top, r) for x, top, r in towers), roof),
        Layer("".join(arch(*window) for window in windows) + scowl + moved(scowl, -12, stretch=-1), LAMPLIGHT),
        outlined(arch(-6, 0, 76, 80), "#96f57a"),
        stroked("M-26 -70 L-26 -36 M-6 -78 L-6 -44 M14 -70 L14 -36", darker(stone, 0.6), 7),
    ]


def bare_tree(bark):
    wood = (
        "M-130 10 Q-50 -30 -48 -150 C-44 -280 -110 -350 -76 -490 Q-130 -530 -200 -520 Q-250 -540 -256 -600 "
        "Q-224 -552 -180 -560 Q-110 -574 -56 -546 Q-20 -620 -50 -700 Q-90 -750 -70 -820 Q-56 -760 -10 -724 "
        "Q40 -740 60 -800 Q68 -720 8 -672 Q24 -620 10 -560 C80 -610 130 -660 210 -640 C270 -626 300 -690 256 -704 "
        "C330 -716 316 -596 214 -604 C140 -610 90 -540 14 -470 Q4 -410 26 -356 Q90 -360 124 -420 Q126 -330 44 -300 "
        "C76 -180 30 -60 150 12 Q70 18 36 -8 Q10 28 -30 -4 Q-70 22 -130 10Z"
    )
    return [Layer(wood, bark)]


def crooked_tree(bark="#33306e", moss="#2f8f8a"):
    [wood] = bare_tree(bark)
    drape = "M-34 0 Q0 -22 36 -4 L30 56 Q22 76 16 36 L8 104 Q0 124 -6 44 L-16 70 Q-28 80 -34 0Z"
    return [
        Layer(moved(wood.path, 9, -6), mix(bark, "#9af5dc", 0.45)),
        wood,
        Layer("M30 -50 Q56 -190 12 -290 Q32 -180 30 -50Z M-14 -480 Q40 -566 120 -602 Q50 -546 -14 -480Z "
              "M-50 -20 Q-6 -70 -18 -160 Q-22 -80 -50 -20Z", lighter(bark, 0.14)),
        Layer(moved(drape, 178, -626) + moved(drape, -160, -552, 0.9) + moved(drape, 84, -570, 0.7, -8), moss),
        Layer(oval(-8, -226, 26, 38), "#1c1746"),
        Layer(oval(-18, -230, 6, 9) + oval(2, -230, 6, 9), LAMPLIGHT),
    ]


def mushroom(cap):
    return [
        outlined("M-20 0 Q-8 -40 -14 -76 L16 -76 Q14 -40 24 0 Q0 10 -20 0Z", "#e6f5ee", 4),
        outlined("M-68 -74 C-60 -160 60 -160 68 -74 Q0 -46 -68 -74Z", cap, 4),
        Layer(oval(-30, -102, 14, 11, -30) + oval(12, -118, 11, 8) + oval(36, -88, 12, 10), lighter(cap, 0.75)),
    ]


def reeds():
    return [
        Layer("M-26 0 Q-34 -70 -74 -116 Q-20 -84 -6 -20 Q20 -96 76 -126 Q36 -70 26 0Z", "#2b9482"),
        stroked("M-6 0 L-22 -196 M6 0 L26 -160", "#2b9482", 6),
        stroked("M-16 -130 L-20 -174 M19 -104 L24 -140", "#94566e", 19),
    ]


def lily_pad():
    pad = "M0 0 L44 20 C-20 40 -84 14 -66 -8 C-44 -36 80 -30 68 8Z"
    return [Layer(moved(pad, y=8), "#143f63"), Layer(pad, "#46b583", "#70d69a", 3)]


def tombstone():
    return [
        outlined(moved(arch(0, 0, 78, 108), angle=7), "#8189bd"),
        stroked("M9 -82 L4 -32 M-12 -66 L26 -62", "#555a9c", 8),
    ]


def bat():
    wing = "M0 -6 L7 -20 L11 -5 Q34 -34 68 -14 Q48 -10 46 6 Q30 -2 22 14 Q10 8 0 20Z"
    return [Layer(wing + moved(wing, stretch=-1), "#2c2460")]


def volcano(rock="#6b2a68"):
    flow = (
        "M-62 -380 Q0 -398 62 -380 L84 -318 Q76 -290 58 -316 Q44 -330 46 -270 Q66 -200 50 -160 Q26 -146 26 -200 "
        "Q20 -300 -2 -306 Q-16 -304 -20 -262 Q-38 -232 -46 -270 Q-46 -330 -62 -312 Q-92 -280 -82 -320Z"
    )
    smoke = puffy((-24, -390), (-56, -450), (-44, -530), (40, -580), (130, -550), (118, -480), (50, -440), (26, -390))
    return [
        Layer(smoke, mix(rock, "#ff6f9c", 0.55)),
        Layer(puffy((-20, -384), (-36, -440), (10, -486), (52, -440), (24, -384), bulge=0.45), "#ff9a62"),
        Layer("M-350 0 Q-130 -130 -62 -380 L62 -380 Q130 -130 350 0Z", rock),
        Layer("M20 -378 L60 -378 Q130 -130 342 -2 L90 -2 L120 -70 L60 -130Z", darker(rock, 0.3)),
        Layer("M-84 -280 Q-140 -120 -280 -30 L-170 -70 L-150 -30 L-100 -150Z", mix(rock, LAVA, 0.24)),
        Layer(flow, LAVA),
        Layer(oval(0, -378, 52, 11) + "M22 -350 Q44 -290 40 -190 Q26 -280 22 -350Z", HOT_LAVA),
    ]


def crag(rock):
    return [
        Layer("M-90 0 L-66 -120 L-40 -96 L-8 -250 L30 -200 L44 -90 L66 -130 L96 0 Q0 16 -90 0Z", rock),
        Layer("M-90 0 L-66 -120 L-56 -50 L-40 -96 L-8 -250 L-10 -110 L-34 6Z", mix(rock, LAVA, 0.25)),
    ]


def crystals(colour):
    def cluster(shard):
        return moved(shard, -22, 0, 0.66, -32) + moved(shard, 22, 0, 0.76, 28) + shard

    return [
        outlined(cluster("M-16 0 L-27 -110 L0 -152 L27 -110 L16 0Z"), colour, 4),
        Layer(cluster("M-8 -40 L-23 -109 L0 -146 L0 -50Z"), lighter(colour, 0.55)),
    ]


def asteroid():
    return [
        outlined("M-54 -14 L-26 -46 L24 -48 L56 -10 L42 34 L-4 50 L-44 30Z", "#94508f", 4),
        Layer("M54 -10 L41 32 L-4 48 L-42 29 L6 26 L34 6Z", "#d9667c"),
        Layer(oval(-16, -12, 14, 11) + oval(20, -24, 8, 6), "#6b3480"),
    ]


def sun():
    return [Layer(spikes(0, 0, 132, 96, 14), "#ffe680"), Layer(oval(0, 0, 84), "#fff7b8", "#ffd84f", 7)]


def mountain(rock):
    return [
        Layer(polygon([(-340, 0), (-130, -190), (-90, -170), (0, -290), (150, -130), (190, -146), (360, 0)]), rock),
        Layer("M0 -290 L150 -130 L190 -146 L360 0 L70 0 L0 -110 L26 -180Z", darker(rock, 0.1)),
        Layer("M0 -290 L76 -208 L38 -216 L14 -186 L-18 -218 L-68 -199Z", "#f2fbff"),
    ]
