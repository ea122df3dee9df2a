#pragma once
// The random turns of a small cube as permutations of its cells, so that a scramble can follow
// where each cell's colour goes with byte shuffles and move the colours once at the end.

#include <cstdint>

#include "model/cube.h"
#include "model/largest_steps.h"

namespace turn_permutations {

// Cubes whose 6*N*N cells have indices that fit in one 64-byte vector: edges 2 and 3.
inline constexpr int slots = 64;
constexpr bool fits(int n) {
    return n >= 2 && 6 * n * n <= slots;
}

// Index of cell (f, i, j) of a cube of edge n: its place when the used cells are laid out face by
// face and row by row.
constexpr int index_of(int n, int f, int i, int j) {
    return (f * n + i) * n + j;
}

// After the turn, slot d holds what slot from[d] held before. Slots past the used cells keep
// their own contents.
struct alignas(slots) permutation {
    std::uint8_t from[slots];
};

// Whether the tables hold the turns of a cube of edge n in this mode.
constexpr bool covers(int n, int mode) {
    const bool known_mode =
        mode == cube::mode_band || mode == cube::mode_standard || mode == cube::mode_band_step;
    return known_mode && fits(n);
}

inline constexpr int most_turns = 3 * largest_steps(3, cube::mode_band_step) * 3;

// Every random turn of one edge and mode, at index (axis * steps + count - 1) * N + layer, with
// the axes numbered as the scramble draws them.
struct table {
    permutation turns[most_turns];
};

// The table of the edge and mode of `c` (an edge that fits, mode 0, 1 or 2). Made on first use
// by the layer turns themselves, on cells labelled with their indices, so it cannot drift from
// them.
const table& of(const cube& c);

// No turn: every slot holds what it held.
permutation unmoved();

// Whether p moves the colours of a cube of edge n (one that fits) among its 6*N*N cells, each
// cell's to one cell, and leaves the slots past them as they are: what every run of turns gives.
// Bytes from elsewhere (a helper's answer) are used as a permutation only when it holds.
bool permutes_cells(const permutation& p, int n);

// `first`, then `second`: slot d holds what slot first.from[second.from[d]] held before both.
permutation then(const permutation& first, const permutation& second);

// Moves the colours of c (an edge that fits) as p says.
void move_colours(cube& c, const permutation& p);

} // namespace turn_permutations
