#!/usr/bin/env bash
# Measures the game against a bare SDL2 program in a real window, and the leaderboard with a million players.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need_packages build window
build release boss-clicker-bench boss-clicker-leaderboard-bench
on_own_display "$root/build/release/boss-clicker-bench"
"$root/build/release/boss-clicker-leaderboard-bench"
