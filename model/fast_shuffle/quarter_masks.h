#pragma once
// Byte-shuffle masks for vectors of 16 bytes: pshufb (SSSE3) and i8x16.swizzle (WebAssembly) pick
// only within one 16-byte quarter of the 64 slots, and both give 0 for a mask byte of 0x80. So
// each quarter of a turn's result is put together from one shuffle per source quarter, whose mask
// keeps the bytes that come from that quarter and zeroes the rest.
//
// The slots are first laid out anew, so that fewer shuffles are needed: no turn moves a corner's
// cell to an edge's, for instance, so when the cells that can reach one another fit in one half
// of the slots, each quarter of the result comes from the two quarters of its half only.

#include <cstdint>

#include "model/fast_shuffle/turn_permutations.h"

namespace quarter_masks {

inline constexpr int quarters = 4;
inline constexpr int quarter = turn_permutations::slots / quarters;
inline constexpr int half = 2 * quarter;

// Where each slot of a permutation lies in the vectors, for the first `turns` turns of a table:
// the slots that the turns can carry into one another, largest groups first, each into the first
// half that has room. Where they do not all fit, every slot stays where it is.
struct layout {
    std::uint8_t place[turn_permutations::slots];
    // Whether the result's quarters 0 and 1 come from quarters 0 and 1 alone, and 2 and 3 from 2
    // and 3.
    bool halves;
};

layout lay_out(const turn_permutations::table& table, int turns);

// The vectors' bytes for a permutation's slots, and back.
void lay(const layout& l, const std::uint8_t* from, std::uint8_t* laid);
void gather(const layout& l, const std::uint8_t* laid, std::uint8_t* from);

// For every turn of the edge and mode, result quarter and source quarter: the mask.
template <int Edge, int Mode> struct masks {
    static constexpr int steps = largest_steps(Edge, Mode);
    static constexpr int turns = 3 * steps * Edge;

    layout slots;
    alignas(quarter) std::uint8_t of[turns][quarters][quarters][quarter];

    // The quarter that source k of result quarter q is, in a layout by halves or not; where by
    // halves, only sources 0 and 1 of of[t][q] are used, counted from the half's first quarter.
    static constexpr int source_quarter(bool by_halves, int q, int k) {
        return by_halves ? q / 2 * 2 + k : k;
    }

    static masks make(const turn_permutations::table& table) {
        masks m{};
        m.slots = lay_out(table, turns);
        for (int t = 0; t < turns; ++t) {
            for (int d = 0; d < turn_permutations::slots; ++d) {
                const int to = m.slots.place[d];
                const int from = m.slots.place[table.turns[t].from[d]];
                for (int k = 0; k < quarters; ++k) {
                    const bool here =
                        from / quarter == source_quarter(m.slots.halves, to / quarter, k);
                    m.of[t][to / quarter][k][to % quarter] =
                        static_cast<std::uint8_t>(here ? from % quarter : 0x80);
                }
            }
        }
        return m;
    }
};

} // namespace quarter_masks
