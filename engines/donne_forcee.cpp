#include "engines/donne_forcee.h"

#include "state/pack.h"

namespace belvorix {

i16 SiegeDuContrat(GameState& g, MoteurJeu& m, i16 ic)
{
    g.icontrat = 0;
    i16 choisi = 0;
    for (int i = 1; i <= g.njoueurs; ++i) {
        g.ijoueur = static_cast<i16>(i);
        m.Enchere();
        if (g.ienchere > ic) return 0;
        if (g.ienchere == ic) choisi = static_cast<i16>(i);
    }
    return choisi;
}

void TourneMains(GameState& g, i16 b)
{
    if (b < 1 || b > g.njoueurs || b == 3) return;
    int tours = 3 - b;
    if (tours < 1) tours += g.njoueurs;
    for (int t = 1; t <= tours; ++t) {
        for (int slot = 1; slot <= g.ncartes; ++slot) {
            const i16 derniere = g.tmains(g.njoueurs, slot);
            for (int k = g.njoueurs; k >= 2; --k) g.tmains(k, slot) = g.tmains(k - 1, slot);
            g.tmains(1, slot) = derniere;
        }
    }
}

i16 ChercheDonneForcee(GameState& g, MoteurJeu& m, i16 ic, int essais, const std::function<void()>& entre)
{
    for (int essai = 1; essai <= essais; ++essai) {
        ReensemenceHorloge(g);
        LitJeu(g);
        CoupeJeu(g);
        i16 petitSeul = 0;
        m.Distribue(petitSeul);
        const i16 b = petitSeul == 1 ? i16{0} : SiegeDuContrat(g, m, ic);
        if (b != 0) return b;
        g.ipreneur = 0;
        m.RamasseCartes();
        if (entre) entre();
    }
    return 0;
}

} // namespace belvorix
