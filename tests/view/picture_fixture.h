#pragma once
// A picture of a chosen size standing in for the main window's image, with the layout and the
// turn-phase state put back after each test.

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "model/cube.h"
#include "model/turn_phase.h"
#include "raster/picture_view.h"
#include "view/face_quads.h"
#include "view/layout.h"

class picture_fixture : public ::testing::Test {
protected:
    void use_size(int width, int height) {
        view.SetSize(width, height);
        scale_layout(view);
    }
    // Keeps the layout as the test found it, to put it back afterwards: tests do not depend on
    // their order. Only what the test changed is undone; nothing is rewritten from the design
    // table, so a test of the layout that a fresh program starts with still sees the real one.
    void SetUp() override { std::copy_n(screen_points, layout_entries, saved_layout_); }
    void TearDown() override {
        std::copy_n(saved_layout_, layout_entries, screen_points);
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

private:
    int saved_layout_[layout_entries] = {};
};
