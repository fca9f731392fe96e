// What each computer player of the four-player game knows of where the cards
// can be, kept up to date after every event of the play.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// Bilan4's private record: the trick as each observer (0..3) has followed it.
struct Connaissance4 {
    Tab<i16, 4> tcoulpli, tmaitrepli, trelmaitrepli, trelouvreurpli, tpreneurjoue;
    Tab2<i16, 4, 4> tcoupepreneur, tcoupedefense;
    // Cards the self-check found misplaced since this record was made; the
    // game stays silent about them.
    int contradictions = 0;
};

// evenement: 0 start of play, -1 a handful was accepted, else the card that
// ijoueur is about to play.
void Bilan4(GameState& g, Connaissance4& k, i16 evenement);
void NoteIndicePetit4(GameState& g, Connaissance4& k, i16 o, i16 p);
void AjouteExclusion4(GameState& g, i16 o, i16 s, i16 rang, i16 p, i16& change);

} // namespace belvorix
