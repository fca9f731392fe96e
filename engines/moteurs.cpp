/*
 * Picks the engine class matching njoueurs, so that callers only ever hold a MoteurJeu; any count
 * other than 3, 4 or 5 gives a null pointer the caller must check.
 */
#include "engines/moteurs.h"

#include "engines/adaptateurs.h"

namespace belvorix {

std::unique_ptr<MoteurJeu> CreeMoteur(GameState& g)
{
    switch (g.njoueurs) {
    case 3: return std::make_unique<MoteurJeu3>(g);
    case 4: return std::make_unique<MoteurJeu4>(g);
    case 5: return std::make_unique<MoteurJeu5>(g);
    default: return nullptr;
    }
}

} // namespace belvorix
