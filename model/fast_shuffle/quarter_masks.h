#pragma once
// Byte-shuffle masks for vectors of 16 bytes: pshufb (SSSE3) and i8x16.swizzle (WebAssembly) pick
// only within one 16-byte quarter of the 64 slots, and both give 0 for a mask byte of 0x80. So
// each quarter of a turn's result is put together from one shuffle per source quarter, whose mask
// keeps the bytes that come from that quarter and zeroes the rest.
//
// The slots are first laid out anew, so that fewer shuffles are needed: no turn moves a corner's
// cell to an edge's, for instance, so when the cells that can reach one another fit in one half
// of the slots, each quarter of the result comes from the two quarters of its half only.

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "model/fast_shuffle/turn_permutations.h"

namespace quarter_masks {

inline constexpr int quarters = 4;
inline constexpr int quarter = turn_permutations::slots / quarters;
inline constexpr int half = 2 * quarter;

// For every turn of the edge and mode, result quarter and source quarter: the mask.
template <int Edge, int Mode> struct masks {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);
    static constexpr int turns = 3 * steps * Edge;

    // Where each slot of a permutation lies in the vectors.
    std::uint8_t place[turn_permutations::slots];
    // Whether the result's quarters 0 and 1 come from quarters 0 and 1 alone, and 2 and 3 from 2
    // and 3: then only sources 0 and 1 of of[t][q] are used, counted from the half's first quarter.
    bool halves;
    alignas(quarter) std::uint8_t of[turns][quarters][quarters][quarter];

    // The quarter that source k of result quarter q is, in a layout by halves or not.
    static constexpr int source_quarter(bool by_halves, int q, int k) {
        return by_halves ? q / 2 * 2 + k : k;
    }

    static masks make(const turn_permutations::table& table) {
        masks m{};
        m.lay_out(table);
        for (int t = 0; t < turns; ++t) {
            for (int d = 0; d < turn_permutations::slots; ++d) {
                const int to = m.place[d];
                const int from = m.place[table.turns[t].from[d]];
                for (int k = 0; k < quarters; ++k) {
                    const bool here = from / quarter == source_quarter(m.halves, to / quarter, k);
                    m.of[t][to / quarter][k][to % quarter] =
                        static_cast<std::uint8_t>(here ? from % quarter : 0x80);
                }
            }
        }
        return m;
    }

    // Vectors of a permutation, and back.
    void lay(const std::uint8_t* from, std::uint8_t* laid) const {
        for (int d = 0; d < turn_permutations::slots; ++d) {
            laid[place[d]] = from[d];
        }
    }
    void gather(const std::uint8_t* laid, std::uint8_t* from) const {
        for (int d = 0; d < turn_permutations::slots; ++d) {
            from[d] = laid[place[d]];
        }
    }

private:
    // The slots that the turns can carry into one another, largest groups first, each into the
    // first half that has room; where they do not all fit, every slot stays where it is.
    void lay_out(const turn_permutations::table& table) {
        constexpr int slots = turn_permutations::slots;
        std::uint8_t group[slots];
        std::iota(group, group + slots, 0);
        const auto root = [&group](int d) {
            while (group[d] != d) {
                d = group[d] = group[group[d]];
            }
            return d;
        };
        for (int t = 0; t < turns; ++t) {
            for (int d = 0; d < slots; ++d) {
                group[root(d)] = static_cast<std::uint8_t>(root(table.turns[t].from[d]));
            }
        }
        int size[slots] = {};
        int order[slots];
        for (int d = 0; d < slots; ++d) {
            ++size[root(d)];
            order[d] = d;
        }
        std::stable_sort(order, order + slots, [&](int a, int b) {
            return size[root(a)] > size[root(b)] ||
                   (size[root(a)] == size[root(b)] && root(a) < root(b));
        });
        int filled[2] = {0, 0};
        int half_of[slots];
        for (int k = 0; k < slots; ++k) {
            const int d = order[k];
            if (root(d) == d) {
                const int h = filled[0] + size[d] <= half ? 0 : 1;
                half_of[d] = h;
                filled[h] += size[d];
            }
        }
        halves = filled[1] <= half;
        for (int k = 0; k < slots; ++k) {
            const int d = order[k];
            const int h = half_of[root(d)];
            place[d] = static_cast<std::uint8_t>(halves ? h * half + --filled[h] : d);
        }
    }
};

} // namespace quarter_masks
