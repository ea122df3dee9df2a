#include "view/cursor_frame.h"

#include "raster/canvas.h"
#include "view/face_quads.h"
#include "view/layout.h"

namespace {

// The frame's corners lie this many tenths of a cell inside the cell's own corners: clear of the
// grid lines, and large enough to see at a glance.
constexpr int inset_tenths = 2;

void outline(TCanvas* canvas, const layout_pos (&corners)[4]) {
    canvas->MoveTo(corners[3].x, corners[3].y);
    for (const layout_pos& p : corners) {
        canvas->LineTo(p.x, p.y);
    }
}

} // namespace

void draw_cursor_frame(TCanvas* canvas, int n, const cursor_cell& c) {
    if (c.face < 0 || c.face >= visible_faces || c.row < 0 || c.row >= n || c.col < 0 ||
        c.col >= n) {
        return;
    }
    const quad& q = face_quads[c.face];
    const int near_row = 10 * c.row + inset_tenths, far_row = 10 * (c.row + 1) - inset_tenths;
    const int near_col = 10 * c.col + inset_tenths, far_col = 10 * (c.col + 1) - inset_tenths;
    const int tenths = 10 * n;
    const layout_pos corners[4] = {
        point_in_quad(q, tenths, near_row, near_col), point_in_quad(q, tenths, near_row, far_col),
        point_in_quad(q, tenths, far_row, far_col), point_in_quad(q, tenths, far_row, near_col)};
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = 5;
    outline(canvas, corners);
    canvas->Pen.Color = clBlack;
    canvas->Pen.Width = 2;
    outline(canvas, corners);
    canvas->Pen.Width = 1;
}
