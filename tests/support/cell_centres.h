#pragma once
// Where the picture shows a cell: the centre of cell (row, col) of a quad in the current layout,
// for a cube of edge n, found as the bilinear interpolation of the quad's corners in real numbers
// and rounded to the nearest pixel. It is worked out apart from the drawing's own integer formula
// (cell_seed), which the tests that look at the picture or point the mouse there do not repeat.

#include <array>
#include <cmath>

#include "view/layout.h"

// The point at the fractions (fx, fy) of cell (row, col), across its columns and down its rows.
inline layout_pos cell_point(const quad& q, int n, int row, int col, double fx, double fy) {
    const double u = (col + fx) / n;
    const double v = (row + fy) / n;
    const double w[4] = {(1 - u) * (1 - v), u * (1 - v), u * v, (1 - u) * v};
    double x = 0;
    double y = 0;
    for (int c = 0; c < 4; ++c) {
        x += w[c] * screen_points[q.q[c]];
        y += w[c] * screen_points[q.q[c] + 1];
    }
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

inline layout_pos cell_centre(const quad& q, int n, int row, int col) {
    return cell_point(q, n, row, col, 0.5, 0.5);
}

// Where a cell shows its own colour alone, whatever else the picture draws on it: near its four
// corners, inside the grid lines and outside the keyboard cursor's frame, clear of the symbol
// around its centre and of the hint marks along its middle lines.
inline std::array<layout_pos, 4> cell_corners_inside(const quad& q, int n, int row, int col) {
    constexpr double near = 0.12, far = 1 - near;
    return {cell_point(q, n, row, col, near, near), cell_point(q, n, row, col, far, near),
            cell_point(q, n, row, col, far, far), cell_point(q, n, row, col, near, far)};
}
