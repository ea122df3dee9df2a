// The permuted scramble on SSSE3, for processors without AVX-512 VBMI: pshufb looks up one
// quarter, so a turn takes eight of them where the slots' layout is by halves, sixteen where not.

#include <immintrin.h>

#include <cstdint>

#include "model/fast_shuffle/permuted_shuffle.h"

#define CUBE_VECTOR_TARGET __attribute__((target("ssse3")))
#include "model/fast_shuffle/vector_turns.h"

namespace permuted_shuffle {

namespace {

struct ssse3_bytes {
    using vector = __m128i;
    static constexpr int window = 1;

    CUBE_VECTOR_TARGET static vector load(const std::uint8_t* p) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
    }
    CUBE_VECTOR_TARGET static void store(std::uint8_t* p, vector v) {
        _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
    }
    CUBE_VECTOR_TARGET static vector look_up(const vector* w, vector mask) {
        return _mm_shuffle_epi8(w[0], mask);
    }
    CUBE_VECTOR_TARGET static vector either(vector a, vector b) { return _mm_or_si128(a, b); }
};

template <int Edge, int Mode> using follow_ssse3 = vector_turns::follow<ssse3_bytes, Edge, Mode>;

} // namespace

void follow_turns_ssse3(const cube& c, turn_permutations::permutation& p, int count,
                        std::uint64_t& s) {
    follow_turns<follow_ssse3>(c, p, count, s);
}

} // namespace permuted_shuffle
