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
TOOLS="xdotool import convert"
. "$(dirname "$0")/real_common.sh"

# A fresh copy of the game folder: the program and its data folder in one.
cp -a "$GAME" "$WORK/game"
rm -f "$WORK/game/stat4.cfg" "$WORK/game/JEU.T"
# Settings: no first-run questions (line 14), one second after each trick
# (line 24), the animation on (line 25).
printf '%s\r\n' Personnage01 Orbel Personnage02 Tessaly Personnage03 Mon_Nom \
    Personnage04 Vandrine Personnage05 Prosbert \
    Tapis_3_vert.jpg Tapis_4_vert.jpg Tapis_5_vert.jpg \
    1 2 2 2 2 4 0 0 0 0 1 2 100 5 >"$WORK/game/BELVORIN.CFG"
mkdir -p "$SHOTS"
rm -f "$SHOTS"/*.png

cd "$WORK"
QT_QPA_PLATFORM=xcb "$WORK/game/Belvorin" >"$WORK/program.log" 2>&1 &
PID=$!

WID=""
i=0
while [ -z "$WID" ]; do
    i=$((i + 1))
    [ $i -le 100 ] || fail "no window for process $PID"
    alive "start-up"
    WID=$(xdotool search --onlyvisible --pid "$PID" 2>/dev/null | head -n 1 || true)
    [ -n "$WID" ] || sleep 0.2
done

# The opening, then the player-count screen.
sleep 6
alive "opening"
eval "$(xdotool getwindowgeometry --shell "$WID")"
[ "$WIDTH" -eq 794 ] || fail "window width $WIDTH, not 794"
MENU=$(( (HEIGHT - 540) / 2 ))

# A click at a point of the play area (794 x 540, under the menu bar).
clic() {
    xdotool mousemove --window "$WID" "$1" $((MENU + $2)) click 1 2>/dev/null || true
}

shot() {
    import -window "$WID" "$SHOTS/$1.png"
}

# Every other window of the program is a box: its default button.
boxes() {
    for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null || true); do
        [ "$w" = "$WID" ] && continue
        xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w" 2>/dev/null || true
        sleep 0.2
        xdotool key Return 2>/dev/null || true
        sleep 0.3
    done
}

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

for shot in 1-auction 2-trick 3-end-of-deal; do
    spread=$(convert "$SHOTS/$shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "$shot.png is blank"
done

# Quitter through the menu; the deal is over, so the game asks first.
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
sleep 0.5
xdotool key alt+j
sleep 0.5
xdotool key q || true
sleep 1
boxes
i=0
while kill -0 "$PID" 2>/dev/null; do
    i=$((i + 1))
    [ $i -le 50 ] || fail "the program did not quit through the menu"
    sleep 0.2
done
wait "$PID" || fail "the program exited with an error"
PID=""
echo "real deal test: ok (screens in $SHOTS)"
