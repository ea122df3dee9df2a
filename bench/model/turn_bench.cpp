// Single turns as a drag makes them, on the program's cube and on the largest one.

#include <memory>

#include <benchmark/benchmark.h>

#include "model/cube.h"

namespace {

// The three axes in turn, so that no one layout of cells in memory is favoured.
constexpr void (cube::*twists[3])(int, int) = {&cube::twist15, &cube::twist24, &cube::twist03};
constexpr void (cube::*spins[3])(int) = {&cube::spin15, &cube::spin24, &cube::spin03};

// Argument: edge. One quarter turn of layer 0, in the standard mode (so with its end face).
void outer_layer_quarter_turn(benchmark::State& state) {
    const auto c = std::make_unique<cube>(static_cast<int>(state.range(0)), cube::mode_standard);
    int axis = 0;
    for (auto _ : state) {
        (c.get()->*twists[axis])(0, 1);
        axis = axis == 2 ? 0 : axis + 1;
        benchmark::ClobberMemory();
    }
}

// Argument: edge. One quarter turn of the middle layer.
void inner_layer_quarter_turn(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto c = std::make_unique<cube>(n, cube::mode_standard);
    int axis = 0;
    for (auto _ : state) {
        (c.get()->*twists[axis])(n / 2, 1);
        axis = axis == 2 ? 0 : axis + 1;
        benchmark::ClobberMemory();
    }
}

// Argument: edge. One quarter turn of the whole cube.
void whole_cube_quarter_turn(benchmark::State& state) {
    const auto c = std::make_unique<cube>(static_cast<int>(state.range(0)), cube::mode_standard);
    int axis = 0;
    for (auto _ : state) {
        (c.get()->*spins[axis])(1);
        axis = axis == 2 ? 0 : axis + 1;
        benchmark::ClobberMemory();
    }
}

BENCHMARK(outer_layer_quarter_turn)->ArgName("n")->Arg(3)->Arg(50);
BENCHMARK(inner_layer_quarter_turn)->ArgName("n")->Arg(3)->Arg(50);
BENCHMARK(whole_cube_quarter_turn)->ArgName("n")->Arg(3)->Arg(50);

} // namespace
