// The permuted scramble on SSSE3, for processors without AVX-512 VBMI, with the masks of
// quarter_masks.h: eight pshufb per turn where the slots' layout is by halves, sixteen where not.

#include <immintrin.h>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

using quarter_masks::quarter;
using quarter_masks::quarters;

template <int Edge, int Mode> struct follow_ssse3 {
    using masks = quarter_masks::masks<Edge, Mode>;
    static constexpr int steps = masks::steps;

    // The bytes of one source quarter that the mask keeps, in their places in the result.
    __attribute__((target("ssse3"))) static __m128i pick(__m128i source, const std::uint8_t* mask) {
        return _mm_shuffle_epi8(source, _mm_load_si128(reinterpret_cast<const __m128i*>(mask)));
    }

    // Count turns on the vectors `at`, each quarter of a turn's result put together from the
    // quarters it can come from: the two of its half, or all four.
    template <bool ByHalves>
    __attribute__((target("ssse3"))) static void follow(const masks& all, __m128i (&at)[quarters],
                                                        std::uint64_t& s, int count) {
        constexpr int sources = ByHalves ? 2 : quarters;
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            __m128i next[quarters];
            for (int q = 0; q < quarters; ++q) {
                __m128i picked[sources];
                for (int k = 0; k < sources; ++k) {
                    picked[k] = pick(at[masks::source_quarter(ByHalves, q, k)], turn[q][k]);
                }
                // Paired, so that the ORs of one quarter do not wait on one another.
                for (int width = 1; width < sources; width *= 2) {
                    for (int k = 0; k + width < sources; k += 2 * width) {
                        picked[k] = _mm_or_si128(picked[k], picked[k + width]);
                    }
                }
                next[q] = picked[0];
            }
            for (int q = 0; q < quarters; ++q) {
                at[q] = next[q];
            }
        }
    }

    __attribute__((target("ssse3"))) static void
    run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        // One set per edge and mode, as is the table it is made from.
        static const auto all = masks::make(table);
        std::uint64_t s = random_detail::state;
        alignas(quarter) std::uint8_t laid[turn_permutations::slots];
        quarter_masks::lay(all.slots, from, laid);
        __m128i at[quarters];
        for (int q = 0; q < quarters; ++q) {
            at[q] = _mm_load_si128(reinterpret_cast<const __m128i*>(laid + q * quarter));
        }
        if (all.slots.halves) {
            follow<true>(all, at, s, count);
        } else {
            follow<false>(all, at, s, count);
        }
        for (int q = 0; q < quarters; ++q) {
            _mm_store_si128(reinterpret_cast<__m128i*>(laid + q * quarter), at[q]);
        }
        quarter_masks::gather(all.slots, laid, from);
        random_detail::state = s;
    }
};

} // namespace

void random_turns_ssse3(cube& c, int count) {
    random_turns<follow_ssse3>(c, count);
}

} // namespace permuted_shuffle
