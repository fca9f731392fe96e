// Whether a card may be played, and the fallback card of a computer seat.
#pragma once

#include "state/game_state.h"

namespace belvorix {

void CarteValide(GameState& g, i16& carte, i16& ok);
void CarteSecours(GameState& g, i16& carte);

// The position (1..joueurs) of the card that takes trick pli: the highest
// trump when one was played, else the highest card of suit couleur counted
// from position premier (2 when the Excuse led). The engines' trick ends
// share it; what they do with the winner is each one's own rule.
int PositionGagnante(const GameState& g, int pli, int joueurs, int premier, int couleur);

} // namespace belvorix
