#!/usr/bin/env bash
# Remakes the generated pictures, sounds, music and video in assets/: all of them, or the groups named.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need_packages assets
# Debian's own Python, which is the one that sees Debian's packages.
/usr/bin/python3 -B "$root/tools/assets/make.py" "$@"
