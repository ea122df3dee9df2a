// The permuted scramble on SSSE3, for processors without AVX-512 VBMI: the 64 cell indices lie
// in four 16-byte quarters, and pshufb can only pick within one. So each quarter of the result
// is put together from one pshufb per source quarter, whose mask keeps the bytes that come from
// that quarter and zeroes the rest (a mask byte with its top bit set gives 0).

#include <immintrin.h>

#include "model/permuted_shuffle.h"
#include "model/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

constexpr int quarters = 4;
constexpr int quarter = turn_permutations::slots / quarters;

template <int Edge, int Mode> struct follow_ssse3 {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);
    static constexpr int turns = 3 * steps * Edge;

    // For every turn, result quarter and source quarter: the pshufb mask.
    struct masks {
        alignas(quarter) std::uint8_t of[turns][quarters][quarters][quarter];
    };

    static masks make(const turn_permutations::table& table) {
        masks m{};
        for (int t = 0; t < turns; ++t) {
            for (int d = 0; d < turn_permutations::slots; ++d) {
                const int from = table.turns[t].from[d];
                for (int source = 0; source < quarters; ++source) {
                    const bool here = from / quarter == source;
                    m.of[t][d / quarter][source][d % quarter] =
                        static_cast<std::uint8_t>(here ? from % quarter : 0x80);
                }
            }
        }
        return m;
    }

    // The bytes of one source quarter that the mask keeps, in their places in the result.
    __attribute__((target("ssse3"))) static __m128i pick(__m128i source, const std::uint8_t* mask) {
        return _mm_shuffle_epi8(source, _mm_load_si128(reinterpret_cast<const __m128i*>(mask)));
    }

    __attribute__((target("ssse3"))) static void
    run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        // One set per edge and mode, as is the table it is made from.
        static const masks all = make(table);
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
