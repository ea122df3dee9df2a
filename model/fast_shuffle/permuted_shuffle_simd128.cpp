// The permuted scramble on WebAssembly's 128-bit vectors: i8x16.swizzle is the byte shuffle that
// the SSSE3 path makes with pshufb, so the same masks of quarter_masks.h serve: eight swizzles
// per turn where the slots' layout is by halves, sixteen where not.

#include <wasm_simd128.h>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

using quarter_masks::quarter;
using quarter_masks::quarters;

template <int Edge, int Mode> struct follow_simd128 {
    using masks = quarter_masks::masks<Edge, Mode>;
    static constexpr int steps = masks::steps;

    // The bytes of one source quarter that the mask keeps, in their places in the result.
    static v128_t pick(v128_t source, const std::uint8_t* mask) {
        return wasm_i8x16_swizzle(source, wasm_v128_load(mask));
    }

    // Count turns on the vectors `at`, each quarter of a turn's result put together from the
    // quarters it can come from: the two of its half, or all four.
    template <bool ByHalves>
    static void follow(const masks& all, v128_t (&at)[quarters], std::uint64_t& s, int count) {
        constexpr int sources = ByHalves ? 2 : quarters;
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            v128_t next[quarters];
            for (int q = 0; q < quarters; ++q) {
                v128_t picked[sources];
                for (int k = 0; k < sources; ++k) {
                    picked[k] = pick(at[masks::source_quarter(ByHalves, q, k)], turn[q][k]);
                }
                // Paired, so that the ORs of one quarter do not wait on one another.
                for (int width = 1; width < sources; width *= 2) {
                    for (int k = 0; k + width < sources; k += 2 * width) {
                        picked[k] = wasm_v128_or(picked[k], picked[k + width]);
                    }
                }
                next[q] = picked[0];
            }
            for (int q = 0; q < quarters; ++q) {
                at[q] = next[q];
            }
        }
    }

    static void run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        // One set per edge and mode, as is the table it is made from.
        static const auto all = masks::make(table);
        std::uint64_t s = random_detail::state;
        alignas(quarter) std::uint8_t laid[turn_permutations::slots];
        quarter_masks::lay(all.slots, from, laid);
        v128_t at[quarters];
        for (int q = 0; q < quarters; ++q) {
            at[q] = wasm_v128_load(laid + q * quarter);
        }
        if (all.slots.halves) {
            follow<true>(all, at, s, count);
        } else {
            follow<false>(all, at, s, count);
        }
        for (int q = 0; q < quarters; ++q) {
            wasm_v128_store(laid + q * quarter, at[q]);
        }
        quarter_masks::gather(all.slots, laid, from);
        random_detail::state = s;
    }
};

} // namespace

void follow_turns_simd128(const cube& c, turn_permutations::permutation& p, int count) {
    follow_turns<follow_simd128>(c, p, count);
}

} // namespace permuted_shuffle
