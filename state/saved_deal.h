// Saved deals "*.tr3", "*.tr4", "*.tr5".
#pragma once

#include <string>

#include "state/game_state.h"

namespace belvorix {

// False when the file could not be written; an existing file is then intact.
bool SauveDonne(GameState& g, const std::string& chemin);
// ok := 1 when the deal was loaded: idonneur, tmains and tchien, each hand
// and the dog sorted high to low. A file for another player count or a file
// that is not a whole deal (dealer outside the seats, the 78 codes not each
// card once) changes nothing and is reported in a box titled "Erreur".
void ChargeDonne(GameState& g, const std::string& chemin, i16& ok);

} // namespace belvorix
