#include "engine3/engine3.h"
#include "engines/hand_scan.h"
#include "state/card_rules.h"

namespace belvorix {

namespace {

int Siege3(int siege) { return (siege - 1) % 3 + 1; }

void RemplitOrdre(GameState& g, int siege)
{
    for (int k = 0; k <= 2; ++k) g.tordrejeu(k) = static_cast<i16>(Siege3(siege + k));
}

// The seat's last unplayed card: all it has left on the last trick.
i16 DerniereCarte(const GameState& g, int siege)
{
    return Main(g, siege).PlusBasse(Toutes());
}

bool EnMain(const GameState& g, int siege, i16 carte)
{
    return Main(g, siege).Tient(carte);
}

// Runs the decision, checks that its card is an unplayed card of the seat's
// hand, decides once more when it is not, and falls back on the rule card
// only when both answers miss. The first answer of a tree is charged to the
// last leaf it reached (a leaf counts only outside a retry).
template <class Decision>
void Choisit(Moteur3& m, int siege, bool arbre, Decision decide)
{
    GameState& g = m.g;
    if (arbre) m.feuilles.Nouvelle();
    decide();
    const bool premiere = EnMain(g, siege, g.icartchoisie);
    if (arbre) m.feuilles.NoteChoix(g.icartchoisie, premiere);
    if (premiere) return;
    g.icartchoisie = 0;
    g.iretente = 1;
    decide();
    g.iretente = 0;
    if (EnMain(g, siege, g.icartchoisie)) return;
    CarteSecours(g, g.icartchoisie);
}

} // namespace

void JouePreneur3(Moteur3& m)
{
    GameState& g = m.g;
    RemplitOrdre(g, g.ijoueur);
    g.irelpreneur = 0;
    g.icartchoisie = 0;
    const bool dernier = g.ipli == kPlis3;
    // On the last trick no tree runs and the observer stays as it was.
    if (!dernier) g.iobs = 0;
    Choisit(m, g.ipreneur, !dernier, [&] {
        if (dernier)
            g.icartchoisie = DerniereCarte(g, g.ipreneur);
        else if (g.touvreur(g.ipli) == g.ipreneur)
            m.arbres.EnTete(m);
        else
            m.arbres.Fournit(m);
    });
}

void JoueDefense3(Moteur3& m)
{
    GameState& g = m.g;
    RemplitOrdre(g, g.ijoueur);
    if (g.tordrejeu(1) == g.ipreneur) {
        g.irelpreneur = 1;
        g.irelpart1 = 2;
        g.iobs = 2;
    } else if (g.tordrejeu(2) == g.ipreneur) {
        g.irelpreneur = 2;
        g.irelpart1 = 1;
        g.iobs = 1;
    }
    g.icartchoisie = 0;
    const bool dernier = g.ipli == kPlis3;
    Choisit(m, g.ijoueur, !dernier, [&] {
        if (dernier)
            g.icartchoisie = DerniereCarte(g, g.ijoueur);
        else if (g.touvreur(g.ipli) == g.ijoueur)
            m.arbres.EnTeteDefense(m);
        else
            m.arbres.FournitDefense(m);
    });
}

} // namespace belvorix
