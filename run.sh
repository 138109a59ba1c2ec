#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need_packages build
build release boss-clicker boss-clicker-service boss-clicker-playtest
exec "$root/build/release/boss-clicker" "$@"
