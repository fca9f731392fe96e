#!/bin/sh
# The real program in a real X server (Xvfb, no window manager): the opening,
# the player-count screen, a click on the four-player picture, the table ready
# for the first deal, then Quitter through the menu with the keyboard.
# Usage: real_window_test.sh GAME_FOLDER SCREENSHOT_FOLDER
set -eu

GAME=$1
SHOTS=$2

NAME="real window test"
TOOLS="xdotool import convert compare"
. "$(dirname "$0")/real_common.sh"

prepare_game 2 5
start_game
shot 1-player-count

four_players
shot 2-table-ready

# Both screens show something, and not the same thing.
not_blank 1-player-count
not_blank 2-table-ready
diff=$(compare -metric AE "$SHOTS/1-player-count.png" "$SHOTS/2-table-ready.png" null: 2>&1 || true)
[ "${diff%% *}" != 0 ] || fail "the click on the four-player picture changed nothing"

quit_by_menu
echo "real window test: ok (screens in $SHOTS)"
