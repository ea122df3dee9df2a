#pragma once
// A picture of a chosen size standing in for the main window's image, with the layout and the
// turn-phase state put back after each test.

#include <memory>

#include <gtest/gtest.h>

#include "interact/turn_phase.h"
#include "model/cube.h"
#include "raster/picture_view.h"
#include "view/layout.h"

class picture_fixture : public ::testing::Test {
protected:
    void use_size(int width, int height) {
        view.SetSize(width, height);
        view_image = &view;
        scale_layout();
    }
    // Puts back the layout a fresh program starts with, so tests do not depend on their order.
    void TearDown() override {
        for (int k = 0; k < layout_entries; ++k)
            screen_points[k] = static_cast<int>(design_points[k]);
        view_image = nullptr;
        phase = 0;
        lastaxis = 0;
    }
    TBitmap& bitmap() { return *view.Picture()->Bitmap(); }

    // Every cell a colour of its own, never black or white.
    static std::unique_ptr<cube> numbered_cube(int n) {
        auto c = std::make_unique<cube>(n, cube::mode_standard);
        for (int f = 0; f < 6; ++f)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    c->cells[f][i][j] =
                        static_cast<TColor>(0x010203 + 97 * (f * 2500 + i * 50 + j));
        return c;
    }

    TPictureView view;
};

// Faces and the quads they are drawn in.
inline constexpr quad face_quads[6] = {quad_left,   quad_top,   quad_right,
                                       panel_right, panel_left, panel_below};
