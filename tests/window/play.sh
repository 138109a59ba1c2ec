#!/usr/bin/env bash
# play.sh GAME: plays the real game with a real mouse and keyboard. Needs a display with a window manager.
set -euo pipefail

game=$1
data=$(mktemp -d)
trap 'kill -KILL "${pid:-}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 "$data/log" >&2
    exit 1
}

# eventually WHAT COMMAND...
eventually() {
    for _ in {1..300}; do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

logged() { eventually "the log never said '$1'" grep -q -- "$1" "$data/log"; }
stored() { sqlite3 -cmd '.timeout 5000' "$data/preferences.db" "SELECT value FROM preferences WHERE key = '$1'"; }
expect_stored() { [[ $(stored "$1") == "$2" ]] || fail "$1 is '$(stored "$1")', not '$2'"; }

start() {
    : >"$data/log"
    "$game" --data-dir "$data" --network online --log-level info 2>"$data/log" &
    pid=$!
    logged "Silent sign-in status: Success"
    window=$(xdotool search --sync --onlyvisible --name '^Boss Clicker$')
    xdotool windowactivate --sync "$window"
    sleep 1
}

# click X Y: at a point of the canvas, whatever size the window has.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * HEIGHT / 1920)) $((HEIGHT / 2 - $2 * HEIGHT / 1920)) click 1
    sleep 0.6
}

expect_clean_end() {
    wait "$pid" || fail "the game ended with status $?"
    logged "при закрытии приложения"
    if grep -v '^\[info\]' "$data/log"; then
        fail "ordinary play logged more than information"
    fi
}

echo "Claiming the first daily gift, and being killed"
start
click -327 402
logged "Монеты добавлены! Текущее количество: 5"
click 448 622
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
expect_stored Coins 5

echo "Typing a promo code, copying and pasting"
start
click 384 -750
click -150 -44
xdotool type beanx
xdotool key BackSpace s
click 288 -44
logged "Промокод 'BEANS' использован"
click 362 -694
click -150 -44
xdotool key ctrl+v
click 288 -44
logged "Введен неверный промокод: '$(tr a-f A-F <"$data/device-id")'"
click 448 662

echo "Beating the first boss in a resized window"
xdotool windowsize --sync "$window" 1100 700
sleep 1
click 0 -460
logged "Загружена сцена: BossSelection"
click -252 150
logged "Проигрывается музыка для босса 1"
click 0 0
logged "Нанесено урона: 1"
click 390 -800
logged "Победа над боссом 1"

echo "Minimising, coming back and closing the window"
xdotool windowminimize "$window"
logged "при сворачивании приложения"
xdotool windowactivate --sync "$window"
sleep 1
click 206 -574
logged "Текущий разблокированный босс: 2"
xdotool key alt+F4
expect_clean_end
expect_stored Coins 15
expect_stored PlayerStrength 125

for signal in INT TERM HUP; do
    echo "Quitting on SIG$signal"
    start
    kill -"$signal" "$pid"
    expect_clean_end
done
echo "The game plays in a real window"
