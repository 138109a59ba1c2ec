"""Remakes the generated assets: all of them, or the groups named on the command line."""
import sys

import audio
from art import backdrops, bosses, fart_video, icons, logo, theme

GROUPS = {
    "theme": theme,
    "icons": icons,
    "logo": logo,
    "backdrops": backdrops,
    "bosses": bosses,
    "video": fart_video,
    "audio": audio,
}


def main(names):
    if unknown := [name for name in names if name not in GROUPS]:
        sys.exit(f"No such group: {', '.join(unknown)}. The groups are: {', '.join(GROUPS)}.")
    for name in names or GROUPS:
        print(f"Making the {name}", flush=True)
        GROUPS[name].make()


if __name__ == "__main__":
    main(sys.argv[1:])
