#include <vector>

#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "view/layout.h"

namespace {

using layout_test = picture_fixture;

std::vector<int> screen() {
    return {screen_points, screen_points + layout_entries};
}

// The expectations are written out here as numbers, not read from the layout's own table: the
// design points of the hexagon and its panels, and the same points worked out by hand for pictures
// of a few chosen sizes.
// clang-format off
const std::vector<int> design_layout = {
    600, 20,    // top
    600, 260,   // centre
    600, 500,   // bottom
    392, 140,   // upleft
    808, 140,   // upright
    392, 380,   // lowleft
    808, 380,   // lowright
    600, 540,  808, 660,  600, 780,  392, 660,   // panel_below, corners 0-3
    920, 20,   1128, 140, 1128, 380, 920, 260,   // panel_right
    248, 20,   248, 260,  40, 380,   40, 140,    // panel_left
};
// 601 x 401: both factors are exactly one half, and every design value is even.
const std::vector<int> half_layout = {
    300, 10,    // top
    300, 130,   // centre
    300, 250,   // bottom
    196, 70,    // upleft
    404, 70,    // upright
    196, 190,   // lowleft
    404, 190,   // lowright
    300, 270,  404, 330,  300, 390,  196, 330,   // panel_below
    460, 10,   564, 70,   564, 190,  460, 130,   // panel_right
    124, 10,   124, 130,  20, 190,   20, 70,     // panel_left
};
// 1803 x 1203: both factors are exactly 1.5.
const std::vector<int> one_and_a_half_layout = {
    900, 30,    // top
    900, 390,   // centre
    900, 750,   // bottom
    588, 210,   // upleft
    1212, 210,  // upright
    588, 570,   // lowleft
    1212, 570,  // lowright
    900, 810,  1212, 990,  900, 1170, 588, 990,  // panel_below
    1380, 30,  1692, 210, 1692, 570, 1380, 390,  // panel_right
    372, 30,   372, 390,  60, 570,   60, 210,    // panel_left
};
// clang-format on

// The layout a fresh program starts with, taken when this file's statics are made: screen_points
// is a constant table, made before any of them and before any test scales it.
const std::vector<int> layout_at_start = screen();

TEST_F(layout_test, BeforeScalingHoldsTheDesignTable) {
    EXPECT_EQ(layout_at_start, design_layout);
}

TEST_F(layout_test, DesignTableHoldsTheDesignPoints) {
    EXPECT_EQ(design_width, 1202.0f);
    EXPECT_EQ(design_height, 802.0f);
    for (int k = 0; k < layout_entries; ++k)
        EXPECT_EQ(design_points[k], static_cast<float>(design_layout[k])) << k;
}

TEST_F(layout_test, DesignSizeGivesTheDesignTable) {
    use_size(1202, 802);
    EXPECT_EQ(screen(), design_layout);
}

TEST_F(layout_test, HalfSizeHalvesEveryValue) {
    use_size(601, 401);
    EXPECT_EQ(screen(), half_layout);
    EXPECT_EQ(screen_point(pt_top).x, 300);
    EXPECT_EQ(screen_point(pt_top).y, 10);
    EXPECT_EQ(screen_point(pt_centre).y, 130);
    EXPECT_EQ(screen_point(pt_left2).x, 20);
    EXPECT_EQ(screen_point(pt_left2).y, 190);
}

TEST_F(layout_test, OneAndAHalfTimesTheSizeScalesEveryValue) {
    use_size(1803, 1203);
    EXPECT_EQ(screen(), one_and_a_half_layout);
}

struct point_case {
    layout_point point;
    int x, y;
};

struct size_case {
    int width, height;
    std::vector<point_case> points;
};

class scaled_layout_test : public picture_fixture,
                           public ::testing::WithParamInterface<size_case> {};

TEST_P(scaled_layout_test, ValuesAreTruncated) {
    use_size(GetParam().width, GetParam().height);
    for (const point_case& p : GetParam().points) {
        EXPECT_EQ(screen_point(p.point).x, p.x) << p.point;
        EXPECT_EQ(screen_point(p.point).y, p.y) << p.point;
    }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedSizes, scaled_layout_test,
    ::testing::Values(
        // 800/1202 = 0.66556 and 600/802 = 0.74813: top 399.3, 14.96; upleft 260.9, 104.7;
        // below1 537.8, 493.8.
        size_case{800, 600, {{pt_top, 399, 14}, {pt_upleft, 260, 104}, {pt_below1, 537, 493}}},
        // 490/1202 = 0.40765 and 301/802 = 0.37531.
        size_case{490,
                  301,
                  {{pt_top, 244, 7},
                   {pt_centre, 244, 97},
                   {pt_bottom, 244, 187},
                   {pt_upleft, 159, 52},
                   {pt_upright, 329, 52},
                   {pt_lowleft, 159, 142},
                   {pt_lowright, 329, 142},
                   {pt_below0, 244, 202},
                   {pt_below1, 329, 247},
                   {pt_below2, 244, 292},
                   {pt_below3, 159, 247},
                   {pt_right0, 375, 7},
                   {pt_right1, 459, 52},
                   {pt_right2, 459, 142},
                   {pt_right3, 375, 97},
                   {pt_left0, 101, 7},
                   {pt_left1, 101, 97},
                   {pt_left2, 16, 142},
                   {pt_left3, 16, 52}}}));

TEST_F(layout_test, AxesScaleIndependently) {
    use_size(1202, 401);
    for (int k = 0; k < layout_entries; k += 2) {
        EXPECT_EQ(screen_points[k], design_layout[k]) << k;
        EXPECT_EQ(screen_points[k + 1], half_layout[k + 1]) << k + 1;
    }
}

TEST_F(layout_test, ZeroWidthPutsEveryXAtZero) {
    use_size(0, 802);
    for (int k = 0; k < layout_entries; k += 2) {
        EXPECT_EQ(screen_points[k], 0) << k;
        EXPECT_EQ(screen_points[k + 1], design_layout[k + 1]) << k + 1;
    }
}

TEST_F(layout_test, ScalingTwiceChangesNothing) {
    use_size(800, 600);
    const std::vector<int> once = screen();
    EXPECT_NE(once, design_layout);
    scale_layout(view);
    EXPECT_EQ(screen(), once);
    use_size(1202, 802);
    EXPECT_EQ(screen(), design_layout);
}

// The game's own call, before the main window gives it a picture.
TEST_F(layout_test, WithoutAPictureTheLayoutStays) {
    use_size(800, 600);
    const std::vector<int> before = screen();
    view_image = nullptr;
    scale_layout();
    EXPECT_EQ(screen(), before);
}

// Quads in corner order, at the design size.
TEST_F(layout_test, QuadsTakeTheirCornersInQuadOrder) {
    use_size(1202, 802);
    auto corners = [](const quad& q) {
        std::vector<int> v;
        for (layout_point p : q.q) {
            v.push_back(screen_point(p).x);
            v.push_back(screen_point(p).y);
        }
        return v;
    };
    EXPECT_EQ(corners(panel_left), (std::vector<int>{40, 140, 248, 20, 248, 260, 40, 380}));
    EXPECT_EQ(corners(panel_right), (std::vector<int>{920, 20, 1128, 140, 1128, 380, 920, 260}));
    EXPECT_EQ(corners(panel_below), (std::vector<int>{600, 540, 808, 660, 600, 780, 392, 660}));
    EXPECT_EQ(corners(quad_left), (std::vector<int>{392, 140, 600, 260, 600, 500, 392, 380}));
    EXPECT_EQ(corners(quad_top), (std::vector<int>{600, 20, 808, 140, 600, 260, 392, 140}));
    EXPECT_EQ(corners(quad_right), (std::vector<int>{600, 260, 808, 140, 808, 380, 600, 500}));
}

// Each panel is a visible quad moved, corner for corner.
TEST_F(layout_test, PanelsAreTranslatedVisibleQuads) {
    struct copy {
        quad panel, original;
        float dx, dy;
    };
    for (const copy& c :
         {copy{panel_below, quad_top, 0, 520}, copy{panel_right, quad_left, 528, -120},
          copy{panel_left, quad_right, -560, -120}})
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(design_points[c.panel.q[k]], design_points[c.original.q[k]] + c.dx);
            EXPECT_EQ(design_points[c.panel.q[k] + 1], design_points[c.original.q[k] + 1] + c.dy);
        }
}

// Points inside a quad at the design size, worked out by hand: the corners themselves, the
// middle of quad_top, a third of the way into quad_left (461.33, 260) and a point a cursor frame
// corner would take in quad_top (641.6, 60), each coordinate truncated once.
TEST_F(layout_test, PointInQuadInterpolatesTheCornersAndTruncatesOnce) {
    use_size(1202, 802);
    struct example {
        quad q;
        int parts, row_parts, col_parts;
        int x, y;
    };
    const example examples[] = {
        {quad_left, 4, 0, 0, 392, 140}, {quad_left, 4, 0, 4, 600, 260},
        {quad_left, 4, 4, 4, 600, 500}, {quad_left, 4, 4, 0, 392, 380},
        {quad_top, 2, 1, 1, 600, 140},  {quad_left, 3, 1, 1, 461, 260},
        {quad_top, 30, 2, 8, 641, 60},  {panel_left, 6, 3, 3, 144, 200},
    };
    for (const example& e : examples) {
        const layout_pos p = point_in_quad(e.q, e.parts, e.row_parts, e.col_parts);
        EXPECT_EQ(p.x, e.x) << e.parts << " " << e.row_parts << " " << e.col_parts;
        EXPECT_EQ(p.y, e.y) << e.parts << " " << e.row_parts << " " << e.col_parts;
    }
}

} // namespace
