#pragma once
// Cells and points the interaction tests share: points at cell centres of the current layout, and
// cubes coloured apart and compared cell by cell. Free of any test framework, so the GoogleTest
// and the Qt Test programs both use it.

#include <cmath>

#include "model/cube.h"
#include "view/layout.h"

namespace interact_test {

// Quad numbers as the drag logic counts the visible faces.
inline constexpr int left_face = 1;
inline constexpr int top_face = 2;
inline constexpr int right_face = 3;

inline const quad& visible_quad(int number) {
    static constexpr quad quads[] = {quad_left, quad_top, quad_right};
    return quads[number - 1];
}

// The centre of cell (row, col) of a quad in the current layout, for a cube of edge n: the bilinear
// interpolation of the corners, rounded to the nearest pixel.
inline layout_pos cell_centre(const quad& q, int n, int row, int col) {
    const double fx = (col + 0.5) / n;
    const double fy = (row + 0.5) / n;
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), fx * fy, (1 - fx) * fy};
    double x = 0;
    double y = 0;
    for (int c = 0; c < 4; ++c) {
        x += w[c] * screen_points[q.q[c]];
        y += w[c] * screen_points[q.q[c] + 1];
    }
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Gives every cell of the cube its own colour, none of them black or white.
inline void colour_cells_apart(cube& c) {
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.size(); ++i) {
            for (int j = 0; j < c.size(); ++j) {
                c.cells[f][i][j] =
                    0x010305u * static_cast<TColor>((f * c.size() + i) * c.size() + j + 1);
            }
        }
    }
}

inline bool same_cells(const cube& a, const cube& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < a.size(); ++i) {
            for (int j = 0; j < a.size(); ++j) {
                if (a.cells[f][i][j] != b.cells[f][i][j]) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace interact_test
