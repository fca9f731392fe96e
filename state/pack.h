// The kept pack "JEU.T" and the cut.
#pragma once

#include "state/game_state.h"

namespace belvorix {

inline constexpr const char* kFichierJeu = "JEU.T";

bool EcritJeu(GameState& g);
void LitJeu(GameState& g);
void CoupeJeu(GameState& g);
// Re-seeds the generator from the clock's seconds since midnight.
void ReensemenceHorloge(GameState& g);

} // namespace belvorix
