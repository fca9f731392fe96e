// The kept pack "JEU.T" and the cut.
#pragma once

#include <functional>
#include <string>

#include "state/game_state.h"

namespace belvorix {

inline constexpr const char* kFichierJeu = "JEU.T";

// The kept pack as its file holds it: the dealer, then the pack.
struct JeuGarde {
    i16 donneur = 1;
    Tab<i16, 78> paquet;
};

// The dealer and the pack as EcritJeu would write them now.
JeuGarde JeuActuel(const GameState& g);

// False when the file could not be written; an existing file is then intact.
bool EcritJeu(GameState& g);
bool EcritJeu(const std::string& repertoire, const JeuGarde& jeu);
// Takes the kept pack when it is a whole pack (each code once); otherwise
// dealer 1 and a fresh pack cut ten times. A dealer outside the seats is 1.
void LitJeu(GameState& g);
// What LitJeu makes of a file holding jeu, without the file: a search of many
// deals passes the pack on in memory.
void PrendJeu(GameState& g, const JeuGarde& jeu);
void CoupeJeu(GameState& g);
// The same cut drawing from rnd, which must give reals in [0, 1); what
// lies outside is pulled back in, so no draw can reach past the pack.
void CoupeJeu(GameState& g, const std::function<float()>& rnd);
// Re-seeds the generator from the clock's seconds since midnight.
void ReensemenceHorloge(GameState& g);

} // namespace belvorix
