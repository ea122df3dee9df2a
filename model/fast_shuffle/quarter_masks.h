#pragma once
// Byte-shuffle masks for vectors of 16 bytes. A table look-up reads a window of one, two or four
// 16-byte quarters of the 64 slots and gives 0 for a mask byte past it: pshufb (SSSE3) and
// i8x16.swizzle (WebAssembly) read one quarter, NEON's tbl up to four. So each quarter of a turn's
// result is put together from one look-up per window it can come from, whose mask keeps the bytes
// that come from that window and gives 0x80, past every window, for the rest.
//
// The slots are first laid out anew, so that fewer look-ups are needed: no turn moves a corner's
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

// For every turn of the edge and mode, result quarter and window read: the mask, for look-ups
// of Window quarters (1, 2 or 4).
template <int Edge, int Mode, int Window = 1> struct masks {
    static_assert(Window == 1 || Window == 2 || Window == 4);
    static constexpr int steps = largest_steps(Edge, Mode);
    static constexpr int turns = 3 * steps * Edge;
    static constexpr int windows = quarters / Window;

    layout slots;
    alignas(quarter) std::uint8_t of[turns][quarters][windows][quarter];

    // How many windows one quarter of the result is read from, in a layout by halves or not.
    static constexpr int sources(bool by_halves) {
        return by_halves && Window < quarters ? half / quarter / Window : windows;
    }

    // The first quarter of window k of result quarter q, in a layout by halves or not; where by
    // halves, the windows lie in the half of q, unless one window holds every quarter.
    static constexpr int window_start(bool by_halves, int q, int k) {
        return by_halves && Window < quarters ? q / 2 * 2 + k * Window : k * Window;
    }

    static masks make(const turn_permutations::table& table) {
        masks m{};
        m.slots = lay_out(table, turns);
        for (int t = 0; t < turns; ++t) {
            for (int d = 0; d < turn_permutations::slots; ++d) {
                const int to = m.slots.place[d];
                const int from = m.slots.place[table.turns[t].from[d]];
                for (int k = 0; k < sources(m.slots.halves); ++k) {
                    const int start = window_start(m.slots.halves, to / quarter, k) * quarter;
                    const bool here = from >= start && from < start + Window * quarter;
                    m.of[t][to / quarter][k][to % quarter] =
                        static_cast<std::uint8_t>(here ? from - start : 0x80);
                }
            }
        }
        return m;
    }
};

} // namespace quarter_masks
