#!/bin/sh
# The real program plays a five-player deal in a real X server (Xvfb, no
# window manager), driven by xdotool: the five-player picture, a deal loaded
# through Jeu > Charger... (dealt by seat 2, so the user bids first; he holds
# the trumps from the 13 up, the Excuse and five low hearts, and no king),
# the user's garde sans, the four kings to call, the assistant's advice
# raising one, the king of spades clicked (Orbel, at seat 1, holds it with
# the queen and the knight), then the play: every box answered with its
# default button, OK pressed where the table asks for it, and the user's
# cards clicked from right to left (his lowest first, so that the others win
# tricks too) until one is taken. The partner's reveal is caught as his
# photograph takes its frame; the deal ends when "stat5.cfg" appears.
# Usage: real_five_test.sh GAME_FOLDER SCREENSHOT_FOLDER
set -eu

GAME=$1
SHOTS=$2

NAME="real five-player test"
TOOLS="xdotool import convert compare"
. "$(dirname "$0")/real_common.sh"

# One second after each trick, the animation on.
prepare_game 1 5
rm -f "$WORK/game/stat5.cfg" "$WORK/game"/*.tr5
{
    printf '%s\r\n' 5 2
    # Seats 1 to 5, then the dog.
    for r in 58-60 12-14 21-22 29-31 43-46 61-63 2-5 23-24 32-34 47-49 70-78 57-57 15-19 \
        64-66 6-8 25-26 35-38 50-52 67-69 9-11 27-27 39-42 53-56 28-28 1-1 20-20; do
        seq -f '%g' "${r%-*}" "${r#*-}" | sed 's/$/\r/'
    done
} >"$WORK/game/roi.tr5"
[ "$(wc -l <"$WORK/game/roi.tr5")" -eq 80 ] || fail "the deal file is not 80 lines"
start_game

# Bid buttons along the bottom edge from x 177, 80 x 30, 10 apart: Passe,
# Prise, Garde, Garde sans, Garde contre; OK in the middle of the bottom
# edge. The four kings in a row from x 254, y 210, 74 apart; the called king
# alone in the middle at x 365. Orbel's photograph at seat 1 has his mark
# point at its top right corner (x 198, y 19). Continuer is the first of the
# end-of-deal buttons.
PASSE=$(area 80 28 177 510)
OK=$(area 60 24 367 508)
KINGS=$(area 286 120 254 210)
ABOVE_KINGS=$(area 286 30 254 180)
LEFT_KINGS=$(area 100 120 254 210)
MARK=$(area 19 19 198 19)
CONTINUER=$(area 80 20 118 510)

# The five-player picture (x 461, y 270), then the table ready.
clic $((461 + 32)) $((270 + 60))
wait_screen_changes "the deck after the five-player picture" "$(area 64 120 365 210)" "$WORK/player-count.ppm"
wait_screen_settles "the five-player table ready" "$PLAY"
keep 0-table

# Jeu > Charger..., then the file's name in the dialog.
menu j
xdotool key c
wait_window "Ouvrir"
focus "$FOUND"
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/game/roi.tr5"
xdotool key Return
wait_window_gone "Ouvrir"

bids_shown() {
    grab && light "$PASSE"
}
wait_for "the bid buttons of the loaded deal" bids_shown
wait_screen_settles "the auction at rest" "$PLAY"
keep 1-auction

# Garde sans; the others pass, then the four kings are offered.
START=$(ticks)
clic $((447 + 40)) 525
kings_shown() {
    grab && ! dark "$KINGS" && dark "$PASSE"
}
wait_for "the four kings to call" kings_shown
wait_screen_settles "the king choice at rest" "$PLAY"
keep 2-king-choice
cp "$WORK/now.ppm" "$WORK/kings.ppm"

# The assistant's box: the advised king goes up at once, without a walk.
clic 774 515
wait_screen_changes "the advised king raised" "$ABOVE_KINGS" "$WORK/kings.ppm"
wait_screen_settles "the advice at rest" "$PLAY"
keep 3-king-advice

# The king of spades, the first of the row, raised or not.
clic $((254 + 32)) 270
king_called() {
    grab && dark "$LEFT_KINGS" && light "$OK"
}
wait_for "the king of spades called, alone in the middle, and OK" king_called
wait_screen_settles "the called king at rest" "$PLAY"
keep 4-king-called
cp "$WORK/now.ppm" "$WORK/called.ppm"
clic 397 520

# The play, to the end of the deal. The reveal is the moment Orbel's
# photograph changes; it is kept with the trick on the table.
REVEAL=""
SEEN=""
MOVED=$(ticks)
BEFORE=$(print_of "$WORK/called.ppm" "$MARK")
while [ ! -f "$WORK/game/stat5.cfg" ]; do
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
        if [ -z "$REVEAL" ] && [ "$(print_of "$WORK/now.ppm" "$MARK")" != "$BEFORE" ]; then
            keep 5-reveal
            REVEAL=1
        fi
        if light "$OK" && dark "$PASSE"; then
            clic 397 520
        else
            x=520
            while [ $x -ge 205 ] && [ ! -f "$WORK/game/stat5.cfg" ]; do
                clic $x 430
                x=$((x - 21))
            done
        fi
    fi
    sleep 0.3
done
[ -n "$REVEAL" ] || fail "the partner's photograph never changed: no reveal seen"

deal_over() {
    for w in $(others); do answer "$w"; done
    grab && light "$CONTINUER"
}
wait_for "the end-of-deal buttons" deal_over
wait_screen_settles "the end of the deal at rest" "$PLAY"
[ -z "$(others)" ] || fail "a box stays open at the end of the deal"
keep 6-end-of-deal
wait_file "$WORK/game/stat5.cfg" "the statistics in stat5.cfg"
[ ! -f "$WORK/game/stat4.cfg" ] || fail "a four-player statistics file was written"

for s in 0-table 1-auction 2-king-choice 3-king-advice 4-king-called 5-reveal 6-end-of-deal; do not_blank "$s"; done

quit_by_menu asks
echo "real five-player test: ok (screens in $SHOTS, $(since "$START") s from the bid to the end)"
