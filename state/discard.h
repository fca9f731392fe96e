// The taker's discard.
#pragma once

#include "state/game_state.h"

namespace belvorix {

inline constexpr int kAideEcart = 3940;
inline constexpr int kAideChelem = 3950;
inline constexpr int kAidePoignee = 3960;

// The card stands among the nbecart cards chosen for the discard.
bool DansEcart(const GameState& g, int carte);
void AjouteEcart(GameState& g, i16 carte);
void VerifieEcart(GameState& g, i16& ok);

} // namespace belvorix
