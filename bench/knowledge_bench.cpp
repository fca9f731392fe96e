// The cost of the four-player knowledge update.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine4/knowledge.h"
#include "tests/support/knowledge_oracle.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// Every table Bilan4 writes, so that one call can be undone between runs.
#define BELVORIX_CONNAISSANCE(X)                                                                             \
    X(IAT) X(IPAT) X(INAT) X(IPNAT) X(NAT) X(NBATOUT) X(NBMATOUT) X(NBDATOUT) X(npartatout) X(nbmaxatoutautre) \
    X(nbsuratout) X(natdessus) X(nbentameatout) X(ientameatoutobs) X(ipreneuratout) X(idefenseatout) X(NAMAX)  \
    X(NAMIN) X(NPAMAX) X(NPAMIN) X(NBMIN) X(NBMAX) X(ideratout) X(nbreste) X(isignalatout) X(IPETITANNONCE)     \
    X(INIVPETITANNONCE) X(natjoues) X(nct) X(nbacoul) X(nbjouecoul) X(nbdcoul) X(nbmcoul) X(nbmdcoul)          \
    X(npartcoul) X(nbmaxcoulautre) X(nbsurcoul) X(ncouldessus) X(nbentamecoul) X(nbentamepreneur) X(ict)       \
    X(inct) X(ipnct) X(ipct) X(ncmax) X(ncmin) X(npcmax) X(npcmin) X(nbmincoul) X(nbmaxcoul) X(idercoul)       \
    X(isignalcoul)

// Saves and restores every listed table plus the knowledge, one field of the same type per name in
// the list; a table Bilan4 writes that is missing from the list would carry one run's changes into
// the next.
struct Copie {
#define BELVORIX_CHAMP(nom) decltype(GameState::nom) nom;
    BELVORIX_CONNAISSANCE(BELVORIX_CHAMP)
#undef BELVORIX_CHAMP
    Connaissance4 k;

    void Prend(const GameState& g, const Connaissance4& kg)
    {
#define BELVORIX_PREND(nom) nom = g.nom;
        BELVORIX_CONNAISSANCE(BELVORIX_PREND)
#undef BELVORIX_PREND
        k = kg;
    }
    void Rend(GameState& g, Connaissance4& kg) const
    {
#define BELVORIX_REND(nom) g.nom = nom;
        BELVORIX_CONNAISSANCE(BELVORIX_REND)
#undef BELVORIX_REND
        kg = k;
    }
};

// A garde deal played with random legal cards up to the second card of
// trick 9; returns the card about to be played.
i16 MiDonne(GameState& g, Connaissance4& k, std::uint32_t graine)
{
    std::mt19937 rng(graine);
    DonneAuHasard4(g, graine, 2, Garde);
    CommenceJeu4(g, k, 3);
    while (!(g.ipli == 9 && g.iposition == 2)) JoueCarte4(g, k, CarteLegaleAuHasard4(g, rng));
    // Sets the trick state that Bilan4 reads for the card about to be played.
    EtatDuPli4(g);
    return CarteLegaleAuHasard4(g, rng);
}

void BM_Bilan4CarteMiDonne(benchmark::State& state)
{
    GameState g;
    Connaissance4 k;
    const i16 carte = MiDonne(g, k, 17);
    Copie avant;
    avant.Prend(g, k);
    for (auto _ : state) {
        // Only Bilan4 is timed: the restore runs with timing paused and puts back the mid-deal
        // state, so every run updates the same position.
        state.PauseTiming();
        avant.Rend(g, k);
        state.ResumeTiming();
        Bilan4(g, k, carte);
        benchmark::DoNotOptimize(g.NBATOUT(0));
    }
}
BENCHMARK(BM_Bilan4CarteMiDonne)->Unit(benchmark::kMicrosecond);

// The 73 calls of a whole deal (start of play and every card), per call.
void BM_Bilan4DonneEntiere(benchmark::State& state)
{
    // The 72 cards are drawn once; each run replays them on the same seed-29 deal, giving 73
    // updates with the start of play.
    std::vector<i16> cartes;
    {
        GameState g;
        Connaissance4 k;
        std::mt19937 rng(29);
        DonneAuHasard4(g, 29, 4, GardeSans);
        CommenceJeu4(g, k, 1);
        for (int n = 0; n < 72; ++n) {
            cartes.push_back(CarteLegaleAuHasard4(g, rng));
            JoueCarte4(g, k, cartes.back());
        }
    }
    // Unlike the mid-deal benchmark, the redeal and the fresh knowledge are timed with the replay;
    // g is reused and redealt each run.
    GameState g;
    for (auto _ : state) {
        Connaissance4 k;
        DonneAuHasard4(g, 29, 4, GardeSans);
        CommenceJeu4(g, k, 1);
        for (i16 c : cartes) JoueCarte4(g, k, c);
        benchmark::DoNotOptimize(g.NBATOUT(0));
    }
    state.SetItemsProcessed(state.iterations() * 73);
}
BENCHMARK(BM_Bilan4DonneEntiere)->Unit(benchmark::kMillisecond);

} // namespace
