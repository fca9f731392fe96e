#include "engine5/engine5.h"
#include "engines/hand_scan.h"
#include "state/card_rules.h"

namespace belvorix {

namespace {

constexpr int kDernierPli5 = 15;

int Siege5(int siege) { return (siege - 1) % 5 + 1; }

// The seats in play order from the deciding one.
void RemplitOrdre(GameState& g, int siege)
{
    for (int k = 0; k <= 4; ++k) g.tordrejeu(k) = static_cast<i16>(Siege5(siege + k));
}

// An unplayed card of the seat's hand.
bool EnMain(const GameState& g, int siege, i16 carte)
{
    return Main(g, siege).Tient(carte);
}

// The seat's last unplayed card: all it has left on the last trick.
i16 DerniereCarte(const GameState& g, int siege)
{
    return Main(g, siege).PlusBasse(Toutes());
}

// Runs the decision, checks that its card is an unplayed card of the hand,
// decides once more when it is not, and falls back on the rule card only
// when the second answer misses too. The registry charges the first
// decision's card to the last leaf it reached.
template <class Decision>
void Choisit(Moteur5& m, int siege, Decision decide)
{
    GameState& g = m.g;
    m.feuilles.Nouvelle();
    decide();
    const bool enMain = EnMain(g, siege, g.icartchoisie);
    if (g.iretente == 0) m.feuilles.NoteChoix(g.icartchoisie, enMain);
    if (enMain) return;
    g.icartchoisie = 0;
    g.iretente = 1;
    decide();
    g.iretente = 0;
    if (EnMain(g, siege, g.icartchoisie)) return;
    CarteSecours(g, g.icartchoisie);
}

} // namespace

void JouePreneur5(Moteur5& m)
{
    GameState& g = m.g;
    RemplitOrdre(g, g.ijoueur);
    g.irelpreneur = 0;
    // The taker is observer 0, also on the last trick where no tree runs: the
    // knowledge update leaves an index past the tables.
    g.iobs = 0;
    g.icartchoisie = 0;
    Choisit(m, g.ipreneur, [&] {
        if (g.ipli == kDernierPli5)
            g.icartchoisie = DerniereCarte(g, g.ipreneur);
        else if (g.touvreur(g.ipli) == g.ipreneur)
            m.arbres.EnTete(m);
        else
            m.arbres.Fournit(m);
    });
}

void JoueDefense5(Moteur5& m)
{
    GameState& g = m.g;
    RemplitOrdre(g, g.ijoueur);
    g.irelpreneur = 0;
    g.iobs = 0;
    for (int k = 1; k <= 4; ++k) {
        if (g.tordrejeu(k) == g.ipreneur) {
            g.irelpreneur = static_cast<i16>(k);
            g.iobs = static_cast<i16>(5 - k);
        }
    }

    // His fellow seats: neither the taker nor the one he takes for the
    // partner. Presuming nobody, himself or the taker leaves three.
    const int suppose = g.iappelesuppose(g.iobs);
    int relSuppose = 0;
    if (suppose >= 1 && suppose <= 5 && suppose != g.ijoueur && suppose != g.ipreneur)
        relSuppose = (suppose - g.ijoueur + 5) % 5;
    i16* const part[3] = {&g.irelpart1, &g.irelpart2, &g.irelpart3};
    int n = 0;
    for (int rel = 1; rel <= 4; ++rel)
        if (rel != g.irelpreneur && rel != relSuppose && n < 3) *part[n++] = static_cast<i16>(rel);

    g.icartchoisie = 0;
    Choisit(m, g.ijoueur, [&] {
        if (g.ipli == kDernierPli5)
            g.icartchoisie = DerniereCarte(g, g.ijoueur);
        else if (g.touvreur(g.ipli) == g.ijoueur)
            m.arbres.EnTete(m);
        else
            m.arbres.Fournit(m);
    });
}

} // namespace belvorix
