#pragma once
// The permuted scramble on 16-byte vectors, written once over the few operations that each
// processor's table look-up gives: SSSE3's pshufb, WebAssembly's i8x16.swizzle and NEON's tbl.
// Each quarter of a turn's result is put together from look-ups into the windows it can come
// from, with the masks of quarter_masks.h.
//
// A path's operations, the struct Bytes:
//   using vector;                                  16 bytes in a register
//   static constexpr int window;                   the quarters one look-up reads: 1, 2 or 4
//   static vector load(const std::uint8_t* p);     16 bytes at p, aligned to 16
//   static void store(std::uint8_t* p, vector v);
//   static vector look_up(const vector* w, vector mask);
//       byte i is byte mask[i] of the `window` vectors from w on, or 0 where mask[i] is past them
//   static vector either(vector a, vector b);      bytewise OR
//
// x86 builds vector instructions only in functions that ask for them: a file that includes this
// defines CUBE_VECTOR_TARGET first, as the target attribute its instructions need.

#include <cstdint>

#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/turn_permutations.h"

#ifndef CUBE_VECTOR_TARGET
#define CUBE_VECTOR_TARGET
#endif

namespace vector_turns {

using quarter_masks::quarter;
using quarter_masks::quarters;

template <class Bytes, int Edge, int Mode> struct follow {
    using vector = typename Bytes::vector;
    using masks = quarter_masks::masks<Edge, Mode, Bytes::window>;
    static constexpr int steps = masks::steps;

    // Count turns on the vectors `at`, each quarter of a turn's result put together from the
    // windows it can come from: those of its half, or all of them.
    template <bool ByHalves>
    CUBE_VECTOR_TARGET static void turns(const masks& all, vector (&at)[quarters], std::uint64_t& s,
                                         int count) {
        constexpr int sources = masks::sources(ByHalves);
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            vector next[quarters];
            for (int q = 0; q < quarters; ++q) {
                vector picked[sources];
                for (int k = 0; k < sources; ++k) {
                    picked[k] = Bytes::look_up(at + masks::window_start(ByHalves, q, k),
                                               Bytes::load(turn[q][k]));
                }
                // Paired, so that the ORs of one quarter do not wait on one another.
                for (int width = 1; width < sources; width *= 2) {
                    for (int k = 0; k + width < sources; k += 2 * width) {
                        picked[k] = Bytes::either(picked[k], picked[k + width]);
                    }
                }
                next[q] = picked[0];
            }
            for (int q = 0; q < quarters; ++q) {
                at[q] = next[q];
            }
        }
    }

    CUBE_VECTOR_TARGET static void run(std::uint8_t* from, const turn_permutations::table& table,
                                       int count, std::uint64_t& s) {
        // One set per edge and mode, as is the table it is made from.
        static const auto all = masks::make(table);
        // In a register: the vectors' stores might otherwise be taken to change it.
        std::uint64_t state = s;
        alignas(quarter) std::uint8_t laid[turn_permutations::slots];
        quarter_masks::lay(all.slots, from, laid);
        vector at[quarters];
        for (int q = 0; q < quarters; ++q) {
            at[q] = Bytes::load(laid + q * quarter);
        }
        if (all.slots.halves) {
            turns<true>(all, at, state, count);
        } else {
            turns<false>(all, at, state, count);
        }
        s = state;
        for (int q = 0; q < quarters; ++q) {
            Bytes::store(laid + q * quarter, at[q]);
        }
        quarter_masks::gather(all.slots, laid, from);
    }
};

} // namespace vector_turns
