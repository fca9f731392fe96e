// The settings file "BELVORIN.CFG" and the first-run questions.
#pragma once

#include <string>

#include "state/game_state.h"

namespace belvorix {

inline constexpr const char* kFichierConfig = "BELVORIN.CFG";

// Rewrites the 27 lines from the current values. False when the file could
// not be written (the old file then stays whole).
bool EcritConfig(GameState& g);
// Reads the file, or applies and writes the defaults when it is missing,
// short or unreadable. A value that would reach an index, a resource or a
// check mark, or a name that is not a bare file name, takes its own default.
void LitConfig(GameState& g);
void ParametresDefaut(GameState& g);
void QuestionsAccueil(GameState& g);

// A character folder or table-cloth file name that may be joined to a folder
// once trimmed of its blanks, as the window joins it: not empty, not "." or
// "..", no separator, no drive colon, no control character.
bool NomDeFichierSur(const std::string& nom);
// A name the choosers may offer: safe, and the same trimmed, so that the
// folder joined is the folder chosen and the name reads back unchanged.
bool NomDeDossierStable(const std::string& nom);

} // namespace belvorix
