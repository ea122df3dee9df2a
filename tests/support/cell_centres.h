#pragma once
// Where the picture shows a cell: the centre of cell (row, col) of a quad in the current layout,
// for a cube of edge n, found as the bilinear interpolation of the quad's corners in real numbers
// and rounded to the nearest pixel. It is worked out apart from the drawing's own integer formula
// (cell_seed), which the tests that look at the picture or point the mouse there do not repeat.

#include <cmath>

#include "view/layout.h"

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
