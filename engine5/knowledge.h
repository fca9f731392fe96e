// What each computer player of the five-player game knows of where the cards
// can be and of who the taker's partner is, kept up to date after every event
// of the play.
#pragma once

#include "state/game_state.h"

namespace belvorix {

struct Connaissance5 {
    // Cards the self-check found misplaced since this record was made; the
    // game stays silent about them.
    int contradictions = 0;
};

// evenement: 0 start of play, -1 a handful was accepted, else the card that
// ijoueur is about to play.
void Bilan5(GameState& g, Connaissance5& k, i16 evenement);
// Whether the player at relative position p from the observer iobs is on the
// observer's side, as far as the observer knows.
bool EstAllie5(GameState& g, i16 p);

} // namespace belvorix
