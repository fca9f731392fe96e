#!/bin/sh
# The real program plays a whole deal in a real X server (Xvfb, no window
# manager), driven by xdotool: the player-count picture, the deck,
# then the user passes, answers every box with its default button, presses
# OK where the table asks for it, and on his turns clicks his cards from left
# to right until one is taken. The deal is re-seeded from the clock, so the
# script does not know what comes: an all-pass deal, a lone petit or a
# handful question are met as they come. It ends when the count's
# statistics file appears; it fails when the table stays the same for WAIT
# seconds.
# Usage: real_deal_test.sh GAME_FOLDER SCREENSHOT_FOLDER [PLAYERS, 4 by default]
set -eu

GAME=$1
SHOTS=$2
COUNT=${3:-4}

NAME="real deal test"
TOOLS="xdotool import convert compare"
. "$(dirname "$0")/real_common.sh"

# One second after each trick, the animation on.
prepare_game 1 5
start_game
case $COUNT in
3)
    # The three-player picture stands above the other two.
    clic $((365 + 32)) $((90 + 60))
    wait_screen_changes "the deck after the three-player picture" "$(area 64 120 365 210)" "$WORK/player-count.ppm"
    wait_screen_settles "the table ready for the first deal" "$PLAY"
    ;;
*) four_players ;;
esac
STATS="$WORK/game/stat$COUNT.cfg"
# The user's cards lie one every 21 pixels from the left end of his row:
# 24 cards from x 120 with three players, 18 from x 184 with four.
if [ "$COUNT" -eq 3 ]; then FIRST=126; LAST=680; else FIRST=190; LAST=600; fi

# The tricks are played in the middle of the table; Continuer is the first
# of the end-of-deal buttons (x 110, y 505, 98 x 30).
MIDDLE=$(area 300 200 247 120)
CONTINUER=$(area 80 20 118 510)

# The deck; the auction once the hand is dealt.
START=$(ticks)
deal
wait_screen_settles "the auction at rest" "$PLAY" 2
keep 1-auction

# Passe is the first of the five bid buttons along the bottom edge (x 177,
# y 510, 80 x 30); OK stands in the middle of the bottom edge (x 362, y 505,
# 70 x 30), where Garde stands in the auction: it is clicked only when the
# bid buttons are gone.
PASSE=$(area 80 28 177 510)
OK=$(area 60 24 367 508)
TRICK=""
SEEN=""
MOVED=$(ticks)
while [ ! -f "$STATS" ]; do
    [ "$(ticks)" -lt $((START + 36000)) ] || fail "no deal scored after 360 s"
    alive "deal"
    for w in $(others); do answer "$w"; done
    if grab; then
        now=$(print_of "$WORK/now.ppm" "$PLAY")
        if [ "$now" != "$SEEN" ]; then
            SEEN=$now
            MOVED=$(ticks)
        fi
        [ "$(ticks)" -lt $((MOVED + WAIT * 100)) ] || fail "the table stayed the same for $WAIT s during the deal"
        # A trick on the table, once the play has begun.
        if [ -z "$TRICK" ] && [ "$(ticks)" -ge $((START + 3000)) ] && ! dark "$MIDDLE"; then
            keep 2-trick
            TRICK=1
        fi
        if light "$PASSE"; then
            clic 217 525
        elif light "$OK"; then
            clic 397 520
        else
            x=$FIRST
            while [ $x -le $LAST ] && [ ! -f "$STATS" ]; do
                clic $x 430
                x=$((x + 21))
            done
        fi
    fi
    sleep 0.3
done

# The result sounds, then the score and the end-of-deal buttons; any box
# on the way gets its default answer.
deal_over() {
    for w in $(others); do answer "$w"; done
    grab && light "$CONTINUER"
}
wait_for "the end-of-deal buttons" deal_over
wait_screen_settles "the end of the deal at rest" "$PLAY"
[ -z "$(others)" ] || fail "a box stays open at the end of the deal"
keep 3-end-of-deal
[ -n "$TRICK" ] || cp "$SHOTS/3-end-of-deal.png" "$SHOTS/2-trick.png"
wait_file "$STATS" "the statistics in stat$COUNT.cfg"
for other in 3 4 5; do
    [ "$other" -eq "$COUNT" ] || [ ! -f "$WORK/game/stat$other.cfg" ] || fail "stat$other.cfg written in a $COUNT-player deal"
done
wait_file "$WORK/game/JEU.T" "the kept pack in JEU.T"

for s in 1-auction 2-trick 3-end-of-deal; do not_blank "$s"; done

# Quitter through the menu; the deal is over, so the game asks first.
quit_by_menu asks
echo "real deal test: ok (screens in $SHOTS, $(since "$START") s from the deck to the end)"
