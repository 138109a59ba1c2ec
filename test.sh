#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Any options go to ctest.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need_packages build
build release
run_tests release "$@"
