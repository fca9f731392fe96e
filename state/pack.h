// The kept pack "JEU.T" and the cut.
#pragma once

#include <functional>

#include "state/game_state.h"

namespace belvorix {

inline constexpr const char* kFichierJeu = "JEU.T";

// False when the file could not be written; an existing file is then intact.
bool EcritJeu(GameState& g);
// Takes the kept pack when it is a whole pack (each code once); otherwise
// dealer 1 and a fresh pack cut ten times. A dealer outside the seats is 1.
void LitJeu(GameState& g);
void CoupeJeu(GameState& g);
// The same cut drawing from rnd, which must give reals in [0, 1); what
// lies outside is pulled back in, so no draw can reach past the pack.
void CoupeJeu(GameState& g, const std::function<float()>& rnd);
// Re-seeds the generator from the clock's seconds since midnight.
void ReensemenceHorloge(GameState& g);

} // namespace belvorix
