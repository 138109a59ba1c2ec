"""The bosses' pictures, numbered in the order the player meets them."""
from . import castle, farm, inferno, swamp
from .figure import Figure

# Each world's bosses, and the colour of the light behind them.
WORLDS = (
    (farm.BOSSES, "#fff3b8"),
    (swamp.BOSSES + castle.BOSSES, "#9dffee"),
    (inferno.BOSSES, "#ffb86b"),
)


def make():
    """Writes assets/pictures/bosses/01.svg and onwards."""
    cast = [(draw, rim) for bosses, rim in WORLDS for draw in bosses]
    for number, (draw, rim) in enumerate(cast, 1):
        figure = Figure(rim)
        draw(figure)
        figure.save(f"bosses/{number:02}")
