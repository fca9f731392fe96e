#include "engine4/engine4.h"

namespace belvorix {

Moteur4::Moteur4(GameState& etat)
    : g(etat), arbres{EnTete4, Fournit4, EnTeteDefense4, FournitDefense4}
{
    g.montrePoigneeOrdinateur = [this](GameState&) { return MontrePoignee4(*this); };
}

Moteur4::~Moteur4()
{
    // The hook points at this engine: it must not outlive it.
    g.montrePoigneeOrdinateur = nullptr;
}

} // namespace belvorix
