#include "state/waits.h"

namespace belvorix {

void AttenteEvenements(GameState& g, float secondes)
{
    const double debut = g.clock->Secondes();
    while (g.clock->Secondes() - debut < secondes) g.ui->TraiteEvenements(Evenements::Tous);
}

void AttenteActive(GameState& g, float secondes)
{
    const double debut = g.clock->Secondes();
    const double limite = static_cast<double>(secondes) + 0.001;
    // The window keeps painting; clicks wait until the pause is over.
    while (g.clock->Secondes() - debut <= limite) g.ui->TraiteEvenements(Evenements::SaufSaisie);
}

} // namespace belvorix
