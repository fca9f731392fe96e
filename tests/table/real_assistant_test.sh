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

# One second after each trick, the animation on, the assistant at its slow
# speed, so that a screen catches it walking.
prepare_game 1 2
cp "$DEAL" "$WORK/game/assistant.tr4"
start_game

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
focus "$WID"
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
focus "$DIALOG"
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

for s in 1-auction-walk 2-discard-walk 3-handful-walk 4-play-walk 5-interrupted; do not_blank "$s"; done

# Quitter through the menu: the deal is in progress, so the game asks first.
quit_by_menu asks
echo "real assistant test: ok (screens in $SHOTS)"
