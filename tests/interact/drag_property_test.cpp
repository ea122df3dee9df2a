// Random drags anywhere, on every line and far outside the picture: the drag logic never fails, the
// turn phase stays 1 or 2, and the cube only ever permutes its cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "interact/drag.h"
#include "interact/hitcell.h"
#include "interact_fixture.h"

namespace interact_test {
namespace {

const quad all_quads[] = {quad_left, quad_top, quad_right, panel_below, panel_right, panel_left};

std::vector<TColor> sorted_cells(const cube& c) {
    std::vector<TColor> v;
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.size(); ++i) {
            for (int j = 0; j < c.size(); ++j) {
                v.push_back(c.cells[f][i][j]);
            }
        }
    }
    std::sort(v.begin(), v.end());
    return v;
}

bool in_visible_face(layout_pos p) {
    for (int quad = left_face; quad <= right_face; ++quad) {
        const layout_point* q = visible_quad(quad).q;
        int row = 0;
        int col = 0;
        if (hitcell(screen_points[q[0]], screen_points[q[0] + 1], screen_points[q[1]],
                    screen_points[q[1] + 1], screen_points[q[2]], screen_points[q[2] + 1],
                    screen_points[q[3]], screen_points[q[3] + 1], p.x, p.y, row, col) == 1) {
            return true;
        }
    }
    return false;
}

class RandomPoints {
public:
    explicit RandomPoints(unsigned seed) : rng_(seed) {}

    layout_pos next(int width, int height, int n) {
        switch (below(5)) {
        case 0:
            return {between(-20, width + 20), between(-20, height + 20)};
        case 1:
            return {between(INT_MIN, INT_MAX), between(INT_MIN, INT_MAX)};
        case 2:
            return on_line(n);
        case 3: {
            const layout_pos p = screen_point(static_cast<layout_point>(2 * below(19)));
            return {p.x + between(-1, 1), p.y + between(-1, 1)};
        }
        default:
            return cell_centre(visible_quad(between(left_face, right_face)), n, below(n), below(n));
        }
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int below(int n) { return between(0, n - 1); }

    // A lattice point exactly on an outline or grid line of one of the six quads, joining the
    // same integer points the drawing and the hit test use.
    layout_pos on_line(int n) {
        const quad& q = all_quads[below(6)];
        const auto corner = [&](int c) { return screen_point(q.q[c]); };
        const int k = between(0, n);
        const bool columns = below(2) == 0;
        const layout_pos a = corner(0);
        const layout_pos b = columns ? corner(1) : corner(3);
        const layout_pos d = columns ? corner(3) : corner(1);
        const layout_pos c = corner(2);
        const auto interp = [&](layout_pos from, layout_pos to) {
            return layout_pos{(from.x * (n - k) + to.x * k) / n, (from.y * (n - k) + to.y * k) / n};
        };
        const layout_pos u = interp(a, b);
        const layout_pos v = interp(d, c);
        const int dx = v.x - u.x;
        const int dy = v.y - u.y;
        const int g = std::gcd(std::abs(dx), std::abs(dy));
        if (g == 0) {
            return u;
        }
        const int m = between(0, g);
        return {u.x + dx / g * m, u.y + dy / g * m};
    }

    std::mt19937 rng_;
};

struct picture_size {
    int width;
    int height;
};

const picture_size sizes[] = {{1202, 802}, {601, 401}, {800, 600}, {490, 301}, {0, 0}, {3, 2000}};

TEST_F(InteractTest, RandomDragsKeepTheCubeAndThePhaseSound) {
    RandomPoints points(20240611u);
    int located_drags = 0;
    int layer_turns = 0;
    for (int n : {3, 2, 5}) {
        use_cube(n);
        const std::vector<TColor> cells = sorted_cells(model);
        for (const picture_size& size : sizes) {
            resize(size.width, size.height);
            for (int drag = 0; drag < 3000; ++drag) {
                const layout_pos down = points.next(size.width, size.height, n);
                const layout_pos up = points.next(size.width, size.height, n);
                const cube before = model;
                const int phase_before = phase;
                const char lastaxis_before = lastaxis;

                const bool located = interpret_drag(down.x, down.y, up.x, up.y);

                ASSERT_EQ(located, in_visible_face(down) && in_visible_face(up))
                    << down.x << "," << down.y << " -> " << up.x << "," << up.y;
                ASSERT_TRUE(phase == 1 || phase == 2);
                if (phase == 2) {
                    ASSERT_TRUE(lastaxis == 'f' || lastaxis == 'p' || lastaxis == 'v');
                }
                if (!located) {
                    ASSERT_TRUE(same_cells(model, before));
                    ASSERT_EQ(phase, phase_before);
                    ASSERT_EQ(lastaxis, lastaxis_before);
                }
                located_drags += located ? 1 : 0;
                layer_turns += phase != phase_before ? 1 : 0;
                if (phase != phase_before) {
                    // Only an admitted layer turn switches the phase; it turns and names its axis.
                    ASSERT_FALSE(same_cells(model, before));
                    ASSERT_NE(lastaxis, 0);
                } else if (phase_before == 2) {
                    // In phase 2 nothing but a layer turn may move the cells.
                    ASSERT_TRUE(same_cells(model, before));
                }
                ASSERT_EQ(sorted_cells(model), cells);
            }
        }
    }
    // The points reach the faces often enough for turns of every kind to happen.
    EXPECT_GT(located_drags, 1000);
    EXPECT_GT(layer_turns, 50);
}

} // namespace
} // namespace interact_test
