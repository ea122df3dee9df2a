// Random turns: the scramble command runs them in the window's thread, so the window waits.

#include <memory>

#include <benchmark/benchmark.h>

#include "model/cube.h"
#include "model/random.h"

namespace {

// Arguments: edge, mode, number of turns.
void shuffle_turns(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const auto mode = static_cast<int>(state.range(1));
    const auto turns = static_cast<int>(state.range(2));
    seed_random();
    const auto c = std::make_unique<cube>(n, mode);
    for (auto _ : state) {
        c->shuffle(turns);
        benchmark::DoNotOptimize(c->cells);
    }
    state.SetItemsProcessed(state.iterations() * turns);
}

BENCHMARK(shuffle_turns)
    ->ArgNames({"n", "mode", "turns"})
    ->ArgsProduct({{3, 50},
                   {cube::mode_band, cube::mode_standard, cube::mode_band_step},
                   {1'000'000}})
    ->Unit(benchmark::kMillisecond);

// The scramble that must stay within 0.3 s.
BENCHMARK(shuffle_turns)
    ->ArgNames({"n", "mode", "turns"})
    ->Args({3, cube::mode_standard, 10'000'000})
    ->Unit(benchmark::kMillisecond);

} // namespace
