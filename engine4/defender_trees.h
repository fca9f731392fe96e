// The computer defenders' play in the four-player game: the lead tree, and
// the follow tree with its branches for a void in the plain suit led and for
// a trump lead. They read the knowledge of observer iobs (the deciding
// defender), the seating and the trick state that the card choice set; they
// leave the card in icartchoisie (0 when the play reached found none) and
// report the leaf reached to the registry.
#pragma once

#include "engines/leaf_stats.h"
#include "state/game_state.h"

namespace belvorix {

// A defender leads; also run first when the Excuse was led and he plays
// second, where its suit choosers leave in icouldemandee the suit the follow
// tree then reads.
void EnTeteDefense4(GameState& g, Feuilles& feuilles);
// A defender follows. The trick state (icouldemandee, iptspli, irangmaitre,
// icoulmaitre, ijmaitre, irelmaitre) is already set, and after an Excuse lead
// with the defender second the lead tree has already run.
void FournitDefense4(GameState& g, Feuilles& feuilles);
// The follow when a plain suit is led and the defender holds none of it.
void FournitDefenseSansCouleur4(GameState& g, Feuilles& feuilles);
// The follow on a trump lead.
void FournitDefenseAtout4(GameState& g, Feuilles& feuilles);

} // namespace belvorix
