#include <gtest/gtest.h>

#include "cube_cells.h"

#include <algorithm>

std::unique_ptr<cube> make_cube(int n, int mode, TColor outside) {
    auto c = std::make_unique<cube>(n, mode);
    // Rewrite the whole store, then the used part again as the constructor left it.
    const auto solved = std::make_unique<cube>(n, mode);
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < cube::max_size; ++i) {
            std::fill_n(c->cells[f][i], cube::max_size, outside);
        }
        for (int i = 0; i < n; ++i) {
            std::copy_n(solved->cells[f][i], n, c->cells[f][i]);
        }
    }
    return c;
}

std::unique_ptr<cube> labelled_cube(int n, int mode, TColor outside) {
    auto c = make_cube(n, mode, outside);
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                c->cells[f][i][j] = label(f, i, j);
            }
        }
    }
    return c;
}

std::vector<TColor> used_cells(const cube& c) {
    std::vector<TColor> values;
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.n; ++i) {
            values.insert(values.end(), c.cells[f][i], c.cells[f][i] + c.n);
        }
    }
    return values;
}

bool outside_untouched(const cube& c, TColor outside) {
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < cube::max_size; ++i) {
            for (int j = 0; j < cube::max_size; ++j) {
                if ((i >= c.n || j >= c.n) && c.cells[f][i][j] != outside) {
                    return false;
                }
            }
        }
    }
    return true;
}

void expect_permutes_used_cells_only(int n, int mode, const std::function<void(cube&)>& turn) {
    const auto c = labelled_cube(n, mode, sentinel);
    const auto twin = labelled_cube(n, mode, other_sentinel);
    std::vector<TColor> before = used_cells(*c);
    turn(*c);
    turn(*twin);
    std::vector<TColor> after = used_cells(*c);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(outside_untouched(*c, sentinel));
    EXPECT_EQ(first_difference(*c, *twin), "");
}
