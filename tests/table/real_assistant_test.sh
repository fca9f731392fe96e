#!/bin/sh
# The real program in a real X server (Xvfb, no window manager), driven by
# xdotool: a prepared deal is loaded through Jeu > Charger... (the user bids
# first and is strong enough to take with garde, the others pass; with the
# dog he holds fourteen trumps), and the user asks the assistant on his turn
# in the auction, the discard, the handful choice and the play, following its
# advice with OK. Screens are taken while the figure walks and once it rests
# again; a last advice is cut short by a click on a card, which is played at
# once. Exits 77 (skipped) while the game has no Charger... command.
# Usage: real_assistant_test.sh GAME_FOLDER DEAL_FILE SCREENSHOT_FOLDER
set -eu

GAME=$1
DEAL=$2
SHOTS=$3

NAME="real assistant test"
TOOLS="xdotool import convert compare"
. "$(dirname "$0")/real_common.sh"

cp -a "$GAME" "$WORK/game"
rm -f "$WORK/game/stat4.cfg" "$WORK/game/JEU.T"
cp "$DEAL" "$WORK/game/assistant.tr4"
# Settings: no first-run questions (line 14), one second after each trick
# (line 24), the animation on (line 25), the assistant at its slow speed
# (line 27), so that a screen catches it walking.
printf '%s\r\n' Personnage01 Orbel Personnage02 Tessaly Personnage03 Mon_Nom \
    Personnage04 Vandrine Personnage05 Prosbert \
    Tapis_3_vert.jpg Tapis_4_vert.jpg Tapis_5_vert.jpg \
    1 2 2 2 2 4 0 0 0 0 1 2 100 2 >"$WORK/game/BELVORIN.CFG"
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

# The other windows of the program: boxes and dialogs.
others() {
    for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null || true); do
        [ "$w" = "$WID" ] || echo "$w"
    done
}

# Every box: its default button.
boxes() {
    for w in $(others); do
        xdotool windowfocus --sync "$w" 2>/dev/null || xdotool windowfocus "$w" 2>/dev/null || true
        sleep 0.2
        xdotool key Return 2>/dev/null || true
        sleep 0.3
    done
}

# The boxes that come one after the other, until none comes for two seconds.
settle() {
    quiet=0
    while [ $quiet -lt 2 ]; do
        if [ -n "$(others)" ]; then
            boxes
            quiet=0
        else
            quiet=$((quiet + 1))
        fi
        sleep 1
    done
}

# The strip along the bottom of the play area, and the assistant's box at
# rest in its right corner (40 x 50).
STRIP="794x50+0+$((MENU + 490))"
REST="40x50+754+$((MENU + 490))"

# How many pixels differ between two screens in a region.
differ() {
    compare -metric AE -crop "$3" "$SHOTS/$1.png" "$SHOTS/$2.png" null: 2>&1 | sed 's/ .*//' || true
}

# The user clicks the figure, a screen is taken while it walks and another
# once it rests again: it must have left its corner and come back, standing
# as after every advice.
advice() {
    name=$1
    walk=$2
    rest=$3
    shot "$name-before"
    clic 774 515
    sleep "$walk"
    alive "$name advice"
    shot "$name-walk"
    sleep "$rest"
    alive "$name advice"
    shot "$name-advice"
    [ "$(differ "$name-before" "$name-walk" "$REST")" != 0 ] || fail "$name: the figure did not leave its corner"
    [ "$(differ "$name-before" "$name-walk" "$STRIP")" != 0 ] || fail "$name: no figure on the strip"
    [ "$(differ "$name-walk" "$name-advice" "$REST")" != 0 ] || fail "$name: the figure is not back at rest"
    [ "$name" = 1-auction ] || [ "$(differ 1-auction-advice "$name-advice" "$REST")" = 0 ] ||
        fail "$name: the figure does not rest as after the first advice"
}

# The four-player picture; the table comes.
clic $((269 + 32)) $((270 + 60))
sleep 3
alive "player count"

# Jeu > Charger..., then the file's name in the dialog.
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
sleep 0.5
xdotool key alt+j
sleep 0.5
xdotool key c
sleep 1.5
DIALOG=$(others | head -n 1)
if [ -z "$DIALOG" ]; then
    echo "real assistant test: skipped, Jeu > Charger... opens no file dialog yet"
    exit 77
fi
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || xdotool windowfocus "$DIALOG" 2>/dev/null || true
sleep 0.3
# The file name field has the focus and may hold a pattern: replaced.
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/game/assistant.tr4"
xdotool key Return
sleep 2
alive "loading"
[ -z "$(others)" ] || { shot load-failed; fail "the deal was not loaded"; }

# The auction: the user bids first; the figure walks to the advised button
# and raises it. He bids garde (x 357, y 510, 80 x 30); the others pass and
# the dog comes with OK (x 362, y 505, 70 x 30).
advice 1-auction 0.5 6
clic 397 525
sleep 6
alive "auction"
settle
clic 397 520
sleep 2

# The discard: the figure pushes up the engine's six cards; OK applies them.
advice 2-discard 2 10
clic 397 520
sleep 2
alive "discard"

# The start of play: the slam question and its announcement, then the
# handful question (Yes). The figure pushes up the proposed trumps; OK shows
# them, OK again goes on.
settle
advice 3-handful 3 14
clic 397 520
sleep 2
clic 397 520
sleep 3
alive "handful"
settle

# The play: the figure raises the advised card.
advice 4-play 0.5 6

# Asked again, it is cut short by a click on the leftmost card, played at once.
clic 774 515
sleep 0.5
clic 190 430
sleep 1.5
alive "interrupted advice"
shot 5-interrupted
[ "$(differ 4-play-advice 5-interrupted "$REST")" = 0 ] || fail "the interrupted figure is not back at rest"
[ "$(differ 4-play-advice 5-interrupted "300x200+247+$((MENU + 120))")" != 0 ] || fail "no card was played"

for s in 1-auction-walk 2-discard-walk 3-handful-walk 4-play-walk 5-interrupted; do
    spread=$(convert "$SHOTS/$s.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "$s.png is blank"
done

# Quitter through the menu: the deal is in progress, so the game asks first.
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
echo "real assistant test: ok (screens in $SHOTS)"
