// The handful question and the proposed trumps.
#pragma once

#include "state/game_state.h"

namespace belvorix {

// The card stands among the nbpoignee trumps chosen for the handful.
bool DansPoignee(const GameState& g, int carte);
void DemandePoignee(GameState& g, i16& niveau, i16 demande);
void PreparePoignee(GameState& g, i16 mode);

} // namespace belvorix
