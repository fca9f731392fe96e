// Whether a card may be played, and the fallback card of a computer seat.
#pragma once

#include "state/game_state.h"

namespace belvorix {

void CarteValide(GameState& g, i16& carte, i16& ok);
void CarteSecours(GameState& g, i16& carte);

} // namespace belvorix
