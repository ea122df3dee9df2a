// Random turns: the scramble command runs them in the window's thread, which shares a long run
// among threads, one per core the process may use, and waits for them.

#include <memory>

#include <benchmark/benchmark.h>

#include "model/cube.h"
#include "model/fast_shuffle/shuffle_path.h"
#include "model/fast_shuffle/shuffle_threads.h"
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

// Arguments: a shuffle_path, forced for 1,000,000 turns of the edge-3 cube on one thread, and the
// mode: the standard one, whose slots' layout is by halves, or the band steps, whose is not. To
// show what each path gives a core, and the fallbacks on processors without the faster
// instructions.
void shuffle_turns_on_path(benchmark::State& state) {
    const auto path = static_cast<shuffle_path>(state.range(0));
    const auto mode = static_cast<int>(state.range(1));
    if (!processor_runs(path)) {
        state.SkipWithError("this processor does not run the path");
        return;
    }
    const int turns = 1'000'000;
    use_shuffle_path(path);
    use_shuffle_threads(1);
    seed_random();
    const auto c = std::make_unique<cube>(3, mode);
    for (auto _ : state) {
        c->shuffle(turns);
        benchmark::DoNotOptimize(c->cells);
    }
    use_shuffle_path(fastest_shuffle_path());
    use_shuffle_threads(0);
    state.SetItemsProcessed(state.iterations() * turns);
}

// Arguments: threads (0: every core the process may use) and turns, of the edge-3 cube in the
// standard mode on the fastest path; the time is the wall clock's.
void shuffle_turns_on_threads(benchmark::State& state) {
    const auto threads = static_cast<int>(state.range(0));
    const auto turns = static_cast<int>(state.range(1));
    use_shuffle_threads(threads);
    state.counters["threads"] = shuffle_threads();
    seed_random();
    const auto c = std::make_unique<cube>(3, cube::mode_standard);
    for (auto _ : state) {
        c->shuffle(turns);
        benchmark::DoNotOptimize(c->cells);
    }
    use_shuffle_threads(0);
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
    ->ArgNames({"path", "mode"})
    ->ArgsProduct({benchmark::CreateDenseRange(static_cast<int>(shuffle_path::cell_turns),
                                               static_cast<int>(shuffle_path::avx2_permutes), 1),
                   {cube::mode_standard, cube::mode_band_step}})
    ->Unit(benchmark::kMillisecond);

// 10^9 turns on 1, 2, 4 and 8 threads and on every core: the speed-up of sharing them.
BENCHMARK(shuffle_turns_on_threads)
    ->ArgNames({"threads", "turns"})
    ->ArgsProduct({{1, 2, 4, 8, 0}, {1'000'000'000}})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The longest scramble the dialog takes, on every core (bench/web/longest_scramble.mjs runs it
// beside the browser's).
BENCHMARK(shuffle_turns_on_threads)
    ->Name("longest_scramble")
    ->ArgNames({"threads", "turns"})
    ->Args({0, 2'147'483'647})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
