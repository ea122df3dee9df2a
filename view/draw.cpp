#include "view/draw.h"

#include "model/cube.h"
#include "raster/picture_view.h"
#include "view/cursor_frame.h"
#include "view/face_quads.h"
#include "view/layout.h"
#include "view/phase_hints.h"
#include "view/symbols.h"

namespace {

// The faces in the order their cells are filled, each in its quad of face_quads.
constexpr int fill_order[6] = {0, 1, 2, 3, 5, 4};

// The grids go in this order, each with its quad's corners in quad order.
constexpr quad grid_order[6] = {quad_top,    quad_right,  quad_left,
                                panel_below, panel_right, panel_left};

// The hexagon with its inner edges: one polyline, then the edge from centre down to bottom.
constexpr layout_point hexagon_path[9] = {pt_upleft,  pt_top,    pt_upright, pt_lowright, pt_bottom,
                                          pt_lowleft, pt_upleft, pt_centre,  pt_upright};
// Panel outlines start at their stored corner 0 (for panel_left that is not its quad's Q0).
constexpr layout_point panel_corner0[3] = {pt_below0, pt_right0, pt_left0};

void move_to(TCanvas* canvas, layout_point p) {
    canvas->MoveTo(screen_points[p], screen_points[p + 1]);
}
void line_to(TCanvas* canvas, layout_point p) {
    canvas->LineTo(screen_points[p], screen_points[p + 1]);
}

// Outline, inner edges, panels and the grids of all six quads with the canvas's current pen.
void draw_frame(TCanvas* canvas, int n) {
    move_to(canvas, hexagon_path[0]);
    for (int k = 1; k < 9; ++k)
        line_to(canvas, hexagon_path[k]);
    move_to(canvas, pt_centre);
    line_to(canvas, pt_bottom);
    for (layout_point corner0 : panel_corner0) {
        move_to(canvas, corner0);
        for (int k = 1; k <= 4; ++k)
            line_to(canvas, static_cast<layout_point>(corner0 + 2 * (k % 4)));
    }
    for (const quad& q : grid_order) {
        const layout_pos p0 = screen_point(q.q[0]), p1 = screen_point(q.q[1]);
        const layout_pos p2 = screen_point(q.q[2]), p3 = screen_point(q.q[3]);
        draw_grid(canvas, n, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    }
}

// (a*p + b*q) / n, summed whole and truncated once.
int between(int a, int p, int b, int q, int n) {
    return static_cast<int>((static_cast<long long>(a) * p + static_cast<long long>(b) * q) / n);
}

} // namespace

// The centre of cell (i, j) lies (2i + 1) / 2n of the way along the rows and (2j + 1) / 2n along
// the columns.
layout_pos cell_seed(int n, const quad& q, int i, int j) {
    return point_in_quad(q, 2 * n, 2 * i + 1, 2 * j + 1);
}

void draw_grid(TCanvas* canvas, int n, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
               int y3) {
    for (int k = 1; k < n; ++k) {
        canvas->MoveTo(between(k, x0, n - k, x1, n), between(k, y0, n - k, y1, n));
        canvas->LineTo(between(k, x3, n - k, x2, n), between(k, y3, n - k, y2, n));
    }
    for (int k = 1; k < n; ++k) {
        canvas->MoveTo(between(k, x0, n - k, x3, n), between(k, y0, n - k, y3, n));
        canvas->LineTo(between(k, x1, n - k, x2, n), between(k, y1, n - k, y2, n));
    }
}

void draw_cube(const cube* c, const cursor_cell* cursor) {
    if (view_image != nullptr)
        draw_cube(*view_image, c, cursor);
}

void draw_cube(TPictureView& picture, const cube* c, const cursor_cell* cursor) {
    if (c == nullptr || c->n < 1 || c->n > cube::max_size)
        return;
    const int width = picture.Width(), height = picture.Height();
    const int n = c->n;
    TBitmap* bitmap = picture.Picture()->Bitmap();
    bitmap->SetWidth(width);
    bitmap->SetHeight(height);
    TCanvas* canvas = bitmap->Canvas();
    canvas->Refresh();

    canvas->Pen.Color = clBlack;
    canvas->Brush.Color = clBlack;
    canvas->Rectangle(0, 0, width, height);

    // The white frame, two pixels wide, is what bounds every fill.
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = 2;
    draw_frame(canvas, n);

    for (const int face : fill_order) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                canvas->Brush.Color = c->cells[face][i][j];
                const layout_pos seed = cell_seed(n, face_quads[face], i, j);
                canvas->FloodFill(seed.x, seed.y, clWhite, fsBorder);
            }
        }
    }

    canvas->Pen.Color = clBlack;
    canvas->Pen.Width = 1;
    draw_frame(canvas, n);

    if (symbols_shown) {
        for (const int face : fill_order)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    draw_cell_symbol(canvas, n, face_quads[face], i, j, c->cells[face][i][j]);
    }
    draw_phase_hints(canvas);
    if (cursor != nullptr)
        draw_cursor_frame(canvas, n, *cursor);
}
