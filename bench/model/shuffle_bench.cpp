// Random turns: the scramble command runs them in the window's thread, so the window waits.

#include <memory>

#include <benchmark/benchmark.h>

#include "model/cube.h"
#include "model/fast_shuffle/shuffle_path.h"
#include "model/largest_steps.h"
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

// The same random turns made the plain way, as the yardstick for shuffle_turns in the same run:
// each value drawn by randbelow, each turn made by the public layer turn.
void plain_shuffle_turns(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    const auto mode = static_cast<int>(state.range(1));
    const auto turns = static_cast<int>(state.range(2));
    seed_random();
    const auto c = std::make_unique<cube>(n, mode);
    const int largest = largest_steps(n, mode);
    constexpr void (cube::*twists[3])(int, int) = {&cube::twist03, &cube::twist24, &cube::twist15};
    for (auto _ : state) {
        for (int t = 0; t < turns; ++t) {
            const int axis = randbelow(3);
            const int steps = randbelow(largest) + 1;
            const int layer = randbelow(n);
            (c.get()->*twists[axis])(layer, steps);
        }
        benchmark::DoNotOptimize(c->cells);
    }
    state.SetItemsProcessed(state.iterations() * turns);
}

// Argument: a shuffle_path, forced for 1,000,000 turns of the edge-3 cube in the standard mode,
// to show what the fallbacks give on processors without the faster instructions.
void shuffle_turns_on_path(benchmark::State& state) {
    const auto path = static_cast<shuffle_path>(state.range(0));
    if (!processor_runs(path)) {
        state.SkipWithError("this processor does not run the path");
        return;
    }
    const int turns = 1'000'000;
    use_shuffle_path(path);
    seed_random();
    const auto c = std::make_unique<cube>(3, cube::mode_standard);
    for (auto _ : state) {
        c->shuffle(turns);
        benchmark::DoNotOptimize(c->cells);
    }
    use_shuffle_path(fastest_shuffle_path());
    state.SetItemsProcessed(state.iterations() * turns);
}

BENCHMARK(shuffle_turns)
    ->ArgNames({"n", "mode", "turns"})
    ->ArgsProduct({{3, 50},
                   {cube::mode_band, cube::mode_standard, cube::mode_band_step},
                   {1'000'000}})
    ->Unit(benchmark::kMillisecond);

// The scramble that must stay within 0.08 s, and the plain way of making it.
BENCHMARK(shuffle_turns)
    ->ArgNames({"n", "mode", "turns"})
    ->Args({3, cube::mode_standard, 10'000'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(plain_shuffle_turns)
    ->ArgNames({"n", "mode", "turns"})
    ->Args({3, cube::mode_standard, 10'000'000})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(shuffle_turns_on_path)
    ->ArgName("path")
    ->DenseRange(static_cast<int>(shuffle_path::cell_turns),
                 static_cast<int>(shuffle_path::vbmi_permutes))
    ->Unit(benchmark::kMillisecond);

} // namespace
