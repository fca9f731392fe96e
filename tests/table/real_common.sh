# Sourced by the real-window tests after they set NAME (how failures begin),
# TOOLS (the commands they need) and GAME (the built game folder): reruns the
# test inside Xvfb, then gives it a scratch folder WORK, the program's PID
# (set by the test) killed on exit, fail and alive.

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
