// The two waits of the game flow and the assistant.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// Waits while the window handles its events (clicks included).
void AttenteEvenements(GameState& g, float secondes);
// Waits while the window paints but handles no input: clicks made meanwhile
// are handled after the wait.
void AttenteActive(GameState& g, float secondes);

} // namespace belvorix
