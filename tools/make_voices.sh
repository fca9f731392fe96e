#!/bin/sh
# make_voices.sh JOUEURS_DIR
# Each character says its greeting, bids, handfuls, slam and petit au bout
# with espeak-ng's French voice, in a voice of its own (variant, pitch, speed).
set -eu

OUT=$1
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

say() { # folder, variant, pitch, speed, file, words
    espeak-ng -v "fr+$2" -p "$3" -s "$4" -w "$TMP/say.wav" "$6"
    sox -R "$TMP/say.wav" -r 22050 -c 1 -b 16 "$OUT/$1/$5" gain -n -2
}

character() { # folder, variant, pitch, speed, greeting, pass
    mkdir -p "$OUT/$1"
    say "$1" "$2" "$3" "$4" Bonjour.wav "$5"
    say "$1" "$2" "$3" "$4" Passe.wav "$6"
    say "$1" "$2" "$3" "$4" Prise.wav "Prise !"
    say "$1" "$2" "$3" "$4" Garde.wav "Garde !"
    say "$1" "$2" "$3" "$4" GardeSans.wav "Garde sans !"
    say "$1" "$2" "$3" "$4" GardeContre.wav "Garde contre !"
    say "$1" "$2" "$3" "$4" Schelem.wav "J'annonce le chelem !"
    say "$1" "$2" "$3" "$4" PetitAuBout.wav "Petit au bout !"
    say "$1" "$2" "$3" "$4" Poignee.wav "Poignée !"
    say "$1" "$2" "$3" "$4" DoublePoignee.wav "Double poignée !"
    say "$1" "$2" "$3" "$4" TriplePoignee.wav "Triple poignée !"
}

#         folder       variant pitch speed greeting                               pass
character Personnage01 m3      30    145   "Bonjour. Je suis prêt."               "Je passe."
character Personnage02 f2      72    178   "Bonjour tout le monde !"              "Passe !"
character Personnage03 m1      50    160   "Bonjour !"                            "Passe."
character Personnage04 f4      58    148   "Bonjour, ravie de jouer avec vous."   "Je passe."
character Personnage05 m7      22    125   "Bien le bonjour, mes amis."           "Je passe, mon ami."
character Personnage06 f3      80    195   "Salut ! On joue ?"                    "Passe !"
character Personnage07 f1      40    138   "Bonjour. Installons-nous."            "Passe."
