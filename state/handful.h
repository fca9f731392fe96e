// The handful question and the proposed trumps.
#pragma once

#include "state/game_state.h"

namespace belvorix {

void DemandePoignee(GameState& g, i16& niveau, i16 demande);
void PreparePoignee(GameState& g, i16 mode);

} // namespace belvorix
