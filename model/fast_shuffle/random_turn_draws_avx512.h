#pragma once
// The draws of eight random turns at once in AVX-512 lanes, the same values as next_turn_index
// gives one turn at a time: the scalar loop spends most of its time on the mixing
// multiplications, and the lanes make eight of them in a few instructions.

#include <immintrin.h>

#include <cstdint>

#include "model/exact_divisor.h"
#include "model/random_source.h"

#define CUBE_AVX512 __attribute__((target("avx512f")))

namespace random_turn_draws_avx512 {

inline constexpr int lanes = 8;

// Plain operators on these compile to AVX-512 instructions in the functions below. (The
// shift and multiply intrinsics of GCC 12 trip its uninitialized-value warning inside its own
// header, so only the multiplication is an intrinsic, in its masked form.)
using u64s = std::uint64_t __attribute__((vector_size(64)));

// The products of the low 32 bits of each lane.
CUBE_AVX512 inline u64s products_of_low_halves(u64s a, u64s b) {
    return (u64s)_mm512_maskz_mul_epu32(0xFF, (__m512i)a, (__m512i)b);
}

// wyrand::value_at of each lane: the 128-bit product built from four 32 x 32-bit ones.
CUBE_AVX512 inline u64s values_at(u64s s) {
    const u64s b = s ^ wyrand::mix;
    const u64s low_low = products_of_low_halves(s, b);
    const u64s low_high = products_of_low_halves(s, b >> 32);
    const u64s high_low = products_of_low_halves(s >> 32, b);
    const u64s high_high = products_of_low_halves(s >> 32, b >> 32);
    // Bits 32..95 of the product, no carry lost: each of the three terms is below 2^32.
    const u64s middle = (low_low >> 32) + (low_high & 0xFFFFFFFF) + (high_low & 0xFFFFFFFF);
    const u64s low = (middle << 32) | (low_low & 0xFFFFFFFF);
    const u64s high = high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32);
    return (high ^ low) >> 33;
}

// exact_divisor::remainder of each lane (values below 2^31).
CUBE_AVX512 inline u64s remainders(u64s x, const exact_divisor& by) {
    const u64s multiplier = u64s{} + by.multiplier();
    const u64s quotient = products_of_low_halves(x, multiplier) >> by.shift_count();
    return x - quotient * by.divisor();
}

// The table indices of eight turns after each other from the generator's state s, as
// next_turn_index would draw them; advances s by their 24 draws.
template <int Edge, int Steps> CUBE_AVX512 inline u64s next_turn_indices(std::uint64_t& s) {
    constexpr exact_divisor by_axes(3);
    constexpr exact_divisor by_steps(Steps);
    constexpr exact_divisor by_layers(Edge);
    static_assert(by_steps.multiplier() < (std::uint64_t{1} << 32));
    // The axis of turn t is draw 3t + 1 from here, its count 3t + 2 and its layer 3t + 3.
    constexpr u64s turn_starts = {0, 3, 6, 9, 12, 15, 18, 21};
    const u64s axis_at = s + (turn_starts + 1) * wyrand::step;
    const u64s steps_at = axis_at + wyrand::step;
    const u64s layer_at = steps_at + wyrand::step;
    s += 3 * lanes * wyrand::step;
    const u64s axis = remainders(values_at(axis_at), by_axes);
    const u64s steps = remainders(values_at(steps_at), by_steps);
    const u64s layer = remainders(values_at(layer_at), by_layers);
    return (axis * Steps + steps) * Edge + layer;
}

} // namespace random_turn_draws_avx512

#undef CUBE_AVX512
