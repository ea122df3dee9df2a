// The permuted scramble on WebAssembly's 128-bit vectors: i8x16.swizzle looks up one quarter, as
// SSSE3's pshufb does, so a turn takes eight of them where the slots' layout is by halves, sixteen
// where not.

#include <wasm_simd128.h>

#include <cstdint>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/vector_turns.h"

namespace permuted_shuffle {

namespace {

struct simd128_bytes {
    using vector = v128_t;
    static constexpr int window = 1;

    static vector load(const std::uint8_t* p) { return wasm_v128_load(p); }
    static void store(std::uint8_t* p, vector v) { wasm_v128_store(p, v); }
    static vector look_up(const vector* w, vector mask) { return wasm_i8x16_swizzle(w[0], mask); }
    static vector either(vector a, vector b) { return wasm_v128_or(a, b); }
};

template <int Edge, int Mode>
using follow_simd128 = vector_turns::follow<simd128_bytes, Edge, Mode>;

} // namespace

void follow_turns_simd128(const cube& c, turn_permutations::permutation& p, int count,
                          std::uint64_t& s) {
    follow_turns<follow_simd128>(c, p, count, s);
}

} // namespace permuted_shuffle
