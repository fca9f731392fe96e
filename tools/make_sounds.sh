#!/bin/sh
# make_sounds.sh SONS_DIR
# Synthesises the game's sounds with sox (cards, tricks, selection, refusal,
# the opening jingle, the drum roll and the six result sounds, the assistant)
# and has espeak-ng name the four kings. 22050 Hz, mono, 16 bits.
set -eu

OUT=$1
mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

FMT="-r 22050 -c 1 -b 16"
# -R: the same noise on every run, so the files are the same on every build.
syn() { # file, synth arguments and effects...
    f=$1
    shift
    sox -R -n $FMT "$f" "$@"
}
finish() { # temporary file, final name
    sox -R "$1" $FMT "$OUT/$2" gain -n -3
}

# A card laid on the cloth: a short papery snap with a soft thump.
syn "$TMP/snap.wav" synth 0.09 pinknoise highpass 700 lowpass 7000 fade l 0.001 0.09 0.085
syn "$TMP/thump.wav" synth 0.07 sine 150-90 fade l 0 0.07 0.065 vol 0.5
sox -R -m "$TMP/snap.wav" "$TMP/thump.wav" "$TMP/carte.wav"
finish "$TMP/carte.wav" carte.wav

# The petit: the same snap and a little bell.
syn "$TMP/ting.wav" synth 0.45 sine 1760 sine 2637 remix - fade l 0.002 0.45 0.43 vol 0.35
sox -R -m "$TMP/carte.wav" "$TMP/ting.wav" "$TMP/petit.wav"
finish "$TMP/petit.wav" petit.wav

# A trump: a harder slap.
syn "$TMP/slap.wav" synth 0.12 whitenoise lowpass 3500 highpass 300 fade l 0.001 0.12 0.11
syn "$TMP/boom.wav" synth 0.14 sine 120-60 fade l 0 0.14 0.13
sox -R -m "$TMP/slap.wav" "$TMP/boom.wav" "$TMP/coupe.wav"
finish "$TMP/coupe.wav" coupe.wav

# A trick gathered: a swish of cards.
syn "$TMP/swish.wav" synth 0.32 pinknoise bandpass 2200 1.2q fade h 0.12 0.32 0.18 \
    tremolo 38 25
finish "$TMP/swish.wav" RAMASSE.WAV

# A card selected or put back: a light tick.
syn "$TMP/move.wav" synth 0.05 pluck E6 fade l 0 0.05 0.045
finish "$TMP/move.wav" move.wav

# Refused: two low dull notes going down.
syn "$TMP/e1.wav" synth 0.11 square 220 lowpass 1200 fade 0.005 0.11 0.03
syn "$TMP/e2.wav" synth 0.17 square 165 lowpass 1000 fade 0.005 0.17 0.08
sox -R "$TMP/e1.wav" "$TMP/e2.wav" "$TMP/erreur.wav" vol 0.6
finish "$TMP/erreur.wav" erreur.wav

# The assistant: a cheerful chirp when it arrives, a little hop when it pushes.
syn "$TMP/c1.wav" synth 0.09 sine 700-1400 fade 0.005 0.09 0.02
syn "$TMP/c2.wav" synth 0.12 sine 1000-1900 fade 0.005 0.12 0.05
sox -R "$TMP/c1.wav" "$TMP/c2.wav" "$TMP/active.wav"
finish "$TMP/active.wav" TivrakActive.wav
syn "$TMP/hop.wav" synth 0.12 sine 320-820 fade 0.003 0.12 0.04 tremolo 30 40
finish "$TMP/hop.wav" TivrakPousse.wav

# The opening: a harp-like arpeggio opening onto a chord.
syn "$TMP/debut.wav" synth 2.6 pluck C4 pluck G4 pluck C5 pluck E5 pluck G5 pluck C6 \
    delay 0 0.12 0.24 0.36 0.48 0.6 remix - reverb 45 fade 0 3 0.8
finish "$TMP/debut.wav" debut.wav

# The drum roll before the result: a snare roll that swells, then a hit.
syn "$TMP/roll.wav" synth 1.3 whitenoise bandpass 2500 0.7q tremolo 17 90 fade q 1.1 1.3 0.02 vol 0.7
syn "$TMP/hitn.wav" synth 0.5 whitenoise lowpass 5000 fade l 0 0.5 0.48
syn "$TMP/hitb.wav" synth 0.5 sine 90-50 fade l 0 0.5 0.45
sox -R -m "$TMP/hitn.wav" "$TMP/hitb.wav" "$TMP/hit.wav"
sox -R "$TMP/roll.wav" "$TMP/hit.wav" "$TMP/tambour.wav"
finish "$TMP/tambour.wav" tambour.wav

# Results going well for the user, from a small cheer to a fanfare.
syn "$TMP/w1.wav" synth 0.9 pluck G5 pluck C6 delay 0 0.14 remix - reverb 30 fade 0 1 0.3
finish "$TMP/w1.wav" 1.wav
syn "$TMP/w2.wav" synth 1.3 pluck C5 pluck E5 pluck G5 pluck C6 delay 0 0.11 0.22 0.33 \
    remix - reverb 40 fade 0 1.6 0.4
finish "$TMP/w2.wav" 2.wav
syn "$TMP/f1.wav" synth 0.14 sawtooth C5 lowpass 2500 fade 0.01 0.14 0.03
syn "$TMP/f2.wav" synth 0.14 sawtooth E5 lowpass 2500 fade 0.01 0.14 0.03
syn "$TMP/f3.wav" synth 0.14 sawtooth G5 lowpass 2500 fade 0.01 0.14 0.03
syn "$TMP/f4.wav" synth 1.1 sawtooth C5 sawtooth E5 sawtooth G5 sawtooth C6 remix - \
    lowpass 3000 tremolo 6 15 fade 0.02 1.1 0.5
syn "$TMP/spark.wav" synth 1.1 pluck C6 pluck E6 pluck G6 pluck C7 delay 0 0.08 0.16 0.24 remix - \
    fade 0 1.05 0.4
sox -R -m "$TMP/f4.wav" "$TMP/spark.wav" "$TMP/f5.wav"
sox -R "$TMP/f1.wav" "$TMP/f2.wav" "$TMP/f3.wav" "$TMP/f5.wav" "$TMP/w3.wav" reverb 35 fade 0 1.5 0.4
finish "$TMP/w3.wav" 3.wav

# Results going badly, from a small "oh" to a sad trombone.
syn "$TMP/l1a.wav" synth 0.22 triangle E4 fade 0.01 0.22 0.05
syn "$TMP/l1b.wav" synth 0.4 triangle C4 fade 0.01 0.4 0.2
sox -R "$TMP/l1a.wav" "$TMP/l1b.wav" "$TMP/l1.wav"
finish "$TMP/l1.wav" -1.wav
syn "$TMP/l2a.wav" synth 0.24 triangle G4 fade 0.01 0.24 0.05
syn "$TMP/l2b.wav" synth 0.24 triangle E4 fade 0.01 0.24 0.05
syn "$TMP/l2c.wav" synth 0.6 triangle C4 tremolo 5 30 fade 0.01 0.6 0.3
sox -R "$TMP/l2a.wav" "$TMP/l2b.wav" "$TMP/l2c.wav" "$TMP/l2.wav"
finish "$TMP/l2.wav" -2.wav
syn "$TMP/t1.wav" synth 0.32 sawtooth D4 lowpass 1100 fade 0.03 0.32 0.08
syn "$TMP/t2.wav" synth 0.32 sawtooth C#4 lowpass 1100 fade 0.03 0.32 0.08
syn "$TMP/t3.wav" synth 0.32 sawtooth C4 lowpass 1100 fade 0.03 0.32 0.08
syn "$TMP/t4.wav" synth 1.0 sawtooth B3 lowpass 1000 tremolo 6 45 fade 0.03 1.0 0.45
sox -R "$TMP/t1.wav" "$TMP/t2.wav" "$TMP/t3.wav" "$TMP/t4.wav" "$TMP/l3.wav" reverb 20
finish "$TMP/l3.wav" -3.wav

# The called king, named by the dealer's voice.
king() { # file, words
    espeak-ng -v fr -p 42 -s 150 -w "$TMP/king.wav" "$2"
    sox -R "$TMP/king.wav" $FMT "$OUT/$1" gain -n -2
}
king RoiPique.wav "Le roi de pique."
king RoiCoeur.wav "Le roi de cœur."
king RoiTrefle.wav "Le roi de trèfle."
king RoiCarreau.wav "Le roi de carreau."
