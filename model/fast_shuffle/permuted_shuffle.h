#pragma once
// Random turns of a small cube made on cell indices: each turn permutes where every colour is,
// by the turn's permutation from turn_permutations, and the colours move once at the end. The
// same draws as the cell-by-cell turns, and the same cube, whatever values the cells hold.

#include <cstdint>

#include "model/cube.h"
#include "model/fast_shuffle/turn_permutations.h"

namespace permuted_shuffle {

// Follows count random turns of cubes like c on p, drawing as draw_random would from the
// generator's state s, which it advances past them. It reads nothing else that changes, so
// several can run at once, each on its own p and s.
using follow_function = void (*)(const cube& c, turn_permutations::permutation& p, int count,
                                 std::uint64_t& s);

// Follow<Edge, Mode>::run(from, table, count, s) makes count random turns on `from` (slot d holds
// the index of the cell whose colour is at d) from the generator's state s.
template <template <int, int> class Follow>
void follow_turns(const cube& c, turn_permutations::permutation& p, int count, std::uint64_t& s) {
    namespace tp = turn_permutations;
    // Edge and mode known at compile time make every remainder a multiplication by a constant.
    using run_type = void (*)(std::uint8_t*, const tp::table&, int, std::uint64_t&);
    constexpr run_type runs[2][3] = {
        {Follow<2, 0>::run, Follow<2, 1>::run, Follow<2, 2>::run},
        {Follow<3, 0>::run, Follow<3, 1>::run, Follow<3, 2>::run},
    };
    runs[c.n - 2][c.mode](p.from, tp::of(c), count, s);
}

// For a cube whose edge fits and mode is 0, 1 or 2, and count > 0; the processor must have the
// instructions each names. Each is built only for the processors that have them.
void follow_turns_vbmi(const cube& c, turn_permutations::permutation& p, int count,
                       std::uint64_t& s);
void follow_turns_avx2(const cube& c, turn_permutations::permutation& p, int count,
                       std::uint64_t& s);
void follow_turns_ssse3(const cube& c, turn_permutations::permutation& p, int count,
                        std::uint64_t& s);
void follow_turns_neon(const cube& c, turn_permutations::permutation& p, int count,
                       std::uint64_t& s);
void follow_turns_simd128(const cube& c, turn_permutations::permutation& p, int count,
                          std::uint64_t& s);

// Count > 0 random turns of c by `follow`, from the generator's state, which they advance; the
// colours move once, at the end. A long run is shared: natively among threads
// (threaded_turns.cpp), in the browser with the page's helpers (helped_shuffle_wasm.cpp).
void random_turns(cube& c, int count, follow_function follow);

} // namespace permuted_shuffle
