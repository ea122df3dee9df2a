// The permuted scramble on AVX-512 VBMI: one vpermb per turn moves all 64 cell indices, and the
// draws of later turns run alongside, as they do not depend on the cube.

#include <immintrin.h>

#include "model/permuted_shuffle.h"
#include "model/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

template <int Edge, int Steps> struct follow_vbmi {
    __attribute__((target("avx512f,avx512bw,avx512vbmi"))) static void
    run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        std::uint64_t s = random_detail::state;
        __m512i at = _mm512_load_si512(from);
        for (int t = 0; t < count; ++t) {
            const auto& turn = table.turns[next_turn_index<Edge, Steps>(s)];
            // Slot d takes what slot turn.from[d] held. (The unmasked form trips GCC 12's
            // uninitialized-value warning inside its own header; all-ones gives the same.)
            at = _mm512_maskz_permutexvar_epi8(~__mmask64{0}, _mm512_load_si512(turn.from), at);
        }
        _mm512_store_si512(from, at);
        random_detail::state = s;
    }
};

} // namespace

void random_turns_vbmi(cube& c, int count) {
    random_turns<follow_vbmi>(c, count);
}

} // namespace permuted_shuffle
