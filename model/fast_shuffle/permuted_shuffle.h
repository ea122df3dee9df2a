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
template <template <int, int> class Follow>
void follow_turns(const cube& c, turn_permutations::permutation& p, int count) {
    namespace tp = turn_permutations;
    // Edge and mode known at compile time make every remainder a multiplication by a constant.
    using run_type = void (*)(std::uint8_t*, const tp::table&, int);
    constexpr run_type runs[2][3] = {
        {Follow<2, 0>::run, Follow<2, 1>::run, Follow<2, 2>::run},
        {Follow<3, 0>::run, Follow<3, 1>::run, Follow<3, 2>::run},
    };
    runs[c.n - 2][c.mode](p.from, tp::of(c), count);
}

template <template <int, int> class Follow> void random_turns(cube& c, int count) {
    turn_permutations::permutation p = turn_permutations::unmoved();
    follow_turns<Follow>(c, p, count);
    turn_permutations::move_colours(c, p);
}

// For a cube whose edge fits and mode is 0, 1 or 2, and count > 0; the processor must have the
// instructions each names. Each is built only for the processors that have them.
void random_turns_vbmi(cube& c, int count);
void random_turns_ssse3(cube& c, int count);
void random_turns_simd128(cube& c, int count);

// The turns alone, on p: for the helper that makes part of a long scramble in a worker.
void follow_turns_simd128(const cube& c, turn_permutations::permutation& p, int count);

} // namespace permuted_shuffle
