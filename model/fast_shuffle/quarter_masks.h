#pragma once
// Byte-shuffle masks for vectors of 16 bytes: pshufb (SSSE3) and i8x16.swizzle (WebAssembly) pick
// only within one 16-byte quarter of the 64 cell indices, and both give 0 for a mask byte of
// 0x80. So each quarter of a turn's result is put together from one shuffle per source quarter,
// whose mask keeps the bytes that come from that quarter and zeroes the rest.

#include <cstdint>

#include "model/fast_shuffle/turn_permutations.h"

namespace quarter_masks {

inline constexpr int quarters = 4;
inline constexpr int quarter = turn_permutations::slots / quarters;

// For every turn of the edge and mode, result quarter and source quarter: the mask.
template <int Edge, int Mode> struct masks {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);
    static constexpr int turns = 3 * steps * Edge;

    alignas(quarter) std::uint8_t of[turns][quarters][quarters][quarter];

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
};

} // namespace quarter_masks
