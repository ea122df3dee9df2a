#pragma once
// The generator behind randbelow, inline so that the scramble loop draws without a call.

#include <cstdint>

namespace random_detail {
// The generator's whole state. Seeding sets it; tests set it to repeat a sequence.
extern std::uint64_t state;
} // namespace random_detail

namespace wyrand {

// What the state moves on by at each draw.
inline constexpr std::uint64_t step = 0xA0761D6478BD642Fu;

// What the state is multiplied by, after this is XORed into it.
inline constexpr std::uint64_t mix = 0xE7037ED1A0B428DBu;

// The value drawn when the state has just become s: one 64 x 64 to 128-bit multiplication mixes
// it, and the top 31 bits are kept. Values depend on the state alone, so a loop that keeps its
// own copy of the state can compute several ahead.
inline std::int32_t value_at(std::uint64_t s) {
    const std::uint64_t t = s ^ mix;
#ifdef __wasm__
    // WebAssembly multiplies 64 by 64 bits to 64 only: both halves of the product are put
    // together from the four 32 x 32-bit products, inline rather than by a call to the compiler's
    // helper.
    const std::uint64_t s0 = s & 0xFFFFFFFFu;
    const std::uint64_t s1 = s >> 32;
    const std::uint64_t t0 = t & 0xFFFFFFFFu;
    const std::uint64_t t1 = t >> 32;
    const std::uint64_t lowest = s0 * t0;
    const std::uint64_t low_cross = s1 * t0;
    const std::uint64_t high_cross = s0 * t1;
    const std::uint64_t middle =
        (lowest >> 32) + (low_cross & 0xFFFFFFFFu) + (high_cross & 0xFFFFFFFFu);
    const std::uint64_t high = s1 * t1 + (low_cross >> 32) + (high_cross >> 32) + (middle >> 32);
    const std::uint64_t low = (lowest & 0xFFFFFFFFu) | (middle << 32);
    const std::uint64_t mixed = high ^ low;
#else
    __extension__ using wide = unsigned __int128;
    const wide product = static_cast<wide>(s) * t;
    const auto mixed =
        static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
#endif
    return static_cast<std::int32_t>(mixed >> 33);
}

} // namespace wyrand

// The generator's next value, 0 .. 2^31-1: a wyrand step (a Weyl sequence mixed by one 64 x 64
// to 128-bit multiplication), keeping the top 31 bits. Its short path from state to value lets
// the random turns start each turn's moves early.
inline std::int32_t draw_random() {
    return wyrand::value_at(random_detail::state += wyrand::step);
}
