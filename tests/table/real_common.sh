# Sourced by the real-window tests after they set NAME (how failures begin),
# TOOLS (the commands they need), GAME (the built game folder) and SHOTS (the
# screenshot folder): reruns the test inside Xvfb, then gives it a scratch
# folder WORK, the program's PID killed on exit, fail and alive, the polls
# that wait for a state of the screen, a window, a file or the process, and
# the helpers that start, drive and stop the game.
#
# Nothing here sleeps for a step to end: every wait polls for the state it
# needs, gives up after WAIT seconds (30, or BELVORIX_WAIT) counted on the
# time since boot, and then fails naming what it awaited, with the last
# screen kept in SHOTS/last-screen.png.
#
# With BELVORIX_FAKETIME="YYYY-MM-DD hh:mm:ss" the game alone (not Xvfb nor
# xdotool) runs on a clock that starts at that time, through libfaketime;
# the program's log then begins with a line stamped with the game's time,
# checked against it.

if [ -n "${BELVORIX_FAKETIME:-}" ]; then
    FAKETIME_LIB=""
    for lib in /usr/lib/*/faketime/libfaketimeMT.so.1 /usr/lib/faketime/libfaketimeMT.so.1; do
        [ -f "$lib" ] && FAKETIME_LIB=$lib && break
    done
    if [ -z "$FAKETIME_LIB" ]; then
        echo "$NAME: libfaketime is missing (package faketime)" >&2
        exit 1
    fi
fi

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

WAIT=${BELVORIX_WAIT:-30}
WORK=$(mktemp -d)
# PID: the game while it must be running; STARTED: the game until it ended.
PID=""
STARTED=""
WID=""
cleanup() {
    if [ -n "$STARTED" ] && kill -0 "$STARTED" 2>/dev/null; then kill "$STARTED" 2>/dev/null || true; fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    mkdir -p "$SHOTS"
    if import -window root "$SHOTS/last-screen.png" 2>/dev/null; then
        echo "$NAME: $* (last screen: $SHOTS/last-screen.png)" >&2
    else
        echo "$NAME: $*" >&2
    fi
    [ -f "$WORK/program.log" ] && grep -v '^ALSA lib' "$WORK/program.log" >&2
    exit 1
}

alive() {
    kill -0 "$PID" 2>/dev/null || fail "the program stopped ($1)"
}

# ---- Polls ----

# Centiseconds since boot: a clock that no change of the date moves.
ticks() {
    read -r up _ </proc/uptime
    echo "${up%.*}${up#*.}"
}

# Seconds (1, 1.5) in centiseconds.
centis() {
    awk -v s="$1" 'BEGIN { printf "%d", s * 100 }'
}

# Runs the command given until it succeeds, a tenth of a second apart, for
# WAIT seconds at most; WHAT names the awaited state in the failure. The
# program stopping ends the wait at once. A command polled may itself wait.
wait_for() {
    local what limit
    what=$1
    shift
    limit=$(($(ticks) + WAIT * 100))
    until "$@"; do
        [ -z "$PID" ] || kill -0 "$PID" 2>/dev/null || fail "the program stopped while waiting for $what"
        [ "$(ticks)" -lt "$limit" ] || fail "timed out after $WAIT s waiting for $what"
        sleep 0.1
    done
}

# Seconds since the ticks given, with two decimals.
since() {
    local d
    d=$(($(ticks) - $1))
    printf '%d.%02d' $((d / 100)) $((d % 100))
}

# The table window (or GRAB: root for the whole screen) caught for a poll,
# in WORK/now.ppm (quick to write).
GRAB=""
grab() {
    import -window "${GRAB:-$WID}" "$WORK/now.ppm" 2>/dev/null
}

# The last catch kept in the screenshot folder.
keep() {
    convert "$WORK/now.ppm" "$SHOTS/$1.png"
}

# A region of the play area, W H X Y, as WxH+X+Y in the window.
area() {
    echo "${1}x${2}+${3}+$((MENU + $4))"
}

# A print of a region (WxH+X+Y) of a picture: equal prints, equal pixels.
print_of() {
    convert "$1" -crop "$2" +repage rgb:- 2>/dev/null | cksum
}

# The mean grey (0 to 1) of a region of the last catch.
grey_of() {
    convert "$WORK/now.ppm" -crop "$1" +repage -colorspace Gray -format '%[fx:mean]' info:
}

# A region of the last catch is light (a button, card faces) or dark (the
# bare cloth).
light() {
    awk -v m="$(grey_of "$1")" 'BEGIN { exit !(m > 0.55) }'
}
dark() {
    awk -v m="$(grey_of "$1")" 'BEGIN { exit !(m < 0.45) }'
}

changed() {
    grab && [ "$(print_of "$WORK/now.ppm" "$1")" != "$2" ]
}

# Waits until a region of the window differs from the same region of the
# picture given.
wait_screen_changes() {
    wait_for "$1" changed "$2" "$(print_of "$3" "$2")"
}

# Waits until a region of the window looks as in the picture given.
same() {
    grab && [ "$(print_of "$WORK/now.ppm" "$1")" = "$2" ]
}
wait_screen_shows() {
    wait_for "$1" same "$2" "$(print_of "$3" "$2")"
}

still() {
    local print now
    grab || return 1
    print=$(print_of "$WORK/now.ppm" "$1")
    now=$(ticks)
    if [ "$print" != "$STILL_PRINT" ]; then
        STILL_PRINT=$print
        STILL_SINCE=$now
        return 1
    fi
    [ $((now - STILL_SINCE)) -ge "$2" ]
}

# Waits until a region of the window stays the same for QUIET seconds (1 by
# default): whatever moved there has stopped. QUIET must outlast the game's
# own pauses within the step awaited.
wait_screen_settles() {
    STILL_PRINT=""
    wait_for "$1" still "$2" "$(centis "${3:-1}")"
}

# The other windows of the program: boxes, dialogs and open menus.
others() {
    for w in $(xdotool search --onlyvisible --pid "$PID" 2>/dev/null || true); do
        [ "$w" = "$WID" ] || echo "$w"
    done
}

# The visible window of the program with that exact title.
titled() {
    xdotool search --all --onlyvisible --pid "$PID" --name "^$1\$" 2>/dev/null | head -n 1 || true
}

shown_titled() {
    FOUND=$(titled "$1")
    [ -n "$FOUND" ]
}

# Waits for a window of the program with that exact title: FOUND.
wait_window() {
    wait_for "the window '$1'" shown_titled "$1"
}

# A search can miss a window that is being remapped: gone means that the
# command given finds nothing three times in a row.
absent() {
    if [ -n "$("$@")" ]; then
        ABSENT=0
        return 1
    fi
    ABSENT=$((ABSENT + 1))
    [ "$ABSENT" -ge 3 ]
}

wait_window_gone() {
    ABSENT=0
    wait_for "the window '$1' to close" absent titled "$1"
}

shown_id() {
    others | grep -x "$1" || true
}

# Waits until the program shows nothing but the table.
wait_no_box() {
    ABSENT=0
    wait_for "${1:-every box to close}" absent others
}

windows_open() {
    [ "$(others | wc -l)" -eq "$1" ]
}

# Waits until N menus are open, and nothing else.
wait_menus() {
    wait_for "$1 open menu(s)" windows_open "$1"
}

# The window has the keyboard, or is no longer there to take it.
has_keys() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    [ "$1" = "$WID" ] || [ -n "$(shown_id "$1")" ] || return 0
    xdotool windowfocus "$1" 2>/dev/null || true
    return 1
}

# Gives the keyboard to a window, and waits until it has it.
focus() {
    wait_for "the keyboard on window $1" has_keys "$1"
}

# Opens a menu of the table with alt and its key (j: Jeu, o: Options), then
# the entries of the keys that follow, each waiting for the one before.
menu() {
    local n
    focus "$WID"
    xdotool key "alt+$1"
    shift
    n=1
    wait_menus $n
    for k in "$@"; do
        xdotool key "$k"
        n=$((n + 1))
        wait_menus $n
    done
}

# Answers a box with its default button, and waits for it to go.
answer() {
    focus "$1"
    [ -n "$(shown_id "$1")" ] || return 0
    xdotool key Return
    ABSENT=0
    wait_for "the box $1 to close" absent shown_id "$1"
}

file_there() {
    [ -s "$1" ]
}

# Waits until a file exists, not empty, and stays the same for a moment
# (written whole).
file_still() {
    local print
    [ -s "$1" ] || return 1
    print=$(cksum <"$1")
    if [ "$print" != "$FILE_PRINT" ]; then
        FILE_PRINT=$print
        return 1
    fi
}
wait_file() {
    FILE_PRINT=""
    wait_for "$2" file_still "$1"
}

# Waits for the program to end, and checks that it ended well.
wait_exit() {
    local pid
    pid=$PID
    PID=""
    wait_for "$1" absent_pid "$pid"
    wait "$pid" || fail "the program exited with an error"
    STARTED=""
}
absent_pid() {
    ! kill -0 "$1" 2>/dev/null
}

# ---- The game ----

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

table_window() {
    WID=$(titled "Belvorix ")
    [ -n "$WID" ] || return 1
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    [ "$WIDTH" -eq 794 ] && [ "$HEIGHT" -gt 540 ]
}

player_count_screen() {
    grab && light "$FOUR"
}

# Starts the prepared game, finds its window (WID) and waits for the opening
# to give way to the player-count screen, kept as WORK/player-count.ppm. The
# play area (794 x 540) lies between the menu bar and the status bar: MENU is
# its top in the window, PLAY the whole of it, FOUR the four-player picture.
start_game() {
    cd "$WORK"
    if [ -n "${BELVORIX_FAKETIME:-}" ]; then
        # A test command itself run under faketime shares its clock with its
        # children through FAKETIME_SHARED: the game keeps a clock of its own.
        env -u FAKETIME_SHARED LD_PRELOAD=$FAKETIME_LIB FAKETIME="@$BELVORIX_FAKETIME" \
            QT_LOGGING_RULES="qt.qpa.plugin.debug=true" \
            QT_MESSAGE_PATTERN="%{time yyyy-MM-dd hh:mm:ss} %{message}" \
            QT_QPA_PLATFORM=xcb "$WORK/game/Belvorin" >"$WORK/program.log" 2>&1 &
    else
        QT_QPA_PLATFORM=xcb "$WORK/game/Belvorin" >"$WORK/program.log" 2>&1 &
    fi
    PID=$!
    STARTED=$PID
    wait_for "the table window, 794 pixels wide, with room for the play area" table_window
    MENU=$(((HEIGHT - 540) / 2))
    PLAY=$(area 794 540 0 0)
    FOUR=$(area 64 120 269 270)
    [ -z "${BELVORIX_FAKETIME:-}" ] || game_clock
    wait_for "the four-player picture after the opening" player_count_screen
    wait_screen_settles "the player-count screen at rest" "$PLAY"
    cp "$WORK/now.ppm" "$WORK/player-count.ppm"
}

# The game, not the test, runs on the fake clock: its first message, written
# as it starts, is stamped with the time given, or at most a minute later.
game_clock() {
    local stamp late
    stamp=$(grep -m 1 '^[0-9]\{4\}-[0-9][0-9]-[0-9][0-9] [0-9:]\{8\} ' "$WORK/program.log" | cut -c 1-19 || true)
    [ -n "$stamp" ] || fail "the game wrote no stamped message"
    late=$(($(date -d "$stamp" +%s) - $(date -d "$BELVORIX_FAKETIME" +%s)))
    [ "$late" -ge 0 ] && [ "$late" -le 60 ] ||
        fail "the game's clock read $stamp at its start, not $BELVORIX_FAKETIME"
    echo "$NAME: the game's clock read $stamp at its start (the test's: $(date '+%Y-%m-%d %H:%M:%S'))"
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

hand_dealt() {
    for w in $(others); do answer "$w"; done
    grab && light "$HAND"
}

# The deck at (365, 210), clicked; the user's cards dealt, with their top at
# y 370, one every 21 pixels from x 184 at most. A lone petit cancels the
# deal with a box, and the next dealer deals at once.
deal() {
    HAND=$(area 420 118 184 372)
    clic 397 270
    wait_for "the user's hand dealt" hand_dealt
}

# The four-player picture, then the table ready for the first deal: the
# deck in the middle, and nothing moving.
four_players() {
    clic $((269 + 32)) $((270 + 60))
    wait_screen_changes "the deck after the four-player picture" "$(area 64 120 365 210)" "$WORK/player-count.ppm"
    wait_screen_settles "the table ready for the first deal" "$PLAY"
}

# The question before quitting, titled as the menus (QUESTION).
quit_question() {
    QUESTION=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Belvorix$' 2>/dev/null |
        grep -vxF "$MENUS" | head -n 1 || true)
    [ -n "$QUESTION" ]
}

# Quitter through the menu, with the keyboard (never Esc: it minimises);
# with "asks", the question that a deal begun brings is answered.
quit_by_menu() {
    menu j
    MENUS=$(others)
    # The window may be gone before the key is released.
    xdotool key q || true
    if [ "${1:-}" = asks ]; then
        wait_for "the question before quitting" quit_question
        focus "$QUESTION"
        xdotool key Return || true
    fi
    wait_exit "the program to quit through the menu"
}
