# shellcheck shell=bash
# The set-up that all of the project's commands share. Source it; it leaves the working directory alone.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need_packages PURPOSE...: installs whichever of the packages that packages.txt lists for them are missing.
need_packages() {
    local purpose package wanted=() missing=() admin=()
    for purpose in "$@"; do
        # shellcheck disable=SC2207
        wanted+=($(sed -n "s/^$purpose  *//p" "$root/packages.txt"))
    done
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. The equivalents of these are needed: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}" >&2
    ((EUID == 0)) || admin=(sudo)
    # A source that cannot be updated need not be one that these packages come from.
    "${admin[@]}" apt-get update -qq >&2 || true
    if ! "${admin[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2; then
        echo "They could not be installed. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET [TARGET...]: builds into build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    (cd "$root" && ctest --parallel "$(nproc)" --preset "$@")
}

# on_own_display COMMAND...: runs the command on an X display of its own, with a window manager and no sound card.
on_own_display() {
    # shellcheck disable=SC2016
    env -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args '-screen 0 1920x1200x24 -noreset' \
        bash -c 'openbox --sm-disable &>/dev/null &
                 for _ in {1..100}; do xdotool get_num_desktops &>/dev/null && break; sleep 0.1; done
                 "$@"' - "$@"
}
