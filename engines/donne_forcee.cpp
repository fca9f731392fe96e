#include "engines/donne_forcee.h"

#include <optional>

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
    // Rewriting the kept pack after every failed attempt, with its fsync,
    // froze the window for many seconds on a search in vain: the pack goes
    // from attempt to attempt in memory, and only the last one gathered is
    // written, as the file would end anyway.
    std::optional<JeuGarde> ramasse;
    i16 b = 0;
    for (int essai = 1; essai <= essais; ++essai) {
        ReensemenceHorloge(g);
        if (ramasse)
            PrendJeu(g, *ramasse);
        else
            LitJeu(g);
        CoupeJeu(g);
        i16 petitSeul = 0;
        m.Distribue(petitSeul);
        b = petitSeul == 1 ? i16{0} : SiegeDuContrat(g, m, ic);
        if (b != 0) break;
        g.ipreneur = 0;
        m.RamassePaquet();
        ramasse = JeuActuel(g);
        if (entre) entre();
    }
    if (ramasse) EcritJeu(g.strepdonnees, *ramasse);
    return b;
}

} // namespace belvorix
