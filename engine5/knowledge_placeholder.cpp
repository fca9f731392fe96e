#include "engine5/knowledge.h"

namespace belvorix {

// Stands in for the card knowledge: only the called king names its holder,
// before the trick shows it.
void Bilan5(GameState& g, Connaissance5&, i16 evenement)
{
    if (evenement > 0 && evenement == g.iroiappele) g.iappeleconnu = g.ijoueur;
}

bool EstAllie5(GameState&, i16) { return false; }

} // namespace belvorix
