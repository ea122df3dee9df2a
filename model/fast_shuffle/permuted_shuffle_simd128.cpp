// The permuted scramble on WebAssembly's 128-bit vectors: i8x16.swizzle is the byte shuffle that
// the SSSE3 path makes with pshufb, so the same masks of quarter_masks.h serve, sixteen swizzles
// per turn.

#include <wasm_simd128.h>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

using quarter_masks::quarter;
using quarter_masks::quarters;

template <int Edge, int Mode> struct follow_simd128 {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);

    // The bytes of one source quarter that the mask keeps, in their places in the result.
    static v128_t pick(v128_t source, const std::uint8_t* mask) {
        return wasm_i8x16_swizzle(source, wasm_v128_load(mask));
    }

    static void run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        // One set per edge and mode, as is the table it is made from.
        static const auto all = quarter_masks::masks<Edge, Mode>::make(table);
        std::uint64_t s = random_detail::state;
        v128_t at[quarters];
        for (int q = 0; q < quarters; ++q) {
            at[q] = wasm_v128_load(from + q * quarter);
        }
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            v128_t next[quarters];
            for (int q = 0; q < quarters; ++q) {
                next[q] =
                    wasm_v128_or(wasm_v128_or(pick(at[0], turn[q][0]), pick(at[1], turn[q][1])),
                                 wasm_v128_or(pick(at[2], turn[q][2]), pick(at[3], turn[q][3])));
            }
            for (int q = 0; q < quarters; ++q) {
                at[q] = next[q];
            }
        }
        for (int q = 0; q < quarters; ++q) {
            wasm_v128_store(from + q * quarter, at[q]);
        }
        random_detail::state = s;
    }
};

} // namespace

void follow_turns_simd128(const cube& c, turn_permutations::permutation& p, int count) {
    follow_turns<follow_simd128>(c, p, count);
}

} // namespace permuted_shuffle
