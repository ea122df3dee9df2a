// Random drags anywhere, on every line and far outside the picture: the drag logic never fails, the
// turn phase stays 1 or 2, and the cube only ever permutes its cells, by one quarter turn of a
// layer about the axis the drag names or of the whole cube.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "interact/drag.h"
#include "interact_fixture.h"
#include "support/located_cell.h"

namespace interact_test {
namespace {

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
    return locate_visible(p.x, p.y).has_value();
}

// Whether `after` is `before` turned by a quarter turn, either way, of one layer about the axis
// that the letter names: 'v' the vertical axis of twist15, 'p' that of twist24, 'f' that of
// twist03.
bool one_layer_turn(const cube& before, const cube& after, char axis) {
    for (int layer = 0; layer < before.size(); ++layer) {
        for (int count : {1, 3}) {
            cube turned = before;
            switch (axis) {
            case 'v':
                turned.twist15(layer, count);
                break;
            case 'p':
                turned.twist24(layer, count);
                break;
            case 'f':
                turned.twist03(layer, count);
                break;
            default:
                return false;
            }
            if (first_difference(after, turned).empty()) {
                return true;
            }
        }
    }
    return false;
}

// Whether `after` is `before` turned whole by a quarter turn, either way, about any axis.
bool one_whole_turn(const cube& before, const cube& after) {
    for (void (cube::*spin)(int) : {&cube::spin15, &cube::spin24, &cube::spin03}) {
        for (int count : {1, 3}) {
            cube turned = before;
            (turned.*spin)(count);
            if (first_difference(after, turned).empty()) {
                return true;
            }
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
            return cell_centre(face_quads[between(left_face, right_face)], n, below(n), below(n));
        }
    }

private:
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    int below(int n) { return between(0, n - 1); }

    // A lattice point exactly on an outline or grid line of one of the six quads, joining the
    // same integer points the drawing and the hit test use.
    layout_pos on_line(int n) {
        const quad& q = face_quads[below(6)];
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
    const unsigned seed = 20240611u;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    RandomPoints points(seed);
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
                    ASSERT_EQ(first_difference(model, before), "");
                    ASSERT_EQ(phase, phase_before);
                    ASSERT_EQ(lastaxis, lastaxis_before);
                }
                located_drags += located ? 1 : 0;
                layer_turns += phase != phase_before ? 1 : 0;
                if (phase != phase_before) {
                    // Only an admitted layer turn switches the phase; it turns one layer about the
                    // axis it names.
                    ASSERT_NE(first_difference(model, before), "");
                    ASSERT_TRUE(one_layer_turn(before, model, lastaxis))
                        << down.x << "," << down.y << " -> " << up.x << "," << up.y << " axis "
                        << lastaxis;
                } else if (phase_before == 2) {
                    // In phase 2 nothing but a layer turn may move the cells.
                    ASSERT_EQ(first_difference(model, before), "");
                } else if (!first_difference(model, before).empty()) {
                    // In phase 1 the cells move without a change of phase only by a turn of the
                    // whole cube, which leaves the axis letter alone.
                    ASSERT_TRUE(one_whole_turn(before, model))
                        << down.x << "," << down.y << " -> " << up.x << "," << up.y;
                    ASSERT_EQ(lastaxis, lastaxis_before);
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
