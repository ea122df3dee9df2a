// The permuted scramble on SSSE3, for processors without AVX-512 VBMI: sixteen pshufb per turn,
// with the masks of quarter_masks.h.

#include <immintrin.h>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

using quarter_masks::quarter;
using quarter_masks::quarters;

template <int Edge, int Mode> struct follow_ssse3 {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);

    // The bytes of one source quarter that the mask keeps, in their places in the result.
    __attribute__((target("ssse3"))) static __m128i pick(__m128i source, const std::uint8_t* mask) {
        return _mm_shuffle_epi8(source, _mm_load_si128(reinterpret_cast<const __m128i*>(mask)));
    }

    __attribute__((target("ssse3"))) static void
    run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        // One set per edge and mode, as is the table it is made from.
        static const auto all = quarter_masks::masks<Edge, Mode>::make(table);
        std::uint64_t s = random_detail::state;
        __m128i at[quarters];
        for (int q = 0; q < quarters; ++q) {
            at[q] = _mm_load_si128(reinterpret_cast<const __m128i*>(from + q * quarter));
        }
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            __m128i next[quarters];
            for (int q = 0; q < quarters; ++q) {
                next[q] =
                    _mm_or_si128(_mm_or_si128(pick(at[0], turn[q][0]), pick(at[1], turn[q][1])),
                                 _mm_or_si128(pick(at[2], turn[q][2]), pick(at[3], turn[q][3])));
            }
            for (int q = 0; q < quarters; ++q) {
                at[q] = next[q];
            }
        }
        for (int q = 0; q < quarters; ++q) {
            _mm_store_si128(reinterpret_cast<__m128i*>(from + q * quarter), at[q]);
        }
        random_detail::state = s;
    }
};

} // namespace

void random_turns_ssse3(cube& c, int count) {
    random_turns<follow_ssse3>(c, count);
}

} // namespace permuted_shuffle
