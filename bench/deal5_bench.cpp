// Whole five-player deals played by the computer at level 4, from the cut to
// the score, every card chosen by the lead and follow trees; the kept pack
// is written to a temporary folder as in the game (TMPDIR chooses where).
#include <benchmark/benchmark.h>

#include "engine5/engine5.h"
#include "state/card_rules.h"
#include "state/cards.h"
#include "state/flow.h"
#include "state/pack.h"
#include "tests/support/fake_window.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace belvorix;
using namespace belvorix::testing;

// A five-player table at level 4 with every option at 2 and a fixed seed, so runs replay the same
// deals; members are declared so that g exists before the engine binds to it.
struct Table {
    TempDir dossier;
    FakeWindow fenetre;
    GameState g;
    Moteur5 m{g};

    Table()
    {
        g.ui = &fenetre;
        g.strepdonnees = dossier.path();
        FixeGeometrie(g, 5);
        g.iniveau = 4;
        g.ioption1 = g.ioption2 = g.ioption3 = g.ioption4 = 2;
        g.rng.Seed(2024);
    }

    // Both routines leave their card in icartchoisie, which the play loop reads next.
    void Choisit()
    {
        if (g.ijoueur == g.ipreneur)
            JouePreneur5(m);
        else
            JoueDefense5(m);
    }

    // One deal; false when it was cancelled or everybody passed.
    bool Donne()
    {
        CoupeJeu(g);
        i16 petitSeul = 0;
        Distribue5(m, petitSeul);
        // A petit alone cancels the deal: ipreneur is cleared so the gather treats the deal as
        // untaken, and the dealer moves on.
        if (petitSeul == 1) {
            g.ipreneur = 0;
            RamasseCartes5(m);
            DonneurSuivant(g);
            return false;
        }
        RemiseEncheres(g);
        // Five bids, one per seat; the seat moves on only between bids, so ijoueur ends on the
        // fifth bidder.
        for (int k = 1; k <= 5; ++k) {
            i16 bouts = 0, points = 0;
            Enchere5(m, bouts, points, g.ienchere, 0);
            EnregistreEnchere(g, g.ienchere);
            if (k < 5) g.ijoueur = SiegeSuivant(g, g.ijoueur);
        }
        if (g.ipreneur == 0) {
            DonneurSuivant(g);
            RamasseCartes5(m);
            return false;
        }
        i16 couleur = 0;
        AppelRoi5(m, couleur);
        // The called king's card from its suit number, e.g. suit 2 gives 28.
        g.iroiappele = static_cast<i16>(14 * couleur);
        ChercheAppele5(g);
        // Up to a garde the taker discards from hand and dog; above it the dog stands as the
        // discard.
        if (g.icontrat <= Garde) {
            Ecart5(m);
            NouvelleMainPreneur(g);
        } else {
            ChienCommeEcart(g);
        }
        PreparationJeu(g);
        Bilan5(m, 0);
        Choisit();
        for (;;) {
            i16 carte = g.icartchoisie;
            i16 ok = 0;
            CarteValide(g, carte, ok);
            Bilan5(m, carte);
            PoseCarte(g, carte);
            // Until iposition passes 5 the next seat plays into the same trick; then the trick is
            // closed, and after the fifteenth trick the deal ends.
            if (g.iposition <= 5) {
                g.ijoueur = SiegeSuivant(g, g.ijoueur);
                Choisit();
                continue;
            }
            FinPli5(m);
            ++g.ipli;
            if (g.ipli > 15) break;
            OuvrePli(g);
            Choisit();
        }
        RamasseCartes5(m);
        MarqueDonne5(m, 1);
        DonneurSuivant(g);
        ++g.nbdonnes;
        return true;
    }
};

void BM_DonneCinqJoueursNiveau4(benchmark::State& state)
{
    Table t;
    std::int64_t jouees = 0;
    // Donne is true only for a played deal; donnes counts every iteration, cancelled ones too.
    for (auto _ : state) jouees += t.Donne();
    state.counters["donnes"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["jouees"] = benchmark::Counter(static_cast<double>(jouees), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DonneCinqJoueursNiveau4)->UseRealTime();

} // namespace
