// Cards, contracts and the deal geometry, with the text conventions of the
// game's messages.
#pragma once

#include <string>

#include "state/game_state.h"

namespace belvorix {

// The card tables, contract names and the dog's name; run once at start-up.
void RemplitTablesCartes(GameState& g);

// njoueurs and the deal geometry for 3, 4 or 5 players.
void FixeGeometrie(GameState& g, int nombre);

// Rank of a plain card in its suit, 1 (ace) .. 14 (king).
inline int RangCouleur(int carte, int couleur) { return carte - 14 * (couleur - 1); }
// Trump index: 1..21 for the trumps, 0 for the Excuse.
inline int IndiceAtout(int carte) { return carte - 57; }
inline bool EstBout(int carte) { return carte == kExcuse || carte == kPetit || carte == k21; }
// A card code, not an empty slot or a left-over value.
inline bool EstCarte(int c) { return c >= 1 && c <= 78; }

// A number as the game writes it into texts: a blank before a number that is
// not negative, a minus sign otherwise.
std::string Str(long n);
// The "##" format: the digits alone, nothing for 0.
std::string Format2(long n);
// Leading and trailing blanks removed.
std::string Trim(const std::string& s);

inline const char* const kSautLigne = "\r\n";

} // namespace belvorix
