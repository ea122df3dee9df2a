#pragma once
// Cubes for the interaction tests: every cell a colour of its own, so that a turn shows where each
// cell went. Free of any test framework, so the GoogleTest and the Qt Test programs both use it;
// points at cell centres, the faces' quads and the comparison of cubes come from support/.

#include "model/cube.h"
#include "support/cell_centres.h"
#include "support/cube_compare.h"
#include "view/face_quads.h"

namespace interact_test {

// Gives every cell of the cube its own colour, none of them black or white.
inline void colour_cells_apart(cube& c) {
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.size(); ++i) {
            for (int j = 0; j < c.size(); ++j) {
                c.cells[f][i][j] =
                    0x010305u * static_cast<TColor>((f * c.size() + i) * c.size() + j + 1);
            }
        }
    }
}

} // namespace interact_test
