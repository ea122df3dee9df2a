#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "cube_cells.h"
#include "model/cube.h"
#include "reference_turns.h"
#include "support/solved_colours.h"
#include "thrown_message.h"

namespace {

constexpr int edges[] = {2, 3, 4, 5, 50};
constexpr int modes[] = {cube::mode_band, cube::mode_standard, cube::mode_band_step};

// A few layers of every kind: both outer ones, their neighbours and the middle.
std::set<int> some_layers(int n) {
    return {0, 1, n / 2, n - 2, n - 1};
}

TEST(LayerTurn, RefusesLayersOutsideTheCubeBeforeChangingAnything) {
    for (const int n : {2, 3, 50}) {
        for (const int mode : {0, 1, 2, 5}) {
            for (const axis_ops& ops : all_axes) {
                for (const int layer : {-1, n, INT_MIN, INT_MAX}) {
                    for (const int count : {1, 0, -1}) {
                        SCOPED_TRACE(testing::Message()
                                     << "n=" << n << " mode=" << mode << " twist" << ops.name
                                     << " layer=" << layer << " count=" << count);
                        const auto c = labelled_cube(n, mode);
                        const auto start = labelled_cube(n, mode);
                        EXPECT_EQ(thrown_message([&] { ops.twist(*c, layer, count); }),
                                  "Неверный номер слоя");
                        EXPECT_EQ(first_difference(*c, *start), "");
                        EXPECT_TRUE(outside_untouched(*c, sentinel));
                    }
                }
            }
        }
    }
}

TEST(LayerTurn, CountOfZeroOrLessChangesNothing) {
    for (const int mode : modes) {
        for (const axis_ops& ops : all_axes) {
            for (const int layer : {0, 1, 2}) {
                for (const int count : {0, -1, INT_MIN}) {
                    const auto c = labelled_cube(3, mode);
                    const auto start = labelled_cube(3, mode);
                    ops.twist(*c, layer, count);
                    EXPECT_EQ(first_difference(*c, *start), "")
                        << "mode=" << mode << " twist" << ops.name << " layer=" << layer
                        << " count=" << count;
                }
            }
        }
    }
}

TEST(LayerTurn, OuterStandardTurnOfSolvedEdge3CubeMovesOneRowOfEachSideFace) {
    cube c(3, cube::mode_standard);
    c.twist15(0, 1);
    const TColor row2[6] = {clGreen, clBlue, clRed, clYellow, clBlack, clWhite};
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(c.cells[f][i][j], i == 2 ? row2[f] : solved_face_colours[f])
                    << f << ", " << i << ", " << j;
            }
        }
    }
}

TEST(LayerTurn, MovesSingleCellsOfEdge3Cube) {
    struct example {
        int mode;
        int axis;
        int layer;
        cell_at to;
        cell_at from;
    };
    const example examples[] = {
        {1, 0, 0, {5, 0, 0}, {5, 0, 2}}, {1, 0, 0, {0, 2, 0}, {4, 2, 2}},
        {0, 0, 0, {0, 2, 0}, {4, 2, 2}}, {0, 0, 0, {5, 0, 0}, {5, 0, 0}},
        {1, 0, 2, {1, 0, 0}, {1, 0, 2}}, {1, 0, 2, {0, 0, 0}, {4, 0, 2}},
        {1, 0, 2, {5, 0, 0}, {5, 0, 0}}, {1, 0, 2, {0, 2, 0}, {0, 2, 0}},
        {2, 0, 0, {0, 2, 0}, {4, 2, 0}}, {2, 0, 0, {0, 2, 1}, {0, 2, 0}},
        {2, 0, 0, {2, 2, 0}, {0, 2, 2}}, {2, 0, 0, {3, 2, 2}, {2, 2, 2}},
        {2, 0, 0, {4, 2, 2}, {3, 2, 0}}, {1, 1, 0, {0, 0, 0}, {5, 2, 0}},
        {1, 1, 0, {4, 0, 0}, {4, 2, 0}}, {1, 2, 0, {4, 0, 0}, {1, 2, 2}},
        {1, 2, 0, {0, 0, 0}, {0, 0, 2}},
    };
    for (const example& e : examples) {
        const auto c = labelled_cube(3, e.mode);
        all_axes[e.axis].twist(*c, e.layer, 1);
        EXPECT_EQ(c->cells[e.to.f][e.to.i][e.to.j], label(e.from.f, e.from.i, e.from.j))
            << "mode " << e.mode << " twist" << all_axes[e.axis].name << " layer " << e.layer
            << " to (" << e.to.f << ", " << e.to.i << ", " << e.to.j << ")";
    }
}

// Faces that a turn of `layer` changes besides its band, by the cells that changed.
std::set<int> faces_turned_in_place(int n, int mode, int axis, int layer) {
    const auto c = labelled_cube(n, mode);
    all_axes[axis].twist(*c, layer, 1);
    const int end_faces[3][2] = {{1, 5}, {2, 4}, {0, 3}};
    std::set<int> turned;
    for (const int f : end_faces[axis]) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (c->cells[f][i][j] != label(f, i, j)) {
                    turned.insert(f);
                }
            }
        }
    }
    return turned;
}

TEST(LayerTurn, TurnsTheEndFaceOnlyWithAnOuterLayerInStandardMode) {
    using faces = std::set<int>;
    const std::tuple<int, int, int, int, faces> cases[] = {
        // n, mode, axis, layer, faces turned in place
        {2, 1, 1, 0, {4}},   {2, 1, 1, 1, {2}},  {3, 1, 1, 1, {}},  {3, 1, 0, 0, {5}},
        {3, 1, 0, 2, {1}},   {3, 1, 2, 0, {0}},  {3, 1, 2, 2, {3}}, {50, 1, 2, 0, {0}},
        {50, 1, 0, 49, {1}}, {50, 1, 1, 25, {}}, {3, 0, 0, 0, {}},  {2, 0, 1, 1, {}},
        {3, 2, 2, 0, {}},    {50, 2, 0, 49, {}},
    };
    for (const auto& [n, mode, axis, layer, expected] : cases) {
        EXPECT_EQ(faces_turned_in_place(n, mode, axis, layer), expected)
            << "n=" << n << " mode=" << mode << " twist" << all_axes[axis].name
            << " layer=" << layer;
    }
}

TEST(LayerTurn, MatchesCellByCellStepsForEveryCount) {
    for (const int n : edges) {
        for (const int mode : modes) {
            for (int axis = 0; axis < 3; ++axis) {
                for (const int layer : some_layers(n)) {
                    for (const int count : {1, 2, 3, 4, 5, n - 1, n, n + 1, 4 * n - 1, 4 * n + 1}) {
                        SCOPED_TRACE(testing::Message() << "n=" << n << " mode=" << mode << " twist"
                                                        << all_axes[axis].name << " layer=" << layer
                                                        << " count=" << count);
                        const auto c = labelled_cube(n, mode);
                        const auto expected = labelled_cube(n, mode);
                        all_axes[axis].twist(*c, layer, count);
                        reference_twist(*expected, axis, layer, count);
                        ASSERT_EQ(first_difference(*c, *expected), "");
                    }
                }
            }
        }
    }
}

TEST(LayerTurn, FullCyclesGiveBackTheCube) {
    for (const int n : edges) {
        for (const int mode : modes) {
            const int cycle = mode == cube::mode_band_step ? 4 * n : 4;
            const int splits[][2] = {{cycle, 0}, {1, cycle - 1}, {cycle - 1, 1}, {2 * cycle, 0}};
            for (const axis_ops& ops : all_axes) {
                for (const int layer : some_layers(n)) {
                    for (const auto& split : splits) {
                        SCOPED_TRACE(testing::Message()
                                     << "n=" << n << " mode=" << mode << " twist" << ops.name
                                     << " layer=" << layer << " counts " << split[0] << ", "
                                     << split[1]);
                        const auto c = labelled_cube(n, mode);
                        const auto start = labelled_cube(n, mode);
                        ops.twist(*c, layer, split[0]);
                        ops.twist(*c, layer, split[1]);
                        ASSERT_EQ(first_difference(*c, *start), "");
                    }
                }
            }
        }
    }
}

TEST(LayerTurn, BandStepsOfOneEdgeEqualOneQuarterTurnOfTheBand) {
    for (const int n : edges) {
        for (const axis_ops& ops : all_axes) {
            for (const int layer : some_layers(n)) {
                SCOPED_TRACE(testing::Message()
                             << "n=" << n << " twist" << ops.name << " layer=" << layer);
                const auto stepped = labelled_cube(n, cube::mode_band_step);
                const auto turned = labelled_cube(n, cube::mode_band);
                ops.twist(*stepped, layer, n);
                ops.twist(*turned, layer, 1);
                ASSERT_EQ(first_difference(*stepped, *turned), "");
            }
        }
    }
}

// The largest count, 2^31 - 1 = 2147483647, turns as its remainder in a cycle of steps, worked out
// by hand: a quarter turn comes back after 4 (2147483647 = 4 * 536870911 + 3: three quarter turns);
// a band step after 4N (8, 12 and 20 leave 7 steps, 200 leaves 47). The steps are the reference's,
// one at a time.
TEST(LayerTurn, TheLargestCountTurnsAsTheFewStepsItComesTo) {
    struct example {
        int n;
        int mode;
        int steps;
    };
    const example examples[] = {
        {2, cube::mode_band, 3},        {3, cube::mode_standard, 3},  {50, cube::mode_standard, 3},
        {2, cube::mode_band_step, 7},   {3, cube::mode_band_step, 7}, {5, cube::mode_band_step, 7},
        {50, cube::mode_band_step, 47}, {50, cube::mode_band, 3},     {5, cube::mode_standard, 3},
    };
    for (const example& e : examples) {
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE(testing::Message()
                         << "n=" << e.n << " mode=" << e.mode << " twist" << all_axes[axis].name);
            const auto c = labelled_cube(e.n, e.mode);
            const auto expected = labelled_cube(e.n, e.mode);
            all_axes[axis].twist(*c, e.n - 1, INT_MAX);
            reference_twist(*expected, axis, e.n - 1, e.steps);
            ASSERT_EQ(first_difference(*c, *expected), "");
        }
    }
}

TEST(LayerTurn, DoesNothingInAnUnknownModeButStillChecksTheLayer) {
    for (const int mode : {5, 3, -1, INT_MAX}) {
        for (const axis_ops& ops : all_axes) {
            for (const int layer : {0, 1, 2}) {
                const auto c = labelled_cube(3, mode);
                const auto start = labelled_cube(3, mode);
                for (const int count : {1, 2, 3, 12}) {
                    ops.twist(*c, layer, count);
                }
                EXPECT_EQ(first_difference(*c, *start), "")
                    << "mode=" << mode << " twist" << ops.name << " layer=" << layer;
            }
            EXPECT_EQ(thrown_message([&] { cube(3, mode).twist15(3, 1); }), "Неверный номер слоя");
        }
    }
}

TEST(LayerTurn, PermutesTheUsedCellsAndNeverReadsOrWritesTheRest) {
    for (const int n : edges) {
        for (const int mode : modes) {
            for (const axis_ops& ops : all_axes) {
                for (const int layer : some_layers(n)) {
                    SCOPED_TRACE(testing::Message() << "n=" << n << " mode=" << mode << " twist"
                                                    << ops.name << " layer=" << layer);
                    expect_permutes_used_cells_only(n, mode,
                                                    [&](cube& c) { ops.twist(c, layer, 1); });
                }
            }
        }
    }
}

} // namespace
