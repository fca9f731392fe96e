#!/bin/sh
# Each dialog window over the table in a real X server (Xvfb), saved as a
# picture: the score sheet, the statistics, the card back and table cloth
# choosers and the About box.
# Usage: real_dialogs_test.sh TEST_PROGRAM GAME_FOLDER SCREENSHOT_FOLDER
set -eu

PROGRAM=$1
GAME=$2
SHOTS=$3

fail() {
    echo "real dialogs test: $*" >&2
    exit 1
}

if [ "${BELVORIX_IN_XVFB:-}" != 1 ]; then
    for tool in xvfb-run xauth convert; do
        command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (packages xvfb, xauth, imagemagick)"
    done
    [ -x "$PROGRAM" ] || fail "$PROGRAM is not built"
    [ -d "$GAME/Ambiance" ] || fail "$GAME holds no game data"
    BELVORIX_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" sh "$0" "$@"
fi

mkdir -p "$SHOTS"
rm -f "$SHOTS"/*.png
BELVORIX_DIALOG_SCREENS=$SHOTS BELVORIX_GAME_DIR=$GAME QT_QPA_PLATFORM=xcb "$PROGRAM" screenshots ||
    fail "the test program failed"

for shot in FormScore FormStat FormDOS FormTapis frmAbout; do
    [ -s "$SHOTS/$shot.png" ] || fail "no $shot.png"
    spread=$(convert "$SHOTS/$shot.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "$shot.png is blank"
done
echo "real dialogs test: ok (screens in $SHOTS)"
