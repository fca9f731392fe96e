#!/bin/sh
# Takes the 78 French tarot faces (CaJ-TaroTv1-*.png, public domain) out of
# Debian's texlive-games package without installing it and its TeX
# dependencies, into .cache/jeuxcartes/ of the repository. Does nothing when
# the cache already holds all 78 faces.
set -eu

cd "$(dirname "$0")/.."
CACHE=.cache/jeuxcartes

faces() {
    for s in P C T K; do
        for r in A 2 3 4 5 6 7 8 9 10 V C D R; do
            echo "CaJ-TaroTv1-$r$s.png"
        done
    done
    echo "CaJ-TaroTv1-Exc.png"
    t=1
    while [ $t -le 21 ]; do
        echo "CaJ-TaroTv1-${t}AT.png"
        t=$((t + 1))
    done
}

missing() {
    for f in $(faces); do
        [ -s "$CACHE/$f" ] || echo "$f"
    done
}

if [ -z "$(missing)" ]; then
    exit 0
fi

echo "Card faces: taking the tarot deck out of Debian's texlive-games package"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
mkdir -p "$CACHE"
WORK=$(mktemp -d "$CACHE/pkg.XXXXXX")
chmod a+rwx "$WORK" # apt-get download writes as its own user
trap 'rm -rf "$WORK"' EXIT

# apt-get download needs the package lists; a fresh machine may not have them.
if ! (cd "$WORK" && apt-get download texlive-games); then
    $SUDO apt-get update
    (cd "$WORK" && apt-get download texlive-games)
fi
dpkg-deb -x "$WORK"/texlive-games_*.deb "$WORK/root"

SRC=$(find "$WORK/root" -type d -name jeuxcartes -path '*tex/latex*' | head -n 1)
DOC=$(find "$WORK/root" -type f -name README.md -path '*jeuxcartes*' | head -n 1)
if [ -n "$SRC" ]; then
    cp "$SRC"/CaJ-TaroTv1-*.png "$CACHE"/
fi
if [ -n "$DOC" ]; then
    cp "$DOC" "$CACHE/README.md"
fi

lost=$(missing)
if [ -n "$lost" ]; then
    echo "Card faces: texlive-games does not hold every face of the tarot deck; missing from $CACHE:" >&2
    echo "$lost" | sed 's/^/  /' >&2
    exit 1
fi
echo "Card faces: all 78 in $CACHE"
