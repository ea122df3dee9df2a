#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "cube_cells.h"
#include "model/cube.h"
#include "reference_turns.h"

namespace {

constexpr int edges[] = {2, 3, 4, 5, 50};

TEST(WholeTurn, TurnsSolvedEdge3CubeFacesOntoTheirNeighbours) {
    struct example {
        int axis;
        TColor faces[6]; // the colour that fills each face afterwards
    };
    const example examples[] = {
        {0, {clGreen, clBlue, clRed, clYellow, clBlack, clWhite}},
        {1, {clWhite, clRed, clYellow, clBlue, clGreen, clBlack}},
        {2, {clRed, clYellow, clWhite, clBlack, clBlue, clGreen}},
    };
    for (const example& e : examples) {
        const axis_ops& ops = all_axes[e.axis];
        SCOPED_TRACE(ops.name);
        cube c(3, cube::mode_standard);
        ops.spin(c, 1);
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    EXPECT_EQ(c.cells[f][i][j], e.faces[f]) << f << ", " << i << ", " << j;
                }
            }
        }
    }
}

TEST(WholeTurn, MovesSingleCellsOfEdge3Cube) {
    struct example {
        int axis;
        cell_at to;
        cell_at from;
    };
    const example examples[] = {
        {0, {0, 0, 0}, {4, 0, 2}}, {0, {1, 0, 0}, {1, 0, 2}}, {0, {3, 1, 0}, {2, 1, 2}},
        {1, {0, 0, 0}, {5, 2, 0}}, {1, {2, 0, 0}, {2, 2, 0}}, {2, {4, 0, 0}, {1, 2, 2}},
        {2, {0, 0, 0}, {0, 0, 2}},
    };
    for (const example& e : examples) {
        const auto c = labelled_cube(3, cube::mode_standard);
        all_axes[e.axis].spin(*c, 1);
        EXPECT_EQ(c->cells[e.to.f][e.to.i][e.to.j], label(e.from.f, e.from.i, e.from.j))
            << "spin" << all_axes[e.axis].name << " to (" << e.to.f << ", " << e.to.i << ", "
            << e.to.j << ")";
    }
}

TEST(WholeTurn, MatchesCellByCellQuarterTurnsForEveryCount) {
    for (const int n : edges) {
        for (int axis = 0; axis < 3; ++axis) {
            for (const int count : {-1, 0, 1, 2, 3, 4, 5, 7}) {
                SCOPED_TRACE(testing::Message()
                             << "n=" << n << " spin" << all_axes[axis].name << " count=" << count);
                const auto c = labelled_cube(n, cube::mode_standard);
                const auto expected = labelled_cube(n, cube::mode_standard);
                all_axes[axis].spin(*c, count);
                reference_spin(*expected, axis, count);
                EXPECT_EQ(first_difference(*c, *expected), "");
            }
        }
    }
}

TEST(WholeTurn, FourQuarterTurnsGiveBackTheCube) {
    const int splits[][2] = {{4, 0}, {2, 2}, {1, 3}, {3, 1}, {8, 0}, {INT_MAX, 1}};
    for (const int n : edges) {
        for (const axis_ops& ops : all_axes) {
            for (const auto& split : splits) {
                SCOPED_TRACE(testing::Message() << "n=" << n << " spin" << ops.name << " counts "
                                                << split[0] << ", " << split[1]);
                const auto c = labelled_cube(n, cube::mode_standard);
                const auto start = labelled_cube(n, cube::mode_standard);
                ops.spin(*c, split[0]);
                ops.spin(*c, split[1]);
                EXPECT_EQ(first_difference(*c, *start), "");
            }
        }
    }
}

TEST(WholeTurn, EqualsStandardTurnsOfAllLayersOfItsAxis) {
    for (const int n : edges) {
        for (const axis_ops& ops : all_axes) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " axis " << ops.name);
            const auto whole = labelled_cube(n, cube::mode_standard);
            const auto layers = labelled_cube(n, cube::mode_standard);
            ops.spin(*whole, 1);
            for (int layer = 0; layer < n; ++layer) {
                ops.twist(*layers, layer, 1);
            }
            EXPECT_EQ(first_difference(*whole, *layers), "");
        }
    }
}

TEST(WholeTurn, IsTheSameInEveryMode) {
    for (const int mode : {0, 2, 5, -1}) {
        for (const axis_ops& ops : all_axes) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " axis " << ops.name);
            const auto c = labelled_cube(4, mode);
            const auto standard = labelled_cube(4, cube::mode_standard);
            ops.spin(*c, 1);
            ops.spin(*standard, 1);
            EXPECT_EQ(first_difference(*c, *standard), "");
        }
    }
}

TEST(WholeTurn, PermutesTheUsedCellsAndNothingElse) {
    for (const int n : edges) {
        for (const axis_ops& ops : all_axes) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " axis " << ops.name);
            // Whatever the unused store holds, the used cells come out the same.
            expect_permutes_used_cells_only(n, cube::mode_standard,
                                            [&](cube& c) { ops.spin(c, 1); });
        }
    }
}

} // namespace
