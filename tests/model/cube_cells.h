#pragma once
// Cubes whose cells can be told apart, and ways to look at them, for the model's tests; they are
// compared with first_difference (support/cube_compare.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/cube.h"
#include "support/cube_compare.h"

struct cell_at {
    int f;
    int i;
    int j;
};

// A value of its own for every cell of the used part of the store.
constexpr TColor label(int f, int i, int j) {
    return 0x01000000u + f * 10000 + i * 100 + j;
}

// What the unused part of the store holds in these tests.
inline constexpr TColor sentinel = 0xDEADBEEF;
inline constexpr TColor other_sentinel = 0x0BADF00D;

// A cube on the heap (tests keep several), its whole store set to `outside` first.
std::unique_ptr<cube> make_cube(int n, int mode, TColor outside = sentinel);

// As make_cube, with every used cell set to its label.
std::unique_ptr<cube> labelled_cube(int n, int mode, TColor outside = sentinel);

// Used cells of a cube, face by face, row by row.
std::vector<TColor> used_cells(const cube& c);

// True when every cell outside rows and columns 0..n-1 still holds `outside`.
bool outside_untouched(const cube& c, TColor outside);

// Makes `turn` on two labelled cubes of edge n whose unused stores differ, and expects it to
// permute the used cells, to leave the unused store alone and not to depend on what that store
// holds.
void expect_permutes_used_cells_only(int n, int mode, const std::function<void(cube&)>& turn);

// The axes of the model as the tests drive them.
struct axis_ops {
    const char* name;
    void (*spin)(cube& c, int count);
    void (*twist)(cube& c, int layer, int count);
};

inline const axis_ops all_axes[3] = {
    {"15", [](cube& c, int count) { c.spin15(count); },
     [](cube& c, int layer, int count) { c.twist15(layer, count); }},
    {"24", [](cube& c, int count) { c.spin24(count); },
     [](cube& c, int layer, int count) { c.twist24(layer, count); }},
    {"03", [](cube& c, int count) { c.spin03(count); },
     [](cube& c, int layer, int count) { c.twist03(layer, count); }},
};
