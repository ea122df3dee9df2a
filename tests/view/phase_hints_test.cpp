#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "picture_fixture.h"
#include "view/draw.h"
#include "view/phase_hints.h"

namespace {

using op = TCanvasOp;

struct segment {
    char mark;
    int x0, y0, x1, y1;
};

// The marks at 1202 x 802, in drawing order.
const std::vector<segment> all_segments = {
    {'f', 668, 179, 530, 99},  {'f', 703, 399, 703, 239}, {'p', 530, 179, 668, 99},
    {'p', 495, 239, 495, 399}, {'v', 565, 359, 426, 279}, {'v', 634, 359, 773, 279},
};

class phase_hints_test : public picture_fixture, public ::testing::WithParamInterface<char> {};

TEST_P(phase_hints_test, DrawsTheOtherTwoMarksWhiteThenBlack) {
    use_size(1202, 802);
    bitmap().SetWidth(1202);
    bitmap().SetHeight(802);
    phase = 2;
    lastaxis = GetParam();
    std::vector<op> trace;
    view.Canvas()->Trace = &trace;
    draw_phase_hints(view.Canvas());

    std::vector<op> expected;
    for (auto [colour, width] : {std::pair{clWhite, 2}, std::pair{clBlack, 1}})
        for (const segment& s : all_segments)
            if (s.mark != lastaxis) {
                expected.push_back({op::MoveTo, s.x0, s.y0, 0, 0, 0, colour, width, clWhite});
                expected.push_back({op::LineTo, s.x1, s.y1, 0, 0, 0, colour, width, clWhite});
            }
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(trace.size(), 16u);
    EXPECT_EQ(view.Canvas()->Pen.Color, clBlack);
    EXPECT_EQ(view.Canvas()->Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(LastAxis, phase_hints_test, ::testing::Values('f', 'p', 'v'));

class phase_one_test : public picture_fixture, public ::testing::WithParamInterface<int> {};

TEST_P(phase_one_test, OutsidePhaseTwoNothingIsDrawnNorThePenTouched) {
    use_size(1202, 802);
    phase = GetParam();
    lastaxis = 'f';
    view.Canvas()->Pen.Color = clRed;
    view.Canvas()->Pen.Width = 7;
    std::vector<op> trace;
    view.Canvas()->Trace = &trace;
    draw_phase_hints(view.Canvas());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(view.Canvas()->Pen.Color, clRed);
    EXPECT_EQ(view.Canvas()->Pen.Width, 7);
}

INSTANTIATE_TEST_SUITE_P(Phases, phase_one_test, ::testing::Values(0, 1, 3));

using hints_in_drawing_test = picture_fixture;

// The marks are the last thing draw_cube draws, and only in phase 2.
TEST_F(hints_in_drawing_test, MarksFollowTheBlackFrame) {
    use_size(1202, 802);
    auto c = numbered_cube(3);
    std::vector<op> phase1, phase2;
    phase = 1;
    view.Canvas()->Trace = &phase1;
    draw_cube(view, c.get());
    phase = 2;
    lastaxis = 'p';
    view.Canvas()->Trace = &phase2;
    draw_cube(view, c.get());
    ASSERT_EQ(phase2.size(), phase1.size() + 16);
    // From the background on (before it, the brush left by the first drawing differs).
    EXPECT_TRUE(std::equal(phase1.begin() + 3, phase1.end(), phase2.begin() + 3));
    EXPECT_EQ(phase2[phase1.size()],
              (op{op::MoveTo, 668, 179, 0, 0, 0, clWhite, 2, c->cells[4][2][2]}));
    // The black mark lies over the white one on the finished picture.
    EXPECT_EQ(bitmap().GetPixel(668, 179), clBlack);
}

} // namespace
