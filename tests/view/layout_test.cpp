#include <vector>

#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "view/layout.h"

namespace {

using layout_test = picture_fixture;

std::vector<int> screen() {
    return {screen_points, screen_points + layout_entries};
}
std::vector<int> design_as_ints() {
    std::vector<int> v;
    for (float f : design_points)
        v.push_back(static_cast<int>(f));
    return v;
}

// Must run before anything scales the layout in this process.
TEST_F(layout_test, BeforeScalingHoldsTheDesignTable) {
    EXPECT_EQ(screen(), design_as_ints());
}

TEST_F(layout_test, DesignSizeGivesTheDesignTable) {
    use_size(1202, 802);
    EXPECT_EQ(screen(), design_as_ints());
    EXPECT_EQ(design_width, 1202.0f);
    EXPECT_EQ(design_height, 802.0f);
}

TEST_F(layout_test, HalfSizeHalvesEveryValue) {
    use_size(601, 401);
    for (int k = 0; k < layout_entries; ++k)
        EXPECT_EQ(screen_points[k] * 2, static_cast<int>(design_points[k])) << k;
    EXPECT_EQ(screen_point(pt_top).x, 300);
    EXPECT_EQ(screen_point(pt_top).y, 10);
    EXPECT_EQ(screen_point(pt_centre).y, 130);
    EXPECT_EQ(screen_point(pt_left2).x, 20);
    EXPECT_EQ(screen_point(pt_left2).y, 190);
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
        size_case{800, 600, {{pt_top, 399, 14}, {pt_upleft, 260, 104}, {pt_below1, 537, 493}}},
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
        EXPECT_EQ(screen_points[k], static_cast<int>(design_points[k]));
        EXPECT_EQ(screen_points[k + 1] * 2, static_cast<int>(design_points[k + 1]));
    }
}

TEST_F(layout_test, ZeroWidthPutsEveryXAtZero) {
    use_size(0, 802);
    for (int k = 0; k < layout_entries; k += 2) {
        EXPECT_EQ(screen_points[k], 0);
        EXPECT_EQ(screen_points[k + 1], static_cast<int>(design_points[k + 1]));
    }
}

TEST_F(layout_test, ScalingTwiceChangesNothing) {
    use_size(800, 600);
    const std::vector<int> once = screen();
    scale_layout();
    EXPECT_EQ(screen(), once);
    use_size(1202, 802);
    EXPECT_EQ(screen(), design_as_ints());
}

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

} // namespace
