#pragma once
// Random turns of a small cube made on cell indices: each turn permutes where every colour is,
// by the turn's permutation from turn_permutations, and the colours move once at the end. The
// same draws as the cell-by-cell turns, and the same cube, whatever values the cells hold.

#include <cstdint>

#include "model/cube.h"
#include "model/fast_shuffle/turn_permutations.h"

namespace permuted_shuffle {

// Follow<Edge, Mode>::run(from, table, count) makes count random turns on `from` (slot d holds
// the index of the cell whose colour is at d), drawing from the generator as draw_random would.
template <template <int, int> class Follow> void random_turns(cube& c, int count) {
    namespace tp = turn_permutations;
    alignas(tp::slots) std::uint8_t from[tp::slots];
    for (int d = 0; d < tp::slots; ++d) {
        from[d] = static_cast<std::uint8_t>(d);
    }
    const tp::table& table = tp::of(c);
    // Edge and mode known at compile time make every remainder a multiplication by a constant.
    using run_type = void (*)(std::uint8_t*, const tp::table&, int);
    constexpr run_type runs[2][3] = {
        {Follow<2, 0>::run, Follow<2, 1>::run, Follow<2, 2>::run},
        {Follow<3, 0>::run, Follow<3, 1>::run, Follow<3, 2>::run},
    };
    runs[c.n - 2][c.mode](from, table, count);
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

// For a cube whose edge fits and mode is 0, 1 or 2, and count > 0; the processor must have the
// instructions each names. Each is built only for the processors that have them.
void random_turns_vbmi(cube& c, int count);
void random_turns_ssse3(cube& c, int count);
void random_turns_simd128(cube& c, int count);

} // namespace permuted_shuffle
