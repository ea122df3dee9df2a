#include <algorithm>
#include <climits>
#include <new>

#include <gtest/gtest.h>

#include "cube_cells.h"
#include "model/cube.h"
#include "model/turn_phase.h"
#include "support/solved_colours.h"
#include "thrown_message.h"

namespace {

class Construction : public ::testing::Test {
protected:
    void SetUp() override {
        phase = 2;
        lastaxis = 'p';
    }
    void TearDown() override {
        phase = 0;
        lastaxis = 0;
    }
};

TEST_F(Construction, RefusesEdgesOutside2To50AndLeavesPhase) {
    for (const int n : {1, 0, -1, 51, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(thrown_message([n] { cube c(n, cube::mode_standard); }), "Неверная размерность");
        EXPECT_EQ(phase, 2);
        EXPECT_EQ(lastaxis, 'p');
    }
}

TEST_F(Construction, BuildsSolvedCubeOfEveryEdgeInAnyMode) {
    for (const int mode : {0, 1, 2, 5, -1}) {
        for (int n = 2; n <= cube::max_size; ++n) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " mode=" << mode);
            phase = 2;
            const cube c(n, mode);
            EXPECT_EQ(c.size(), n);
            EXPECT_EQ(c.getmode(), mode);
            EXPECT_EQ(phase, 1);
            EXPECT_EQ(lastaxis, 'p');
            for (int f = 0; f < 6; ++f) {
                int matching = 0;
                for (int i = 0; i < n; ++i) {
                    for (int j = 0; j < n; ++j) {
                        matching += c.cells[f][i][j] == solved_face_colours[f];
                    }
                }
                EXPECT_EQ(matching, n * n) << "face " << f;
            }
        }
    }
}

TEST_F(Construction, WritesNothingOutsideTheUsedCells) {
    for (const int n : {2, 3, 49}) {
        SCOPED_TRACE(n);
        // Placement over a filled store shows what the constructor writes.
        alignas(cube) unsigned char store[sizeof(cube)];
        auto* filled = reinterpret_cast<TColor*>(store);
        std::fill_n(filled, sizeof(cube) / sizeof(TColor), sentinel);
        const cube* c = new (store) cube(n, cube::mode_standard);
        EXPECT_TRUE(outside_untouched(*c, sentinel));
        c->~cube();
    }
}

} // namespace
