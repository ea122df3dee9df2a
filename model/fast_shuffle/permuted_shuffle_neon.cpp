// The permuted scramble on 64-bit ARM: NEON's tbl with four registers looks up any of the 64
// slots, as AVX-512 VBMI's vpermb does, so a turn takes four of them, one per quarter of its
// result.

#include <arm_neon.h>

#include <cstdint>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/vector_turns.h"

namespace permuted_shuffle {

namespace {

struct neon_bytes {
    using vector = uint8x16_t;
    static constexpr int window = 4;

    static vector load(const std::uint8_t* p) { return vld1q_u8(p); }
    static void store(std::uint8_t* p, vector v) { vst1q_u8(p, v); }
    static vector look_up(const vector* w, vector mask) {
        return vqtbl4q_u8(uint8x16x4_t{{w[0], w[1], w[2], w[3]}}, mask);
    }
    static vector either(vector a, vector b) { return vorrq_u8(a, b); }
};

template <int Edge, int Mode> using follow_neon = vector_turns::follow<neon_bytes, Edge, Mode>;

} // namespace

void follow_turns_neon(const cube& c, turn_permutations::permutation& p, int count,
                       std::uint64_t& s) {
    follow_turns<follow_neon>(c, p, count, s);
}

} // namespace permuted_shuffle
