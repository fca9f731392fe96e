#!/bin/sh
# The real program in a real X server (Xvfb, no window manager): two options
# menus open, the open dialog, a deal started and saved through the save
# dialog, the overwrite question, then Arrêter and the saved deal loaded
# back. Every screen is kept for a look.
# Usage: real_menus_test.sh GAME_FOLDER SCREENSHOT_FOLDER
set -eu

GAME=$1
SHOTS=$2

NAME="real menus test"
TOOLS="xdotool import convert compare"
. "$(dirname "$0")/real_common.sh"

# The whole screen once it is still: menus and dialogs are windows of their
# own, drawn once shown. A text cursor blinks every half second.
screen() {
    GRAB=root
    wait_screen_settles "the screen still for $1" 1024x768+0+0 0.3
    GRAB=""
    keep "$1"
    not_blank "$1"
}

# The file name typed into the dialog that has the keyboard, then Return.
type_name() {
    xdotool key ctrl+a
    xdotool type --delay 60 "$1"
    xdotool key Return
}

prepare_game 2 5
start_game

# Four players: the table ready.
four_players
shot table-ready

# Options > Animation > Délai après chaque pli, then Options > Tactique >
# Niveau de jeu, by their keys.
menu o a d
screen 1-options-pause-menu
xdotool key Escape
wait_menus 2
xdotool key Escape
wait_menus 1
xdotool key c
wait_menus 2
xdotool key n
wait_menus 3
screen 2-options-level-menu
# A click on the bare table closes the menus.
clic 600 400
wait_no_box "the menus to close after a click on the table"

# Jeu > Charger...: the open dialog, cancelled.
menu j
xdotool key c
wait_window "Ouvrir"
focus "$FOUND"
screen 3-open-dialog
xdotool key Escape
wait_window_gone "Ouvrir"

# A deal: the deck, then Jeu > Enregistrer... during its auction.
deal
menu j
xdotool key e
wait_window "Enregistrer sous"
focus "$FOUND"
screen 4-save-dialog
type_name essai
wait_window_gone "Enregistrer sous"
wait_file "$WORK/game/essai.tr4" "the deal saved as essai.tr4"
[ "$(wc -l <"$WORK/game/essai.tr4")" -eq 80 ] || fail "essai.tr4 does not hold 80 lines"
[ "$(head -n 1 "$WORK/game/essai.tr4" | tr -d '\r')" = 4 ] || fail "essai.tr4 is not a four-player deal"
cp "$WORK/game/essai.tr4" "$SHOTS/essai.tr4"

# The same name again: the question before replacing it; Oui.
menu j
xdotool key e
wait_window "Enregistrer sous"
focus "$FOUND"
DIALOG=$FOUND
type_name essai
# The question bears the dialog's title.
question() {
    QUESTION=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Enregistrer sous$' 2>/dev/null |
        grep -vx "$DIALOG" | head -n 1 || true)
    [ -n "$QUESTION" ]
}
wait_for "the question before replacing essai.tr4" question
focus "$QUESTION"
screen 5-replace-question
xdotool key Return
wait_window_gone "Enregistrer sous"
wait_no_box
alive "after saving"
wait_file "$WORK/game/essai.tr4" "essai.tr4 written again"

# Arrêter, four players again, and the saved deal loaded.
PICTURES_ONLY=$(area 100 100 350 400)
player_count_again() {
    grab && light "$FOUR" && dark "$PICTURES_ONLY"
}
menu j
xdotool key a
wait_for "the player-count screen after Arrêter" player_count_again
wait_screen_settles "the player-count screen at rest" "$PLAY"
four_players
menu j
xdotool key c
wait_window "Ouvrir"
focus "$FOUND"
type_name essai.tr4
wait_window_gone "Ouvrir"
wait_screen_changes "the loaded deal" "$PLAY" "$SHOTS/table-ready.png"
wait_screen_settles "the loaded deal at rest" "$PLAY"
screen 6-loaded-deal
shot loaded
diff=$(compare -metric AE "$SHOTS/table-ready.png" "$SHOTS/loaded.png" null: 2>&1 || true)
[ "${diff%% *}" != 0 ] || fail "the loaded deal shows nothing new"

echo "real menus test: ok (screens in $SHOTS)"
