// Whole four-player deals played by the computer at level 4, from the cut to
// the score, through the headless driver; the kept pack is written to a
// temporary folder as in the game (TMPDIR chooses where).
#include <benchmark/benchmark.h>

#include "tests/support/deal_driver.h"

namespace {

using namespace belvorix;
using namespace belvorix::testing;

void BM_DonneQuatreJoueursNiveau4(benchmark::State& state)
{
    DealDriver d(2024);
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
BENCHMARK(BM_DonneQuatreJoueursNiveau4)->UseRealTime();

} // namespace
