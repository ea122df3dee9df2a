#include "view/cursor_frame.h"

#include "raster/canvas.h"
#include "view/face_quads.h"
#include "view/layout.h"

cursor_cell keyboard_cursor{0, 1, 1};
bool cursor_shown = false;

namespace {

// The frame's corners lie this many tenths of a cell inside the cell's own corners: clear of the
// grid lines, and large enough to see at a glance.
constexpr int inset_tenths = 2;

// The point of quad q a fraction col_tenths / (10 n) of the way from Q0 towards Q1 and
// row_tenths / (10 n) from Q0 towards Q3, interpolated from screen_points and truncated once.
layout_pos inside(const quad& q, int n, int row_tenths, int col_tenths) {
    const layout_pos p0 = screen_point(q.q[0]), p1 = screen_point(q.q[1]);
    const layout_pos p2 = screen_point(q.q[2]), p3 = screen_point(q.q[3]);
    const long long whole = 10LL * n;
    const long long v = row_tenths, u = col_tenths;
    auto at = [&](int c0, int c1, int c2, int c3) {
        return static_cast<int>(
            ((whole - v) * ((whole - u) * c0 + u * c1) + v * (u * c2 + (whole - u) * c3)) /
            (whole * whole));
    };
    return {at(p0.x, p1.x, p2.x, p3.x), at(p0.y, p1.y, p2.y, p3.y)};
}

void outline(TCanvas* canvas, const layout_pos (&corners)[4]) {
    canvas->MoveTo(corners[3].x, corners[3].y);
    for (const layout_pos& p : corners) {
        canvas->LineTo(p.x, p.y);
    }
}

} // namespace

void draw_cursor_frame(TCanvas* canvas, int n) {
    const cursor_cell c = keyboard_cursor;
    if (!cursor_shown || c.face < 0 || c.face >= visible_faces || c.row < 0 || c.row >= n ||
        c.col < 0 || c.col >= n) {
        return;
    }
    const quad& q = face_quads[c.face];
    const int near_row = 10 * c.row + inset_tenths, far_row = 10 * (c.row + 1) - inset_tenths;
    const int near_col = 10 * c.col + inset_tenths, far_col = 10 * (c.col + 1) - inset_tenths;
    const layout_pos corners[4] = {inside(q, n, near_row, near_col),
                                   inside(q, n, near_row, far_col), inside(q, n, far_row, far_col),
                                   inside(q, n, far_row, near_col)};
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = 5;
    outline(canvas, corners);
    canvas->Pen.Color = clBlack;
    canvas->Pen.Width = 2;
    outline(canvas, corners);
    canvas->Pen.Width = 1;
}
