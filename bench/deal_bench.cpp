// Whole deals played by the computer at level 4, from the cut to the score,
// through the headless driver, for three and four players; the kept pack and
// the statistics are written as in the game, to the driver's data folder
// (in memory where the machine has a tmpfs).
#include <benchmark/benchmark.h>

#include "tests/support/deal_driver.h"

namespace {

using namespace belvorix;
using namespace belvorix::testing;

void DonnesNiveau4(benchmark::State& state, int joueurs)
{
    DealDriver d(2024, joueurs);
    d.garderTrace = false;
    RegleOptions(d.g, {4, 0, 0, 0});
    std::int64_t jouees = 0;
    for (auto _ : state) {
        if (d.JoueDonne().issue == Issue::Jouee) {
            ++jouees;
            d.DonneSuivante();
        }
    }
    state.counters["donnes"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["jouees"] = benchmark::Counter(static_cast<double>(jouees), benchmark::Counter::kIsRate);
}

void BM_DonneQuatreJoueursNiveau4(benchmark::State& state) { DonnesNiveau4(state, 4); }
BENCHMARK(BM_DonneQuatreJoueursNiveau4)->UseRealTime();

void BM_DonneTroisJoueursNiveau4(benchmark::State& state) { DonnesNiveau4(state, 3); }
BENCHMARK(BM_DonneTroisJoueursNiveau4)->UseRealTime();

} // namespace
