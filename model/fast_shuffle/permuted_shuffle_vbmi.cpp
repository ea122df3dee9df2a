// The permuted scramble on AVX-512 VBMI: one vpermb per turn moves all 64 cell indices, and the
// draws are made eight turns at a time in vector lanes, as they do not depend on the cube.

#include <immintrin.h>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/random_turn_draws_avx512.h"

namespace permuted_shuffle {

namespace {

template <int Edge, int Mode> struct follow_vbmi {
    static constexpr int steps = largest_steps(Edge, Mode);

    // Slot d takes what slot turn.from[d] held. (The unmasked form trips GCC 12's
    // uninitialized-value warning inside its own header; all-ones gives the same.)
    __attribute__((target("avx512f,avx512bw,avx512vbmi"))) static __m512i
    permute(__m512i at, const turn_permutations::permutation& turn) {
        return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_load_si512(turn.from), at);
    }

    __attribute__((target("avx512f,avx512bw,avx512vbmi"))) static void
    run(std::uint8_t* from, const turn_permutations::table& table, int count,
        std::uint64_t& state) {
        namespace lanes_of = random_turn_draws_avx512;
        std::uint64_t s = state; // in a register, whatever the stores touch
        __m512i at = _mm512_load_si512(from);
        int t = 0;
        for (; t + lanes_of::lanes <= count; t += lanes_of::lanes) {
            const lanes_of::u64s indices = lanes_of::next_turn_indices<Edge, steps>(s);
            for (int k = 0; k < lanes_of::lanes; ++k) {
                at = permute(at, table.turns[indices[k]]);
            }
        }
        for (; t < count; ++t) {
            at = permute(at, table.turns[next_turn_index<Edge, steps>(s)]);
        }
        _mm512_store_si512(from, at);
        state = s;
    }
};

} // namespace

void follow_turns_vbmi(const cube& c, turn_permutations::permutation& p, int count,
                       std::uint64_t& s) {
    follow_turns<follow_vbmi>(c, p, count, s);
}

} // namespace permuted_shuffle
