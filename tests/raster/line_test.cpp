#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "raster/picture_view.h"

namespace {

using pixel_set = std::set<std::pair<int, int>>;

struct line_case {
    int x0, y0, x1, y1;
};

// Draws one white line on a black bitmap and returns the white pixels, shifted back by offset.
pixel_set draw_line(const line_case& l, int width, int size = 60, int offset = 20) {
    TBitmap bitmap;
    bitmap.SetWidth(size);
    bitmap.SetHeight(size);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = width;
    canvas->MoveTo(l.x0 + offset, l.y0 + offset);
    canvas->LineTo(l.x1 + offset, l.y1 + offset);
    pixel_set on;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (bitmap.GetPixel(x, y) == clWhite)
                on.insert({x - offset, y - offset});
    return on;
}

// Distance along the minor axis from the ideal line through the two end points.
double minor_distance(const line_case& l, int x, int y) {
    const double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    if (std::abs(dx) >= std::abs(dy))
        return std::abs(l.y0 + dy * (x - l.x0) / dx - y);
    return std::abs(l.x0 + dx * (y - l.y0) / dy - x);
}

bool connected(const pixel_set& on, std::pair<int, int> from, bool diagonals) {
    std::set<std::pair<int, int>> seen{from};
    std::vector<std::pair<int, int>> todo{from};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0))
                    continue;
                std::pair<int, int> next{x + dx, y + dy};
                if (on.count(next) && seen.insert(next).second)
                    todo.push_back(next);
            }
    }
    return seen.size() == on.size();
}

class line_test : public ::testing::TestWithParam<line_case> {};

TEST_P(line_test, ThinLineIsBresenhamWithoutItsEndPoint) {
    const line_case& l = GetParam();
    const pixel_set on = draw_line(l, 1);
    const int steps = std::max(std::abs(l.x1 - l.x0), std::abs(l.y1 - l.y0));
    EXPECT_EQ(static_cast<int>(on.size()), steps);
    EXPECT_TRUE(on.count({l.x0, l.y0}));
    EXPECT_FALSE(on.count({l.x1, l.y1}));
    for (auto [x, y] : on)
        EXPECT_LE(minor_distance(l, x, y), 0.5) << x << "," << y;
    EXPECT_TRUE(connected(on, {l.x0, l.y0}, true));
}

TEST_P(line_test, WideLineIsEdgeConnectedAndCoversBothEnds) {
    const line_case& l = GetParam();
    const pixel_set thin = draw_line(l, 1);
    const pixel_set wide = draw_line(l, 2);
    for (const auto& p : thin)
        EXPECT_TRUE(wide.count(p)) << p.first << "," << p.second;
    EXPECT_TRUE(wide.count({l.x1, l.y1}));
    for (auto [x, y] : wide)
        EXPECT_LE(minor_distance(l, x, y), 1.5) << x << "," << y;
    EXPECT_TRUE(connected(wide, {l.x0, l.y0}, false));
}

// A bitmap that shows only part of a line shows exactly that part of it.
TEST_P(line_test, ClippingCutsTheLineAndNothingElse) {
    const line_case& l = GetParam();
    for (int width : {1, 2}) {
        const pixel_set whole = draw_line(l, width, 60, 20);
        const pixel_set window = draw_line(l, width, 9, 0);
        pixel_set expected;
        for (auto [x, y] : whole)
            if (x >= 0 && y >= 0 && x < 9 && y < 9)
                expected.insert({x, y});
        EXPECT_EQ(window, expected) << "width " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Octants, line_test,
                         ::testing::Values(line_case{0, 0, 15, 0}, line_case{15, 3, 0, 3},
                                           line_case{2, 0, 2, 13}, line_case{4, 13, 4, -3},
                                           line_case{0, 0, 12, 12}, line_case{12, 12, 0, 0},
                                           line_case{-4, 10, 10, -4}, line_case{0, 0, 17, 5},
                                           line_case{17, 5, 0, 0}, line_case{-3, 1, 11, 8},
                                           line_case{1, -5, 6, 14}, line_case{6, 14, 1, -5},
                                           line_case{13, -2, -1, 9}, line_case{0, 0, 1, 0},
                                           line_case{-6, 4, 15, 7}, line_case{3, 2, 5, 19}));

TEST(line_test, EndPointBecomesThePenPosition) {
    TBitmap bitmap;
    TCanvas* canvas = bitmap.Canvas();
    canvas->MoveTo(3, 4);
    EXPECT_EQ(canvas->PenPos.x, 3);
    EXPECT_EQ(canvas->PenPos.y, 4);
    canvas->LineTo(-7, 9);
    EXPECT_EQ(canvas->PenPos.x, -7);
    EXPECT_EQ(canvas->PenPos.y, 9);
}

TEST(line_test, ThinPolylineDrawsEachCornerOnce) {
    const pixel_set a = draw_line({0, 0, 10, 0}, 1);
    const pixel_set b = draw_line({10, 0, 10, 10}, 1);
    EXPECT_TRUE(a.count({0, 0}));
    EXPECT_FALSE(a.count({10, 0}));
    EXPECT_TRUE(b.count({10, 0}));
}

TEST(line_test, ZeroLengthAndZeroWidthDrawNothingThin) {
    EXPECT_TRUE(draw_line({5, 5, 5, 5}, 1).empty());
    EXPECT_TRUE(draw_line({0, 0, 10, 4}, 0).empty());
    EXPECT_TRUE(draw_line({0, 0, 10, 4}, -3).empty());
}

TEST(line_test, FarAwayEndPointsAreClippedNotWalked) {
    TBitmap bitmap;
    bitmap.SetWidth(8);
    bitmap.SetHeight(6);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen.Color = clWhite;
    canvas->MoveTo(INT_MIN, 3);
    canvas->LineTo(INT_MAX, 3);
    canvas->MoveTo(INT_MAX, INT_MIN);
    canvas->LineTo(INT_MIN, INT_MAX); // passes near the bitmap, far outside it at both ends
    canvas->MoveTo(-1000000, -1000000);
    canvas->LineTo(-900000, 2000000);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(bitmap.GetPixel(x, 3), clWhite);
    EXPECT_EQ(bitmap.GetPixel(0, 0), clBlack);
}

// Lines on a bitmap with no pixels, then on one of no width, draw nothing; the sanitizer build
// checks that no pixel store is touched. Here: the calls were made and moved the pen, and the
// bitmap, once it has pixels, starts black everywhere.
TEST(line_test, EmptyBitmapIsHarmless) {
    TBitmap bitmap;
    TCanvas* canvas = bitmap.Canvas();
    std::vector<TCanvasOp> trace;
    canvas->Trace = &trace;
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = 2;
    canvas->MoveTo(0, 0);
    canvas->LineTo(100, 50);
    EXPECT_EQ(canvas->PenPos.x, 100);
    EXPECT_EQ(canvas->PenPos.y, 50);
    bitmap.SetHeight(500);
    canvas->LineTo(0, 400);
    EXPECT_EQ(canvas->PenPos.x, 0);
    EXPECT_EQ(canvas->PenPos.y, 400);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 500);
    const std::vector<TCanvasOp> expected = {
        {TCanvasOp::MoveTo, 0, 0, 0, 0, 0, clWhite, 2, clWhite},
        {TCanvasOp::LineTo, 100, 50, 0, 0, 0, clWhite, 2, clWhite},
        {TCanvasOp::SetHeight, 500, 0, 0, 0, 0, clWhite, 2, clWhite},
        {TCanvasOp::LineTo, 0, 400, 0, 0, 0, clWhite, 2, clWhite},
    };
    EXPECT_EQ(trace, expected);

    bitmap.SetWidth(120);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 120; ++x)
            ASSERT_EQ(bitmap.GetPixel(x, y), clBlack) << x << "," << y;
    // The pen is where the last line ended, and draws from there now that there are pixels.
    canvas->LineTo(0, 0);
    EXPECT_EQ(bitmap.GetPixel(0, 400), clWhite);
}

struct polygon_case {
    std::vector<std::pair<int, int>> corners;
    int width;
};

class closed_outline_test : public ::testing::TestWithParam<polygon_case> {};

// Inside or within `margin` of the convex polygon (corners clockwise on screen).
bool near_polygon(const std::vector<std::pair<int, int>>& c, int x, int y, double margin) {
    for (std::size_t k = 0; k < c.size(); ++k) {
        auto [ax, ay] = c[k];
        auto [bx, by] = c[(k + 1) % c.size()];
        const double cross =
            static_cast<double>(bx - ax) * (y - ay) - static_cast<double>(by - ay) * (x - ax);
        if (cross < -margin * std::hypot(bx - ax, by - ay))
            return false;
    }
    return true;
}

// An outline drawn as one closed polyline holds a 4-connected fill started inside it.
TEST_P(closed_outline_test, FillStaysInside) {
    const auto& c = GetParam().corners;
    TBitmap bitmap;
    bitmap.SetWidth(120);
    bitmap.SetHeight(120);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Pen.Color = clWhite;
    canvas->Pen.Width = GetParam().width;
    canvas->MoveTo(c[0].first, c[0].second);
    for (std::size_t k = 1; k <= c.size(); ++k)
        canvas->LineTo(c[k % c.size()].first, c[k % c.size()].second);
    int sx = 0, sy = 0;
    for (auto [x, y] : c) {
        sx += x;
        sy += y;
    }
    canvas->Brush.Color = clRed;
    canvas->FloodFill(sx / static_cast<int>(c.size()), sy / static_cast<int>(c.size()), clWhite,
                      fsBorder);
    int red = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x)
            if (bitmap.GetPixel(x, y) == clRed) {
                ++red;
                EXPECT_TRUE(near_polygon(c, x, y, 1.5)) << x << "," << y;
            }
    EXPECT_GT(red, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, closed_outline_test,
    ::testing::Values(polygon_case{{{10, 50}, {60, 21}, {110, 50}, {60, 79}}, 1},
                      polygon_case{{{10, 50}, {60, 21}, {110, 50}, {60, 79}}, 2},
                      polygon_case{{{20, 20}, {55, 40}, {55, 100}, {20, 80}}, 1},
                      polygon_case{{{20, 20}, {55, 40}, {55, 100}, {20, 80}}, 2},
                      polygon_case{{{5, 5}, {114, 7}, {60, 113}}, 1},
                      polygon_case{{{5, 5}, {114, 7}, {60, 113}}, 2},
                      polygon_case{{{30, 3}, {36, 4}, {93, 116}, {87, 115}}, 2}));

} // namespace
