// The search of a forced deal, without a window: deal again and again until
// some hand bids exactly the contract asked with no hand above it, then turn
// that hand to the user's seat. Plain C++, no Qt.
#pragma once

#include <functional>

#include "state/game_state.h"
#include "engines/moteurs.h"

namespace belvorix {

// The seat whose hand bids exactly ic, each hand valued at its own seat as if
// nobody had bid yet; the last such seat in seat order. 0 when no hand bids
// ic, or as soon as one bids above it.
i16 SiegeDuContrat(GameState& g, MoteurJeu& m, i16 ic);

// Moves every hand on one seat at a time until the hand of seat b sits at
// seat 3. The dog and the dealer stay.
void TourneMains(GameState& g, i16 b);

// At most essais attempts, each from the kept pack cut anew with the
// generator re-seeded from the clock; an attempt that fails (a lone petit, no
// hand for ic) gathers the pack for the next one. The kept pack is read by
// the first attempt only and written once at the end, with the pack the last
// failed attempt gathered: the file ends as if every attempt had read it and
// rewritten it. The chosen seat, or 0 when every attempt failed. entre() runs
// after every failed attempt.
i16 ChercheDonneForcee(GameState& g, MoteurJeu& m, i16 ic, int essais, const std::function<void()>& entre);

} // namespace belvorix
