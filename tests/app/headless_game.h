#pragma once
// The game started as main starts it, on the headless front end, with the test as the player.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/unit1.h"
#include "model/cube.h"
#include "model/random_source.h"
#include "model/turn_phase.h"
#include "raster/canvas_op.h"
#include "support/cube_compare.h"
#include "support/redraws.h"
#include "widgets/application.h"
#include "widgets/headless/headless.h"

class HeadlessGame : public testing::Test {
protected:
    // The generator's state after start-up in every test, instead of the clock's: a scramble makes
    // the same turns in every run. Failure messages of the random turns name it.
    static constexpr std::uint64_t seed = 20240611u;

    void SetUp() override {
        headless::reset();
        // The turn-phase state as at the program's start, not as the previous test left it.
        phase = 0;
        lastaxis = 0;
        app_ = std::make_unique<TApplication>();
        create_windows();
        random_detail::state = seed;
        Form1->Show();
        Form1->im->Canvas()->Trace = &ops_;
    }
    void TearDown() override {
        app_.reset();
        headless::reset();
    }

    int redraws() const { return redraws_in(ops_); }

    // Chooses a command of the main window's menu bar.
    static bool choose(const std::string& command) {
        return headless::choose(Form1->Native(), command);
    }

    static bool solved(const cube& c) {
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < c.n; ++i) {
                for (int j = 0; j < c.n; ++j) {
                    if (c.cells[f][i][j] != cube::solved_colours[f]) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // "" when the cubes agree, else the first difference and the seed the turns came from.
    static std::string difference_after_seed(const cube& actual, const cube& expected) {
        const std::string d = first_difference(actual, expected);
        return d.empty() ? d : d + " (seed " + std::to_string(seed) + ")";
    }

    std::unique_ptr<TApplication> app_;
    std::vector<TCanvasOp> ops_;
};
