#!/usr/bin/env bash
# Remakes the README's pictures in docs/screenshots by playing the game.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need_packages build window
build release boss-clicker-playtest

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
sqlite3 "$data/preferences.db" "
    CREATE TABLE preferences(key TEXT PRIMARY KEY, value);
    INSERT INTO preferences VALUES ('UnlockedBosses', 20), ('PlayerStrength', 4861250), ('PlayerEnergy', 64),
        ('Coins', 120), ('FartAttackCount', 3), ('SelectedLanguage', 0)"

mkdir -p "$root/docs/screenshots"
cd "$root/docs/screenshots"
"$root/build/release/boss-clicker-playtest" --data-dir "$data" --network online --locale en_US - <<'SCRIPT'
tap DayButton0
tap DayButton1
tap DayButton2
tap DailyPanel/CloseButton
screenshot menu.png

tap PlayButton
tap CategoryButton2
screenshot bosses.png

tap "BossPanel (17)"
wait 4
tap FartButton
wait 6
tap BossTapTarget
wait 0.3
tap BossTapTarget
wait 0.1
screenshot battle.png

tap ExitButton
tap BackButton
tap SettingsButton
tap RussianButton
tap SettingsPanel/CloseButton
tap ShopButton
wait 0.5
screenshot shop.png
SCRIPT
