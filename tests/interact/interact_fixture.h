#pragma once
// The interaction tests' fixture: a current cube and a picture of a chosen size.

#include <gtest/gtest.h>

#include <string>

#include "interact_cells.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "raster/picture_view.h"
#include "view/layout.h"

namespace interact_test {

// A cube of edge 3 with distinct cells as the current cube, and a 1202 x 802 picture scaled to.
class InteractTest : public testing::Test {
protected:
    void SetUp() override {
        use_cube(3);
        scale_layout(picture);
    }

    void TearDown() override { thecube = nullptr; }

    void use_cube(int n) {
        model = cube(n, cube::mode_standard);
        colour_cells_apart(model);
        thecube = &model;
        phase = 1;
        lastaxis = 0;
    }

    void resize(int width, int height) {
        picture.SetSize(width, height);
        scale_layout(picture);
    }

    TPictureView picture{1202, 802};
    cube model{3, cube::mode_standard};
};

} // namespace interact_test
