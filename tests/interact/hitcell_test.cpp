#include "interact/hitcell.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/cube.h"
#include "model/thecube.h"

namespace {

struct corners {
    int x1, y1, x2, y2, x3, y3, x4, y4;
};

// quad_left of the 1202 x 802 picture: upleft, centre, bottom, lowleft.
constexpr corners left_corners{392, 140, 600, 260, 600, 500, 392, 380};
// quad_top of the 1202 x 802 picture: top, upright, centre, upleft. Its column line 2 joins the
// truncated points (738, 100) and (530, 220), one pixel off the rounded ones.
constexpr corners top_corners{600, 20, 808, 140, 600, 260, 392, 140};
// The same quad passed as P1, P4, P3, P2: rows and columns swap.
constexpr corners left_corners_swapped{392, 140, 392, 380, 600, 500, 600, 260};
// A picture of zero size puts every corner at one point.
constexpr corners collapsed{0, 0, 0, 0, 0, 0, 0, 0};
// The widest quad ints can hold.
constexpr corners whole_plane{INT_MIN, INT_MIN, INT_MAX, INT_MIN,
                              INT_MAX, INT_MAX, INT_MIN, INT_MAX};

constexpr int untouched = -7;

struct hit_case {
    const char* what;
    int n;
    corners q;
    int px, py;
    int result;
    int row; // expected output, or untouched when it must not be written
    int col;
};

const std::vector<hit_case> hit_cases = {
    {"first cell", 3, left_corners, 427, 200, 1, 0, 0},
    {"top row, last column", 3, left_corners, 565, 280, 1, 0, 2},
    {"last row, first column", 3, left_corners, 427, 360, 1, 2, 0},
    {"middle cell", 3, left_corners, 496, 320, 1, 1, 1},
    {"last cell", 3, left_corners, 565, 440, 1, 2, 2},
    {"first interior column line", 3, left_corners, 461, 300, 0, untouched, untouched},
    {"first interior row line, column written", 3, left_corners, 496, 280, 0, untouched, 1},
    {"on a grid line that truncation placed", 3, top_corners, 712, 115, 0, untouched, untouched},
    {"beside a grid line that truncation placed", 3, top_corners, 713, 115, 1, 0, 2},
    {"swapped corner order", 3, left_corners_swapped, 565, 280, 1, 2, 0},
    {"corner P1", 3, left_corners, 392, 140, 0, untouched, untouched},
    {"corner P2", 3, left_corners, 600, 260, 0, untouched, untouched},
    {"corner P3", 3, left_corners, 600, 500, 0, untouched, untouched},
    {"corner P4", 3, left_corners, 392, 380, 0, untouched, untouched},
    {"midpoint of edge P1-P2", 3, left_corners, 496, 200, 0, untouched, untouched},
    {"on edge P2-P3", 3, left_corners, 600, 380, 0, untouched, untouched},
    {"on edge P3-P4", 3, left_corners, 496, 440, 0, untouched, untouched},
    {"on edge P4-P1", 3, left_corners, 392, 260, 0, untouched, untouched},
    {"on the line of edge P1-P2, beyond the quad", 3, left_corners, 808, 380, 0, untouched,
     untouched},
    {"outside", 3, left_corners, 300, 300, 0, untouched, untouched},
    {"outside, next to the last column", 3, left_corners, 601, 380, 0, untouched, untouched},
    {"zero-size quad, its point", 3, collapsed, 0, 0, 0, untouched, untouched},
    {"zero-size quad, elsewhere", 3, collapsed, 10, 10, 0, untouched, untouched},
    {"edge 2, last cell", 2, left_corners, 565, 440, 1, 1, 1},
    {"edge 2, centre on both interior lines", 2, left_corners, 496, 320, 0, untouched, untouched},
    {"edge 2, first cell", 2, left_corners, 427, 200, 1, 0, 0},
    {"far outside, lowest ints", 3, left_corners, INT_MIN, INT_MIN, 0, untouched, untouched},
    {"far outside, highest ints", 3, left_corners, INT_MAX, INT_MAX, 0, untouched, untouched},
    {"far outside, mixed", 3, left_corners, INT_MIN, INT_MAX, 0, untouched, untouched},
    {"whole plane, centre", 3, whole_plane, 0, 0, 1, 1, 1},
    {"whole plane, near the far corner", 3, whole_plane, INT_MAX - 1, INT_MAX - 1, 1, 2, 2},
    {"whole plane, near the first corner", 3, whole_plane, INT_MIN + 1, INT_MIN + 1, 1, 0, 0},
    {"whole plane, on its outline", 3, whole_plane, INT_MAX, 0, 0, untouched, untouched},
};

// hitcell reads the edge from thecube: each test points it at a cube of the fixture, and TearDown
// clears it whatever happened, so that no later test finds it pointing at a cube that is gone.
class Hitcell : public testing::Test {
protected:
    void SetUp() override { use_edge(3); }
    void TearDown() override { thecube = nullptr; }

    void use_edge(int n) {
        ASSERT_TRUE(n == 2 || n == 3) << "no cube of edge " << n << " in the fixture";
        thecube = n == 2 ? &two : &three;
    }

    cube three{3, cube::mode_standard};
    cube two{2, cube::mode_standard};
};

TEST_F(Hitcell, LocatesThePointsOfTheTable) {
    for (const hit_case& c : hit_cases) {
        SCOPED_TRACE(c.what);
        use_edge(c.n);
        int row = untouched;
        int col = untouched;
        const corners& q = c.q;
        EXPECT_EQ(hitcell(q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4, c.px, c.py, row, col),
                  c.result);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, c.col);
    }
}

// Either winding of the outline finds the same cells: P1, P4, P3, P2 reverses the winding and
// swaps the outputs, for every cell centre of the face.
TEST_F(Hitcell, BothWindingsFindTheSameCell) {
    const corners& a = left_corners;
    const corners& b = left_corners_swapped;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Cell centres of the parallelogram, from its corners.
            const int px = a.x1 + ((2 * j + 1) * (a.x2 - a.x1) + (2 * i + 1) * (a.x4 - a.x1)) / 6;
            const int py = a.y1 + ((2 * j + 1) * (a.y2 - a.y1) + (2 * i + 1) * (a.y4 - a.y1)) / 6;
            int row = untouched;
            int col = untouched;
            ASSERT_EQ(hitcell(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.x4, a.y4, px, py, row, col), 1);
            EXPECT_EQ(row, i);
            EXPECT_EQ(col, j);
            ASSERT_EQ(hitcell(b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4, px, py, row, col), 1);
            EXPECT_EQ(row, j);
            EXPECT_EQ(col, i);
        }
    }
}

// N comes from the current cube at each call, not from an earlier one.
TEST_F(Hitcell, ReadsTheEdgeAtEveryCall) {
    const corners& q = left_corners;
    int row = untouched;
    int col = untouched;
    use_edge(3);
    ASSERT_EQ(hitcell(q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4, 496, 320, row, col), 1);
    use_edge(2);
    EXPECT_EQ(hitcell(q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4, 496, 320, row, col), 0);
    ASSERT_EQ(hitcell(q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4, 565, 280, row, col), 1);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 1);
}

} // namespace
