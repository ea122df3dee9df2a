#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "raster/pixel_format.h"
#include "view/cursor_frame.h"
#include "view/draw.h"

namespace {

// Inside one of the six quads or within `margin` pixels of it. Every quad runs clockwise on the
// screen, so a point inside lies on the right of each edge.
bool near_figure(int x, int y, double margin) {
    for (const quad& q : face_quads) {
        bool inside = true;
        for (int k = 0; k < 4; ++k) {
            const layout_pos a = screen_point(q.q[k]), b = screen_point(q.q[(k + 1) % 4]);
            const double cross = static_cast<double>(b.x - a.x) * (y - a.y) -
                                 static_cast<double>(b.y - a.y) * (x - a.x);
            if (cross < -margin * std::hypot(b.x - a.x, b.y - a.y))
                inside = false;
        }
        if (inside)
            return true;
    }
    return false;
}

class draw_pixels_test : public picture_fixture {
protected:
    void expect_black_background() {
        int wrong = 0;
        for (int y = 0; y < bitmap().Height(); ++y)
            for (int x = 0; x < bitmap().Width(); ++x)
                if (!near_figure(x, y, 3.0) && bitmap().GetPixel(x, y) != clBlack && ++wrong < 10)
                    ADD_FAILURE() << "background at " << x << "," << y;
    }
    void expect_seed_colours(const cube& c) {
        for (int f = 0; f < 6; ++f)
            for (int i = 0; i < c.n; ++i)
                for (int j = 0; j < c.n; ++j) {
                    const layout_pos s = cell_seed(c.n, face_quads[f], i, j);
                    EXPECT_EQ(bitmap().GetPixel(s.x, s.y), c.cells[f][i][j])
                        << "face " << f << " cell " << i << "," << j;
                }
    }
};

// The picture of a solved cube, quad by quad: the left face of the hexagon red, its top face blue
// and its right face yellow; the panel on the right black, the one on the left green and the one
// below white. That is faces 0 to 5 in quad_left, quad_top, quad_right, panel_right, panel_left
// and panel_below.
struct solved_quad {
    const char* name;
    quad where;
    TColor colour;
};
const solved_quad solved_picture[6] = {
    {"quad_left", quad_left, clRed},      {"quad_top", quad_top, clBlue},
    {"quad_right", quad_right, clYellow}, {"panel_right", panel_right, clBlack},
    {"panel_left", panel_left, clGreen},  {"panel_below", panel_below, clWhite},
};

TEST_F(draw_pixels_test, SolvedCubeShowsEachFaceAtEverySeed) {
    use_size(1202, 802);
    const cube c(3, cube::mode_standard);
    phase = 1;
    draw_cube(view, &c);
    for (const solved_quad& s : solved_picture)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const layout_pos p = cell_seed(3, s.where, i, j);
                EXPECT_EQ(bitmap().GetPixel(p.x, p.y), s.colour) << s.name << " " << i << j;
            }
    expect_black_background();
}

struct picture_case {
    int n, width, height;
};

class distinct_cells_test : public draw_pixels_test,
                            public ::testing::WithParamInterface<picture_case> {};

// With every cell a colour of its own, a fill that leaked would show at another cell's seed
// (the later fill takes the joined area) or in the background.
TEST_P(distinct_cells_test, EachFillStaysInItsCell) {
    use_size(GetParam().width, GetParam().height);
    auto c = numbered_cube(GetParam().n);
    draw_cube(view, c.get());
    expect_seed_colours(*c);
    expect_black_background();
}

INSTANTIATE_TEST_SUITE_P(Sizes, distinct_cells_test,
                         ::testing::Values(picture_case{2, 1202, 802}, picture_case{3, 1202, 802},
                                           picture_case{2, 490, 301}, picture_case{3, 490, 301},
                                           picture_case{50, 3840, 2160}));

class one_cell_test : public draw_pixels_test,
                      public ::testing::WithParamInterface<picture_case> {};

// Redrawing after one cell changed touches exactly the pixels that showed that cell.
TEST_P(one_cell_test, ChangingOneCellChangesOnlyItsArea) {
    use_size(GetParam().width, GetParam().height);
    const int n = GetParam().n;
    auto c = numbered_cube(n);
    for (int f = 0; f < 6; ++f) {
        const int i = (f + 1) % n, j = (2 * f) % n;
        draw_cube(view, c.get());
        const std::vector<std::uint32_t> before(bitmap().Pixels(),
                                                bitmap().Pixels() + view.Width() * view.Height());
        const TColor old = c->cells[f][i][j];
        c->cells[f][i][j] = 0x00ABCDEF;
        draw_cube(view, c.get());
        int area = 0;
        for (std::size_t k = 0; k < before.size(); ++k) {
            const bool was_cell = before[k] == to_pixel(old);
            area += was_cell;
            EXPECT_EQ(bitmap().Pixels()[k], was_cell ? to_pixel(0x00ABCDEF) : before[k]) << k;
        }
        EXPECT_GT(area, 0);
        c->cells[f][i][j] = old;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, one_cell_test,
                         ::testing::Values(picture_case{3, 1202, 802}, picture_case{2, 490, 301}));

// A white cell joins its borders but still bounds its neighbours; a black one looks like the
// background, with only its frame lines to show it.
TEST_F(draw_pixels_test, WhiteAndBlackCellsKeepTheirNeighboursApart) {
    use_size(1202, 802);
    auto c = numbered_cube(3);
    for (int f = 0; f < 6; ++f) {
        c->cells[f][1][1] = clWhite;
        c->cells[f][0][(f % 2) * 2] = clBlack;
    }
    draw_cube(view, c.get());
    expect_seed_colours(*c);
    expect_black_background();
}

// The cursor's frame is drawn only when the drawing is given a cursor, and only on a cell of a
// visible face that the cube has; it changes pixels inside that cell's quad alone.
TEST_F(draw_pixels_test, CursorFrameOnlyForACellOfAVisibleFace) {
    use_size(490, 301);
    auto c = numbered_cube(3);
    draw_cube(view, c.get());
    const std::vector<std::uint32_t> plain(bitmap().Pixels(),
                                           bitmap().Pixels() + view.Width() * view.Height());
    auto drawn_with = [&](const cursor_cell& cell) {
        draw_cube(view, c.get(), &cell);
        return std::vector<std::uint32_t>(bitmap().Pixels(),
                                          bitmap().Pixels() + view.Width() * view.Height());
    };
    for (const cursor_cell& off :
         {cursor_cell{3, 1, 1}, cursor_cell{-1, 1, 1}, cursor_cell{0, 3, 0}, cursor_cell{2, 0, -1}})
        EXPECT_EQ(drawn_with(off), plain) << off.face << " " << off.row << " " << off.col;
    // On quad_top's middle cell: every changed pixel lies within quad_top.
    const std::vector<std::uint32_t> framed = drawn_with({1, 1, 1});
    int changed = 0;
    for (std::size_t k = 0; k < framed.size(); ++k) {
        if (framed[k] == plain[k])
            continue;
        ++changed;
        const int x = static_cast<int>(k) % view.Width(), y = static_cast<int>(k) / view.Width();
        const layout_pos t = screen_point(pt_top), b = screen_point(pt_centre);
        const layout_pos l = screen_point(pt_upleft), r = screen_point(pt_upright);
        EXPECT_TRUE(x > l.x && x < r.x && y > t.y && y < b.y) << x << "," << y;
    }
    EXPECT_GT(changed, 0);
}

TEST_F(draw_pixels_test, FrameIsDrawnBlackOverWhite) {
    use_size(1202, 802);
    auto c = numbered_cube(3);
    std::vector<TCanvasOp> trace;
    view.Canvas()->Trace = &trace;
    draw_cube(view, c.get());
    view.Canvas()->Trace = nullptr;
    int starts = 0;
    for (const TCanvasOp& o : trace) {
        if (o.kind != TCanvasOp::MoveTo || o.pen_color != clBlack)
            continue;
        ++starts;
        EXPECT_EQ(bitmap().GetPixel(o.a, o.b), clBlack);
        bool white_next = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                white_next = white_next || bitmap().GetPixel(o.a + dx, o.b + dy) == clWhite;
        EXPECT_TRUE(white_next) << o.a << "," << o.b;
    }
    EXPECT_EQ(starts, 5 + 12 * 2);
}

class bad_size_test : public draw_pixels_test,
                      public ::testing::WithParamInterface<picture_case> {};

// Nothing is promised about the look, only that drawing stays inside the bitmap; the sanitizer
// build checks every access.
TEST_P(bad_size_test, DrawsWithoutLeavingTheBitmap) {
    use_size(GetParam().width, GetParam().height);
    auto c = numbered_cube(GetParam().n);
    phase = 2;
    lastaxis = 'v';
    draw_cube(view, c.get());
    EXPECT_EQ(bitmap().Width(), GetParam().width);
    EXPECT_EQ(bitmap().Height(), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, bad_size_test,
                         ::testing::Values(picture_case{3, 0, 0}, picture_case{3, 1, 1},
                                           picture_case{3, 0, 500}, picture_case{3, 7, 5},
                                           picture_case{50, 7, 5}, picture_case{50, 1, 1},
                                           picture_case{3, 8000, 8000}));

} // namespace
