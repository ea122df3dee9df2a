#pragma once
// Where the picture shows each cell: the centre its fill starts from, in picture pixels, for the
// current layout. Shared by the tests that look at the picture.

#include "raster/colors.h"
#include "view/layout.h"

struct cell_point {
    int x;
    int y;
};

// The quad each face is drawn in, and the colour of each face on a solved cube.
inline constexpr quad face_quads[6] = {quad_left,   quad_top,   quad_right,
                                       panel_right, panel_left, panel_below};
inline constexpr TColor solved_colours[6] = {clRed, clBlue, clYellow, clBlack, clGreen, clWhite};

// Bilinear interpolation at the middle of cell (i, j) of an n x n quad, truncated once.
inline cell_point cell_centre(const quad& q, int n, int i, int j) {
    const layout_pos q0 = screen_point(q.q[0]);
    const layout_pos q1 = screen_point(q.q[1]);
    const layout_pos q2 = screen_point(q.q[2]);
    const layout_pos q3 = screen_point(q.q[3]);
    const int row_near = 2 * n - 2 * i - 1;
    const int row_far = 2 * i + 1;
    const int col_near = 2 * n - 2 * j - 1;
    const int col_far = 2 * j + 1;
    auto at = [&](int c0, int c1, int c2, int c3) {
        return (row_near * (col_far * c1 + col_near * c0) +
                row_far * (col_far * c2 + col_near * c3)) /
               (4 * n * n);
    };
    return {at(q0.x, q1.x, q2.x, q3.x), at(q0.y, q1.y, q2.y, q3.y)};
}
