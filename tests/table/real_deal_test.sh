#!/bin/sh
# The real program plays a whole four-player deal in a real X server (Xvfb,
# no window manager), driven by xdotool: the four-player picture, the deck,
# then the user passes, answers every box with its default button, presses
# OK where the table asks for it, and on his turns clicks his cards from left
# to right until one is taken. The deal is re-seeded from the clock, so the
# script does not know what comes: an all-pass deal, a lone petit or a
# handful question are met as they come. It ends when "stat4.cfg" appears.
# Usage: real_deal_test.sh GAME_FOLDER SCREENSHOT_FOLDER
set -eu

GAME=$1
SHOTS=$2

NAME="real deal test"
TOOLS="xdotool import convert compare"
. "$(dirname "$0")/real_common.sh"

# One second after each trick, the animation on.
prepare_game 1 5
start_game

# The four-player picture at (269, 270), 64 x 120; the table comes.
clic $((269 + 32)) $((270 + 60))
sleep 3
alive "player count"

# The deck at (365, 210).
clic 397 270
START=$(date +%s)
sleep 2
alive "deck"
shot 1-auction

# Passe is the first of the five bid buttons along the bottom edge (x 177,
# y 510, 80 x 30); OK stands in the middle of the bottom edge (x 362, y 505,
# 70 x 30); the user's cards lie with their top at y 370, one every 21 pixels
# from x 184 at most.
TRICK=""
while [ ! -f "$WORK/game/stat4.cfg" ]; do
    NOW=$(date +%s)
    [ $((NOW - START)) -le 300 ] || { shot timeout; fail "no deal scored after 300 s"; }
    alive "deal"
    boxes
    clic 217 525
    clic 397 520
    x=190
    while [ $x -le 600 ]; do
        [ -f "$WORK/game/stat4.cfg" ] && break
        clic $x 430
        x=$((x + 21))
    done
    if [ -z "$TRICK" ] && [ $((NOW - START)) -ge 50 ]; then
        shot 2-trick
        TRICK=1
    fi
    sleep 0.3
done

# The result sounds, then the score and the end-of-deal buttons.
sleep 5
alive "end of the deal"
xdotool search --onlyvisible --pid "$PID" >/dev/null 2>&1 || fail "the window is gone"
boxes
shot 3-end-of-deal
[ -n "$TRICK" ] || cp "$SHOTS/3-end-of-deal.png" "$SHOTS/2-trick.png"
[ -s "$WORK/game/stat4.cfg" ] || fail "stat4.cfg is empty"
[ -s "$WORK/game/JEU.T" ] || fail "the kept pack was not written"

for s in 1-auction 2-trick 3-end-of-deal; do not_blank "$s"; done

# Quitter through the menu; the deal is over, so the game asks first.
quit_by_menu asks
echo "real deal test: ok (screens in $SHOTS)"
