#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "view/draw.h"

namespace {

using op = TCanvasOp;

// The outline and panels of one frame pass, as (is a MoveTo, point).
const std::vector<std::pair<bool, layout_point>> outline_path = {
    {true, pt_upleft},   {false, pt_top},     {false, pt_upright}, {false, pt_lowright},
    {false, pt_bottom},  {false, pt_lowleft}, {false, pt_upleft},  {false, pt_centre},
    {false, pt_upright}, {true, pt_centre},   {false, pt_bottom},  {true, pt_below0},
    {false, pt_below1},  {false, pt_below2},  {false, pt_below3},  {false, pt_below0},
    {true, pt_right0},   {false, pt_right1},  {false, pt_right2},  {false, pt_right3},
    {false, pt_right0},  {true, pt_left0},    {false, pt_left1},   {false, pt_left2},
    {false, pt_left3},   {false, pt_left0},
};

const quad grid_quads[6] = {quad_top, quad_right, quad_left, panel_below, panel_right, panel_left};
const int fill_faces[6] = {0, 1, 2, 3, 5, 4};

struct line_op {
    op::Kind kind;
    int x, y;
    bool operator==(const line_op&) const = default;
};

std::vector<line_op> positions(const std::vector<op>& ops) {
    std::vector<line_op> v;
    for (const op& o : ops)
        v.push_back({o.kind, o.a, o.b});
    return v;
}

// A grid of n x n cells on a quad joins the points k/n of the way along two opposite sides, for
// k = 1 .. n-1 and both pairs of sides: 2(n - 1) segments.
struct segment {
    double x0, y0, x1, y1;
};

std::vector<segment> grid_segments(const quad& q, int n) {
    const layout_pos a = screen_point(q.q[0]), b = screen_point(q.q[1]);
    const layout_pos c = screen_point(q.q[2]), d = screen_point(q.q[3]);
    const auto along = [n](layout_pos from, layout_pos to, int k) {
        return std::pair{from.x + (to.x - from.x) * double(k) / n,
                         from.y + (to.y - from.y) * double(k) / n};
    };
    std::vector<segment> v;
    for (int k = 1; k < n; ++k) {
        for (const auto& [p, r] : {std::pair{along(a, b, k), along(d, c, k)},
                                   std::pair{along(a, d, k), along(b, c, k)}}) {
            v.push_back({p.first, p.second, r.first, r.second});
        }
    }
    return v;
}

// Whether the lines (a MoveTo, then a LineTo, for each) are the grid's segments, in any order and
// either way round, each end within a pixel of where it lies.
testing::AssertionResult draws_grid(const std::vector<line_op>& lines, const quad& q, int n) {
    std::vector<segment> wanted = grid_segments(q, n);
    if (lines.size() != 2 * wanted.size()) {
        return testing::AssertionFailure()
               << lines.size() << " operations for " << wanted.size() << " segments";
    }
    const auto near = [](double x, double y, const line_op& o) {
        return std::abs(o.x - x) <= 1 && std::abs(o.y - y) <= 1;
    };
    for (std::size_t k = 0; k < lines.size(); k += 2) {
        const line_op& from = lines[k];
        const line_op& to = lines[k + 1];
        if (from.kind != op::MoveTo || to.kind != op::LineTo) {
            return testing::AssertionFailure() << "operation " << k << " starts no line";
        }
        const auto found = std::find_if(wanted.begin(), wanted.end(), [&](const segment& s) {
            return (near(s.x0, s.y0, from) && near(s.x1, s.y1, to)) ||
                   (near(s.x1, s.y1, from) && near(s.x0, s.y0, to));
        });
        if (found == wanted.end()) {
            return testing::AssertionFailure()
                   << "the line from " << from.x << ", " << from.y << " to " << to.x << ", " << to.y
                   << " divides no side";
        }
        wanted.erase(found);
    }
    return testing::AssertionSuccess();
}

class draw_order_test : public picture_fixture, public ::testing::WithParamInterface<int> {
protected:
    // One frame pass: the outline, then the grid of each quad in grid order. Drawn white, then
    // black.
    void ExpectFrame(const std::vector<op>& pass, int n) {
        const std::vector<line_op> lines = positions(pass);
        std::size_t k = 0;
        for (; k < outline_path.size(); ++k) {
            const auto [move, p] = outline_path[k];
            EXPECT_EQ(lines[k], (line_op{move ? op::MoveTo : op::LineTo, screen_point(p).x,
                                         screen_point(p).y}))
                << "outline step " << k;
        }
        for (const quad& q : grid_quads) {
            const std::size_t grid_ops = 4 * static_cast<std::size_t>(n - 1);
            EXPECT_TRUE(draws_grid({lines.begin() + k, lines.begin() + k + grid_ops}, q, n))
                << "the grid from operation " << k;
            k += grid_ops;
        }
    }
};

TEST_P(draw_order_test, FollowsTheDrawingSequence) {
    const int n = GetParam();
    use_size(1202, 802);
    phase = 1;
    auto c = numbered_cube(n);
    std::vector<op> trace;
    view.Canvas()->Trace = &trace;
    draw_cube(view, c.get());
    view.Canvas()->Trace = nullptr;

    const std::size_t frame_ops = outline_path.size() + 6 * 4 * static_cast<std::size_t>(n - 1);
    const std::size_t fills = 6u * n * n;
    ASSERT_EQ(trace.size(), 4 + 2 * frame_ops + fills);

    EXPECT_EQ(trace[0], (op{op::SetWidth, 1202, 0, 0, 0, 0, clBlack, 1, clWhite}));
    EXPECT_EQ(trace[1], (op{op::SetHeight, 802, 0, 0, 0, 0, clBlack, 1, clWhite}));
    EXPECT_EQ(trace[2].kind, op::Refresh);
    EXPECT_EQ(trace[3], (op{op::Rectangle, 0, 0, 1202, 802, 0, clBlack, 1, clBlack}));

    const std::vector<op> white(trace.begin() + 4, trace.begin() + 4 + frame_ops);
    const std::vector<op> black(trace.end() - frame_ops, trace.end());
    ExpectFrame(white, n);
    ExpectFrame(black, n);
    int white_lines = 0;
    for (const op& o : white) {
        EXPECT_EQ(o.pen_color, clWhite);
        EXPECT_EQ(o.pen_width, 2);
        white_lines += o.kind == op::LineTo;
    }
    for (const op& o : black) {
        EXPECT_EQ(o.pen_color, clBlack);
        EXPECT_EQ(o.pen_width, 1);
    }
    EXPECT_EQ(white_lines, 21 + 12 * (n - 1));

    std::size_t k = 4 + frame_ops;
    for (int face : fill_faces)
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j, ++k) {
                const layout_pos seed = cell_seed(n, face_quads[face], i, j);
                EXPECT_EQ(trace[k].kind, op::FloodFill);
                EXPECT_EQ(trace[k].a, seed.x);
                EXPECT_EQ(trace[k].b, seed.y);
                EXPECT_EQ(trace[k].color, clWhite);
                EXPECT_EQ(trace[k].brush_color, c->cells[face][i][j]) << face << i << j;
            }

    // What the drawing leaves on the canvas.
    EXPECT_EQ(view.Canvas()->Pen.Color, clBlack);
    EXPECT_EQ(view.Canvas()->Pen.Width, 1);
    EXPECT_EQ(view.Canvas()->Brush.Color, c->cells[4][n - 1][n - 1]);
}

INSTANTIATE_TEST_SUITE_P(Edges, draw_order_test, ::testing::Values(2, 3, 50));

using draw_size_test = picture_fixture;

TEST_F(draw_size_test, PictureSizeIsTakenFromTheView) {
    use_size(490, 301);
    auto c = numbered_cube(3);
    draw_cube(view, c.get());
    EXPECT_EQ(bitmap().Width(), 490);
    EXPECT_EQ(bitmap().Height(), 301);
    view.SetSize(200, 700);
    draw_cube(view, c.get());
    EXPECT_EQ(bitmap().Width(), 200);
    EXPECT_EQ(bitmap().Height(), 700);
}

struct grid_case {
    int n;
    quad q;
    std::vector<line_op> lines;
};

class draw_grid_test : public picture_fixture, public ::testing::WithParamInterface<grid_case> {};

TEST_P(draw_grid_test, ColumnsThenRowsDividedOnce) {
    use_size(1202, 802);
    const grid_case& g = GetParam();
    std::vector<op> trace;
    view.Canvas()->Trace = &trace;
    const layout_pos a = screen_point(g.q.q[0]), b = screen_point(g.q.q[1]);
    const layout_pos c = screen_point(g.q.q[2]), d = screen_point(g.q.q[3]);
    draw_grid(view.Canvas(), g.n, a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y);
    EXPECT_EQ(positions(trace), g.lines);
}

INSTANTIATE_TEST_SUITE_P(Examples, draw_grid_test,
                         ::testing::Values(grid_case{3,
                                                     quad_top,
                                                     {{op::MoveTo, 738, 100},
                                                      {op::LineTo, 530, 220},
                                                      {op::MoveTo, 669, 60},
                                                      {op::LineTo, 461, 180},
                                                      {op::MoveTo, 461, 100},
                                                      {op::LineTo, 669, 220},
                                                      {op::MoveTo, 530, 60},
                                                      {op::LineTo, 738, 180}}},
                                           grid_case{2,
                                                     quad_top,
                                                     {{op::MoveTo, 704, 80},
                                                      {op::LineTo, 496, 200},
                                                      {op::MoveTo, 496, 80},
                                                      {op::LineTo, 704, 200}}}));

struct seed_case {
    int face, i, j;
    int x, y;
};

class seed_test : public picture_fixture, public ::testing::WithParamInterface<seed_case> {};

TEST_P(seed_test, CellCentreIsTruncatedOnce) {
    use_size(1202, 802);
    const seed_case& s = GetParam();
    const layout_pos seed = cell_seed(3, face_quads[s.face], s.i, s.j);
    EXPECT_EQ(seed.x, s.x);
    EXPECT_EQ(seed.y, s.y);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, seed_test,
    ::testing::Values(
        seed_case{0, 0, 0, 426, 200}, seed_case{0, 0, 1, 496, 240}, seed_case{0, 1, 0, 426, 280},
        seed_case{0, 2, 2, 565, 440}, seed_case{1, 0, 0, 600, 60}, seed_case{1, 0, 1, 669, 100},
        seed_case{1, 1, 0, 530, 100}, seed_case{2, 0, 0, 634, 280}, seed_case{2, 0, 1, 704, 240},
        seed_case{2, 1, 0, 634, 360}, seed_case{3, 0, 0, 954, 80}, seed_case{3, 0, 1, 1024, 120},
        seed_case{5, 0, 0, 600, 580}, seed_case{5, 0, 1, 669, 620}, seed_case{4, 0, 0, 74, 160},
        seed_case{4, 0, 1, 144, 120}, seed_case{4, 1, 0, 74, 240}));

} // namespace
