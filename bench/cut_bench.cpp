/*
 * Times one cut of the pack on a seeded game state reused across runs, the pack kept observable.
 */
#include <benchmark/benchmark.h>

#include "state/game_state.h"
#include "state/pack.h"

namespace {

void BM_CoupeJeu(benchmark::State& state)
{
    belvorix::GameState g;
    g.rng.Seed(141);
    for (auto _ : state) {
        belvorix::CoupeJeu(g);
        benchmark::DoNotOptimize(g.tpaquet.begin());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CoupeJeu);

} // namespace
