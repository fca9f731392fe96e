#!/bin/sh
# The real program in a real X server (Xvfb, no window manager): the opening,
# the player-count screen, a click on the four-player picture, the table ready
# for the first deal, then Quitter through the menu with the keyboard.
# Usage: real_window_test.sh GAME_FOLDER SCREENSHOT_FOLDER
set -eu

GAME=$1
SHOTS=$2

NAME="real window test"
TOOLS="xdotool import convert"
. "$(dirname "$0")/real_common.sh"

# A fresh copy of the game folder: the program and its data folder in one.
cp -a "$GAME" "$WORK/game"
# Settings with the first-run flag (line 14) at 1: no first-run questions.
printf '%s\r\n' Personnage01 Orbel Personnage02 Tessaly Personnage03 Mon_Nom \
    Personnage04 Vandrine Personnage05 Prosbert \
    Tapis_3_vert.jpg Tapis_4_vert.jpg Tapis_5_vert.jpg \
    1 2 2 2 2 4 0 0 0 0 2 2 100 5 >"$WORK/game/BELVORIN.CFG"
mkdir -p "$SHOTS"
rm -f "$SHOTS"/*.png

cd "$WORK"
QT_QPA_PLATFORM=xcb "$WORK/game/Belvorin" >"$WORK/program.log" 2>&1 &
PID=$!

# The window, found by its process.
WID=""
i=0
while [ -z "$WID" ]; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "no window for process $PID"
    kill -0 "$PID" 2>/dev/null || { cat "$WORK/program.log" >&2; fail "the program stopped at start-up"; }
    WID=$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] || sleep 0.2
done

# The opening animation lasts about two and a half seconds.
sleep 6
kill -0 "$PID" 2>/dev/null || fail "the program stopped during the opening"
import -window "$WID" "$SHOTS/1-player-count.png"

# Window geometry: the play area (794 x 540) lies between the menu bar and
# the status bar; the four-player picture stands at (269, 270) in it, 64 x 120.
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" -eq 794 ] || fail "window width $WIDTH, not 794"
[ "$HEIGHT" -gt 540 ] || fail "window height $HEIGHT leaves no room for the play area"
MENU=$(( (HEIGHT - 540) / 2 ))
xdotool mousemove --window "$WID" $((269 + 32)) $((MENU + 270 + 60)) click 1

sleep 3
kill -0 "$PID" 2>/dev/null || fail "the program stopped after the player count"
xdotool search --onlyvisible --pid "$PID" >/dev/null 2>&1 || fail "the window is gone"
import -window "$WID" "$SHOTS/2-table-ready.png"

# Both screens show something, and not the same thing.
for shot in 1-player-count 2-table-ready; do
    spread=$(convert "$SHOTS/$shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "$shot.png is blank"
done
diff=$(compare -metric AE "$SHOTS/1-player-count.png" "$SHOTS/2-table-ready.png" null: 2>&1 || true)
[ "${diff%% *}" != 0 ] || fail "the click on the four-player picture changed nothing"

# Quitter through the menu, with the keyboard (never Esc: it minimises).
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
sleep 0.5
xdotool key alt+j
sleep 0.5
# The window may be gone before the key is released.
xdotool key q || true
i=0
while kill -0 "$PID" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 50 ] || fail "the program did not quit through the menu"
    sleep 0.2
done
wait "$PID" || fail "the program exited with an error"
PID=""
echo "real window test: ok (screens in $SHOTS)"
