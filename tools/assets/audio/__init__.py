"""Synthesises the game's sound effects and music. Needs numpy, and oggenc from vorbis-tools."""

from pathlib import Path

from . import farm, inferno, swamp
from .effects import EFFECTS
from .files import write_ogg, write_wav
from .mixer import mix

ASSETS = Path(__file__).resolve().parents[3] / "assets"
SONGS = farm.SONGS + swamp.SONGS + inferno.SONGS


def make():
    for effect in EFFECTS:
        write_wav(ASSETS / "sounds" / f"{effect.__name__}.wav", effect())
    for boss, song in enumerate(SONGS, 1):
        write_ogg(ASSETS / "music" / f"{boss:02}.ogg", mix(song))
