#include "state/waits.h"

namespace belvorix {

void AttenteEvenements(GameState& g, float secondes)
{
    float debut = g.clock->SecondesDepuisMinuit();
    for (;;) {
        const float maintenant = g.clock->SecondesDepuisMinuit();
        const float ecoule = maintenant - debut;
        if (ecoule >= secondes) return;
        // Past midnight the clock starts again from 0.
        if (maintenant < debut) debut = 0;
        g.ui->TraiteEvenements(Evenements::Tous);
    }
}

void AttenteActive(GameState& g, float secondes)
{
    float debut = g.clock->SecondesDepuisMinuit();
    const float limite = secondes + 0.001f;
    for (;;) {
        const float maintenant = g.clock->SecondesDepuisMinuit();
        const float ecoule = maintenant - debut;
        if (limite <= ecoule) return;
        if (maintenant < debut) debut = 0;
        // The window keeps painting; clicks wait until the pause is over.
        g.ui->TraiteEvenements(Evenements::SaufSaisie);
    }
}

} // namespace belvorix
