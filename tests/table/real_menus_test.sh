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

# The whole screen: menus and dialogs are windows of their own.
screen() {
    import -window root "$SHOTS/$1.png"
    not_blank "$1"
}

# Waits for a visible window of the program with that exact title, and
# gives it the keyboard.
window_titled() {
    i=0
    found=""
    while [ -z "$found" ]; do
        i=$((i + 1))
        [ $i -le 50 ] || fail "no window titled '$1'"
        found=$(xdotool search --all --onlyvisible --pid "$PID" --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] || sleep 0.2
    done
    focus "$found"
    sleep 0.5
}

# A search can miss a window that is being remapped: gone means absent from
# three searches in a row.
gone_titled() {
    i=0
    absent=0
    while [ $absent -lt 3 ]; do
        i=$((i + 1))
        [ $i -le 100 ] || fail "the window '$1' stays open"
        if xdotool search --all --onlyvisible --pid "$PID" --name "^$1\$" >/dev/null 2>&1; then
            absent=0
        else
            absent=$((absent + 1))
        fi
        sleep 0.2
    done
}

# The file name typed into the dialog that has the keyboard, then Return.
type_name() {
    xdotool key ctrl+a
    sleep 0.2
    xdotool type --delay 60 "$1"
    sleep 0.4
    xdotool key Return
}

# A busy machine may write the file a moment after the dialog has gone.
wait_file() {
    i=0
    while [ ! -s "$1" ]; do
        i=$((i + 1))
        [ $i -le 75 ] || fail "$2 (files there: $(cd "$(dirname "$1")" && ls -- *.tr4 2>/dev/null | tr '\n' ' '))"
        sleep 0.2
    done
    sleep 0.2
}

focus_table() {
    focus "$WID"
    sleep 0.3
}

prepare_game 2 5
start_game

# Four players: the table ready.
clic $((269 + 32)) $((270 + 60))
sleep 3
alive "after the player count"
shot table-ready

# Options > Animation > Délai après chaque pli, then Options > Tactique >
# Niveau de jeu, by their keys.
focus_table
xdotool key alt+o
sleep 0.5
xdotool key a
sleep 0.5
xdotool key d
sleep 0.7
screen 1-options-pause-menu
xdotool key Escape
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool key c
sleep 0.5
xdotool key n
sleep 0.7
screen 2-options-level-menu
# A click on the bare table closes the menus.
clic 600 400
sleep 0.5
alive "with the menus open"

# Jeu > Charger...: the open dialog, cancelled.
focus_table
xdotool key alt+j
sleep 0.5
xdotool key c
window_titled "Ouvrir"
screen 3-open-dialog
xdotool key Escape
gone_titled "Ouvrir"

# A deal: the deck, then Jeu > Enregistrer... during its auction.
clic 397 270
sleep 2
alive "when the deal began"
focus_table
xdotool key alt+j
sleep 0.5
xdotool key e
window_titled "Enregistrer sous"
screen 4-save-dialog
type_name essai
gone_titled "Enregistrer sous"
wait_file "$WORK/game/essai.tr4" "the deal was not saved as essai.tr4"
[ "$(wc -l <"$WORK/game/essai.tr4")" -eq 80 ] || fail "essai.tr4 does not hold 80 lines"
[ "$(head -n 1 "$WORK/game/essai.tr4" | tr -d '\r')" = 4 ] || fail "essai.tr4 is not a four-player deal"
cp "$WORK/game/essai.tr4" "$SHOTS/essai.tr4"

# The same name again: the question before replacing it; Oui.
focus_table
xdotool key alt+j
sleep 0.5
xdotool key e
window_titled "Enregistrer sous"
type_name essai
sleep 1
screen 5-replace-question
xdotool key Return
gone_titled "Enregistrer sous"
alive "after saving"

# Arrêter, four players again, and the saved deal loaded.
focus_table
xdotool key alt+j
sleep 0.5
xdotool key a
sleep 3
clic $((269 + 32)) $((270 + 60))
sleep 3
focus_table
xdotool key alt+j
sleep 0.5
xdotool key c
window_titled "Ouvrir"
type_name essai.tr4
gone_titled "Ouvrir"
sleep 1
alive "after loading"
screen 6-loaded-deal
shot loaded
diff=$(compare -metric AE "$SHOTS/table-ready.png" "$SHOTS/loaded.png" null: 2>&1 || true)
[ "${diff%% *}" != 0 ] || fail "the loaded deal shows nothing new"

echo "real menus test: ok (screens in $SHOTS)"
