#!/bin/sh
# The real program in a real X server (Xvfb, no window manager), driven by
# xdotool: a prepared deal is loaded through Jeu > Charger... (the user bids
# first and is strong enough to take with garde, the others pass; with the
# dog he holds fourteen trumps), and the user asks the assistant on his turn
# in the auction, the discard, the handful choice and the play, following its
# advice with OK. Screens are taken while the figure walks and once it rests
# again, and the time from the click to the rest is printed; a last advice is
# cut short by a click on a card, which is played at once.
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

# The strip along the bottom of the play area; the assistant's box at rest
# in its right corner (40 x 50), and the lane it walks along to its left.
STRIP=$(area 794 50 0 490)
REST=$(area 40 50 754 490)
LANE=$(area 754 50 0 490)
# Passe, the first of the five bid buttons (x 177, y 510, 80 x 30); OK in
# the middle of the bottom edge (x 362, y 505, 70 x 30); the middle of the
# table, where the tricks are played.
PASSE=$(area 80 28 177 510)
OK=$(area 60 24 367 508)
MIDDLE=$(area 300 200 247 120)

differ() {
    [ "$(print_of "$SHOTS/$1.png" "$3")" != "$(print_of "$SHOTS/$2.png" "$3")" ]
}

bids_shown() {
    grab && light "$PASSE"
}

ok_shown() {
    grab && light "$OK" && dark "$PASSE"
}

ok_gone() {
    grab && dark "$OK"
}

# The figure is out of its corner: the corner stays the same between two
# catches while the lane changes.
walking() {
    local corner lane
    grab || return 1
    corner=$(print_of "$WORK/now.ppm" "$REST")
    lane=$(print_of "$WORK/now.ppm" "$LANE")
    if [ "$corner" = "$CORNER" ] && [ "$lane" != "$WALK" ] && [ "$corner" != "$1" ]; then
        return 0
    fi
    CORNER=$corner
    WALK=$lane
    return 1
}

# The first advice ends on the figure at rest; the next ones must end on
# the same picture.
AT_REST=""

# The user clicks the figure; a screen is taken once it has walked out of
# its corner and another once it rests there again: it must have left its
# corner and come back, standing as after every advice.
advice() {
    name=$1
    shot "$name-before"
    start=$(ticks)
    clic 774 515
    CORNER=""
    WALK=""
    wait_for "$name: the figure walking out of its corner" walking "$(print_of "$SHOTS/$name-before.png" "$REST")"
    keep "$name-walk"
    if [ -z "$AT_REST" ]; then
        # The walk has no pause: the strip still for two seconds is the end.
        wait_screen_settles "$name: the figure at rest again" "$STRIP" 2
        rested=$STILL_SINCE
        AT_REST=$(print_of "$WORK/now.ppm" "$REST")
    else
        wait_for "$name: the figure at rest again" same "$REST" "$AT_REST"
        rested=$(ticks)
    fi
    keep "$name-advice"
    d=$((rested - start))
    printf '%s: %s advice, %d.%02d s from the click to the rest\n' "$NAME" "$name" $((d / 100)) $((d % 100))
    differ "$name-before" "$name-walk" "$REST" || fail "$name: the figure did not leave its corner"
    differ "$name-before" "$name-walk" "$STRIP" || fail "$name: no figure on the strip"
    differ "$name-walk" "$name-advice" "$REST" || fail "$name: the figure is not back at rest"
    [ "$name" = 1-auction ] || ! differ 1-auction-advice "$name-advice" "$REST" ||
        fail "$name: the figure does not rest as after the first advice"
}

four_players

# Jeu > Charger..., then the file's name in the dialog.
menu j
xdotool key c
wait_window "Ouvrir"
focus "$FOUND"
# The file name field has the keyboard and may hold a pattern: replaced.
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/game/assistant.tr4"
xdotool key Return
wait_window_gone "Ouvrir"

# The auction: the user bids first; the figure walks to the advised button
# and raises it.
wait_for "the bid buttons of the loaded deal" bids_shown
wait_screen_settles "the loaded deal at rest" "$PLAY"
[ -z "$(others)" ] || fail "a box came with the loaded deal"
advice 1-auction

# He bids garde (x 357, y 510, 80 x 30); the others pass and the dog comes
# with OK, which takes it into his hand.
clic 397 525
wait_for "the dog, after the others passed" ok_shown
wait_screen_settles "the dog shown" "$PLAY"
cp "$WORK/now.ppm" "$WORK/dog.ppm"
clic 397 520
wait_screen_changes "the dog taken into the hand" "$PLAY" "$WORK/dog.ppm"
wait_screen_settles "the hand ready for the discard" "$PLAY"

# The discard: the figure pushes up the engine's six cards; OK applies them.
advice 2-discard
clic 397 520

# The start of play: the slam question (Oui) and its announcement, then the
# handful question (Oui).
for box in Chelem Chelem "Vous avez  14 atouts"; do
    wait_window "$box"
    answer "$FOUND"
done

# The figure pushes up the proposed trumps; OK shows them, OK again goes on.
wait_for "OK for the handful" ok_shown
wait_screen_settles "the handful to choose" "$PLAY"
advice 3-handful
clic 397 520
wait_screen_changes "the handful shown" "$PLAY" "$SHOTS/3-handful-advice.png"
wait_screen_settles "the handful shown, at rest" "$PLAY"
cp "$WORK/now.ppm" "$WORK/handful.ppm"
clic 397 520
wait_screen_changes "the hand back after the handful" "$PLAY" "$WORK/handful.ppm"
wait_for "the play, OK gone" ok_gone
wait_screen_settles "the first trick to lead" "$PLAY"

# The play: the figure raises the advised card.
advice 4-play

# Asked again, it is cut short by a click on the leftmost card, played at
# once: the figure rests again, the card is on the table.
played() {
    same "$REST" "$AT_REST" && [ "$(print_of "$WORK/now.ppm" "$MIDDLE")" != "$BEFORE" ]
}
BEFORE=$(print_of "$SHOTS/4-play-advice.png" "$MIDDLE")
clic 774 515
wait_screen_changes "the figure walking again" "$LANE" "$SHOTS/4-play-advice.png"
clic 190 430
wait_for "the interrupted figure at rest and the card played" played
keep 5-interrupted

for s in 1-auction-walk 2-discard-walk 3-handful-walk 4-play-walk 5-interrupted; do not_blank "$s"; done

# Quitter through the menu: the deal is in progress, so the game asks first.
quit_by_menu asks
echo "real assistant test: ok (screens in $SHOTS)"
