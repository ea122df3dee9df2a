#pragma once
// Random turns of a small cube made on cell indices: each turn permutes where every colour is,
// by the turn's permutation from turn_permutations, and the colours move once at the end. The
// same draws as the cell-by-cell turns, and the same cube, whatever values the cells hold.

#include <cstdint>

#include "model/cube.h"
#include "model/turn_permutations.h"

namespace permuted_shuffle {

// Follow<Edge, Steps>::run(from, table, count) makes count random turns on `from` (slot d holds
// the index of the cell whose colour is at d), drawing from the generator as draw_random would.
template <template <int, int> class Follow> void random_turns(cube& c, int count) {
    namespace tp = turn_permutations;
    alignas(tp::slots) std::uint8_t from[tp::slots];
    for (int d = 0; d < tp::slots; ++d) {
        from[d] = static_cast<std::uint8_t>(d);
    }
    const tp::table& table = tp::of(c);
    const bool steps_of_band = c.mode == cube::mode_band_step;
    if (c.n == 2) {
        steps_of_band
            ? Follow<2, tp::largest_steps(2, cube::mode_band_step)>::run(from, table, count)
            : Follow<2, 3>::run(from, table, count);
    } else {
        steps_of_band
            ? Follow<3, tp::largest_steps(3, cube::mode_band_step)>::run(from, table, count)
            : Follow<3, 3>::run(from, table, count);
    }
    const int n = c.n;
    TColor before[tp::slots];
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                before[tp::index_of(n, f, i, j)] = c.cells[f][i][j];
            }
        }
    }
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                c.cells[f][i][j] = before[from[tp::index_of(n, f, i, j)]];
            }
        }
    }
}

// With AVX-512 VBMI; for a cube whose edge fits and mode is 0, 1 or 2, and count > 0.
void random_turns_vbmi(cube& c, int count);

} // namespace permuted_shuffle
