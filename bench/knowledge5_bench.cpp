// The cost of the five-player knowledge update: one card mid-deal, and the
// 76 calls of a whole deal (start of play and every card).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "engine5/knowledge.h"
#include "tests/support/knowledge_oracle5.h"

using namespace belvorix;
using namespace belvorix::testing;

namespace {

// Every table Bilan5 writes, so that one call can be undone between runs.
#define BELVORIX_CONNAISSANCE5(X)                                                                            \
    X(IAT) X(IPAT) X(INAT) X(IPNAT) X(NAT) X(NBATOUT) X(NBMATOUT) X(NBDATOUT) X(npartatout) X(nbmaxatoutautre) \
    X(nbsuratout) X(natdessus) X(nbentameatout) X(ientameatoutobs) X(ipreneuratout) X(idefenseatout) X(NAMAX)  \
    X(NAMIN) X(NPAMAX) X(NPAMIN) X(NBMIN) X(NBMAX) X(ideratout) X(nbreste) X(isignalatout) X(IPETITANNONCE)     \
    X(INIVPETITANNONCE) X(natjoues) X(nct) X(nbacoul) X(nbjouecoul) X(nbdcoul) X(nbmcoul) X(nbmdcoul)          \
    X(npartcoul) X(nbmaxcoulautre) X(nbsurcoul) X(ncouldessus) X(nbentamecoul) X(nbentamepreneur) X(ict)       \
    X(inct) X(ipnct) X(ipct) X(ncmax) X(ncmin) X(npcmax) X(npcmin) X(nbmincoul) X(nbmaxcoul) X(idercoul)       \
    X(isignalcoul) X(iappelesuppose) X(irelappele) X(PROBAPP) X(iappeleconnu)

struct Copie {
#define BELVORIX_CHAMP(nom) decltype(GameState::nom) nom;
    BELVORIX_CONNAISSANCE5(BELVORIX_CHAMP)
#undef BELVORIX_CHAMP
    Connaissance5 k;

    void Prend(const GameState& g, const Connaissance5& kg)
    {
#define BELVORIX_PREND(nom) nom = g.nom;
        BELVORIX_CONNAISSANCE5(BELVORIX_PREND)
#undef BELVORIX_PREND
        k = kg;
    }
    void Rend(GameState& g, Connaissance5& kg) const
    {
#define BELVORIX_REND(nom) g.nom = nom;
        BELVORIX_CONNAISSANCE5(BELVORIX_REND)
#undef BELVORIX_REND
        kg = k;
    }
};

// A garde deal played with random legal cards up to the second card of
// trick 8; returns the card about to be played.
i16 MiDonne(GameState& g, Connaissance5& k, std::uint32_t graine)
{
    std::mt19937 rng(graine);
    DonneAuHasard5(g, graine, 2, Garde, Coeur);
    CommenceJeu5(g, k, 3);
    while (!(g.ipli == 8 && g.iposition == 2)) JoueCarte5(g, k, CarteLegaleAuHasard5(g, rng));
    EtatDuPli5(g);
    return CarteLegaleAuHasard5(g, rng);
}

void BM_Bilan5CarteMiDonne(benchmark::State& state)
{
    GameState g;
    Connaissance5 k;
    const i16 carte = MiDonne(g, k, 17);
    Copie avant;
    avant.Prend(g, k);
    for (auto _ : state) {
        state.PauseTiming();
        avant.Rend(g, k);
        state.ResumeTiming();
        Bilan5(g, k, carte);
        benchmark::DoNotOptimize(g.NBATOUT(0));
    }
}
BENCHMARK(BM_Bilan5CarteMiDonne)->Unit(benchmark::kMicrosecond);

// A whole garde deal of random legal cards, replayed from its deal: the start
// of play and the 75 cards, each with the trick state and its update.
void BM_Bilan5DonneEntiere(benchmark::State& state)
{
    constexpr std::uint32_t kGraine = 23;
    std::vector<i16> cartes;
    {
        GameState g;
        Connaissance5 k;
        std::mt19937 rng(kGraine);
        DonneAuHasard5(g, kGraine, 2, Garde, Coeur);
        CommenceJeu5(g, k, 3);
        while (cartes.size() < 75) {
            cartes.push_back(CarteLegaleAuHasard5(g, rng));
            JoueCarte5(g, k, cartes.back());
        }
        if (k.contradictions != 0) state.SkipWithError("the recorded deal contradicts the knowledge");
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<GameState>();
        Connaissance5 k;
        DonneAuHasard5(*g, kGraine, 2, Garde, Coeur);
        state.ResumeTiming();
        CommenceJeu5(*g, k, 3);
        for (i16 c : cartes) JoueCarte5(*g, k, c);
        benchmark::DoNotOptimize(g->NBATOUT(0));
    }
    state.SetItemsProcessed(state.iterations() * 76);
}
BENCHMARK(BM_Bilan5DonneEntiere)->Unit(benchmark::kMicrosecond);

} // namespace
