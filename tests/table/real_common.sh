# Sourced by the real-window tests after they set NAME (how failures begin),
# TOOLS (the commands they need) and GAME (the built game folder): reruns the
# test inside Xvfb, then gives it a scratch folder WORK, the program's PID
# (set by the test) killed on exit, fail and alive, and the helpers below
# that start, drive and stop the game (with SHOTS, the screenshot folder).

if [ "${BELVORIX_IN_XVFB:-}" != 1 ]; then
    for tool in xvfb-run xauth $TOOLS; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$NAME: $tool is missing (packages xvfb, xauth, xdotool, imagemagick)" >&2
            exit 1
        fi
    done
    if [ ! -x "$GAME/Belvorin" ]; then
        echo "$NAME: $GAME/Belvorin is not built" >&2
        exit 1
    fi
    BELVORIX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh "$0" "$@"
fi

WORK=$(mktemp -d)
PID=""
cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "$NAME: $*" >&2
    [ -f "$WORK/program.log" ] && cat "$WORK/program.log" >&2
    exit 1
}

alive() {
    kill -0 "$PID" 2>/dev/null || fail "the program stopped ($1)"
}

# Gives the keyboard to a window.
focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1" 2>/dev/null || true
}

# A fresh copy of the game folder in WORK/game (the program and its data
# folder in one), with no kept pack, statistics or deal file, and settings
# with no first-run questions (line 14), the pause after each trick (line 24,
# $1), the animation on (line 25) and the assistant's speed (line 27, $2).
# The screenshot folder is emptied.
prepare_game() {
    cp -a "$GAME" "$WORK/game"
    rm -f "$WORK/game/stat4.cfg" "$WORK/game/JEU.T" "$WORK/game"/*.tr4
    printf '%s\r\n' Personnage01 Orbel Personnage02 Tessaly Personnage03 Mon_Nom \
        Personnage04 Vandrine Personnage05 Prosbert \
        Tapis_3_vert.jpg Tapis_4_vert.jpg Tapis_5_vert.jpg \
        1 2 2 2 2 4 0 0 0 0 "$1" 2 100 "$2" >"$WORK/game/BELVORIN.CFG"
    mkdir -p "$SHOTS"
    rm -f "$SHOTS"/*.png
}

# Starts the prepared game, finds its window (WID) and lets the opening run
# to the player-count screen. The play area (794 x 540) lies between the menu
# bar and the status bar: MENU is its top in the window.
start_game() {
    cd "$WORK"
    QT_QPA_PLATFORM=xcb "$WORK/game/Belvorin" >"$WORK/program.log" 2>&1 &
    PID=$!
    WID=""
    i=0
    while [ -z "$WID" ]; do
        i=$((i + 1))
        [ $i -le 100 ] || fail "no window for process $PID"
        alive "start-up"
        WID=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Belvorix $' 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] || sleep 0.2
    done
    # The opening animation lasts about two and a half seconds.
    sleep 6
    alive "opening"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "$WIDTH" -eq 794 ] || fail "window width $WIDTH, not 794"
    [ "$HEIGHT" -gt 540 ] || fail "window height $HEIGHT leaves no room for the play area"
    MENU=$(( (HEIGHT - 540) / 2 ))
}

# A click at a point of the play area.
clic() {
    xdotool mousemove --window "$WID" "$1" $((MENU + $2)) click 1 2>/dev/null || true
}

# The table window as a picture in the screenshot folder.
shot() {
    import -window "$WID" "$SHOTS/$1.png"
}

# Fails when a picture of the screenshot folder is blank.
not_blank() {
    spread=$(convert "$SHOTS/$1.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "$1.png is blank"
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
        focus "$w"
        sleep 0.2
        xdotool key Return 2>/dev/null || true
        sleep 0.3
    done
}

# Quitter through the menu, with the keyboard (never Esc: it minimises);
# with "asks", the question that a deal begun brings is answered.
quit_by_menu() {
    focus "$WID"
    sleep 0.5
    xdotool key alt+j
    sleep 0.5
    # The window may be gone before the key is released.
    xdotool key q || true
    if [ "${1:-}" = asks ]; then
        sleep 1
        boxes
    fi
    i=0
    while kill -0 "$PID" 2>/dev/null; do
        i=$((i + 1))
        [ $i -le 50 ] || fail "the program did not quit through the menu"
        sleep 0.2
    done
    wait "$PID" || fail "the program exited with an error"
    PID=""
}
