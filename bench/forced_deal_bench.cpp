// The forced-deal search in vain: every attempt cuts the kept pack anew, deals
// and asks the four seats for the four-player engine's real bid. The kept pack
// lives in a temporary folder as in the game (TMPDIR chooses where).
#include <benchmark/benchmark.h>

#include <memory>

#include "engines/donne_forcee.h"
#include "engines/moteurs.h"
#include "state/cards.h"
#include "state/pack.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace belvorix;
using namespace belvorix::testing;

// No hand bids above garde contre: every attempt bids at the four seats and
// fails, which is what a search in vain costs.
constexpr i16 kAucunContrat = GardeContre + 1;

void BM_DonneForceeEnVain(benchmark::State& state)
{
    const int essais = static_cast<int>(state.range(0));
    TempDir dossier;
    GameState g;
    FixeGeometrie(g, 4);
    g.strepdonnees = dossier.path();
    EcritJeu(g);
    const std::unique_ptr<MoteurJeu> moteur = CreeMoteur(g);
    for (auto _ : state) {
        const i16 b = ChercheDonneForcee(g, *moteur, kAucunContrat, essais, {});
        benchmark::DoNotOptimize(b);
    }
    state.counters["essais"] = benchmark::Counter(static_cast<double>(state.iterations()) * essais,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DonneForceeEnVain)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
