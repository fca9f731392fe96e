// What each computer player of the three-player game knows of where the
// cards can be. A stand-in with the final interface until the real record
// and update arrive.
#pragma once

#include "state/game_state.h"

namespace belvorix {

struct Connaissance3 {
    int contradictions = 0;
};

// evenement: 0 start of play, -1 a handful was accepted, else the card that
// ijoueur is about to play.
void Bilan3(GameState& g, Connaissance3& k, i16 evenement);

} // namespace belvorix
