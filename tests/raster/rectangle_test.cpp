#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "raster/picture_view.h"

namespace {

struct rectangle_case {
    int x1, y1, x2, y2;
    int left, top, right, bottom; // the covered pixels, [left, right) x [top, bottom)
};

class rectangle_test : public ::testing::TestWithParam<rectangle_case> {};

// Brush red, pen blue: the outermost ring of the covered area is blue, the rest red.
TEST_P(rectangle_test, FillsInsideAndOutlinesTheCoveredArea) {
    const rectangle_case& c = GetParam();
    TBitmap bitmap;
    bitmap.SetWidth(12);
    bitmap.SetHeight(10);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush.Color = clRed;
    canvas->Pen.Color = clBlue;
    canvas->Rectangle(c.x1, c.y1, c.x2, c.y2);
    const int ox1 = std::min(c.x1, c.x2), ox2 = std::max(c.x1, c.x2);
    const int oy1 = std::min(c.y1, c.y2), oy2 = std::max(c.y1, c.y2);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            TColor want = clBlack;
            if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) {
                const bool edge = x == ox1 || x == ox2 - 1 || y == oy1 || y == oy2 - 1;
                want = edge ? clBlue : clRed;
            }
            EXPECT_EQ(bitmap.GetPixel(x, y), want) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, rectangle_test,
    ::testing::Values(rectangle_case{0, 0, 12, 10, 0, 0, 12, 10},
                      rectangle_case{2, 3, 6, 8, 2, 3, 6, 8},
                      rectangle_case{6, 8, 2, 3, 2, 3, 6, 8},   // corners swapped
                      rectangle_case{-5, -5, 4, 3, 0, 0, 4, 3}, // cut at the top left
                      rectangle_case{9, 7, 40, 40, 9, 7, 12, 10},
                      rectangle_case{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0, 12, 10},
                      rectangle_case{20, 20, 30, 30, 0, 0, 0, 0}, // wholly outside
                      rectangle_case{4, 4, 4, 9, 0, 0, 0, 0}));   // empty

TEST(rectangle_test, WholeBitmapIsCoveredAtAnySize) {
    for (int size : {1, 2, 3, 17}) {
        TBitmap bitmap;
        bitmap.SetWidth(size);
        bitmap.SetHeight(size + 1);
        bitmap.Canvas()->Brush.Color = clGreen;
        bitmap.Canvas()->Pen.Color = clGreen;
        bitmap.Canvas()->Rectangle(0, 0, size, size + 1);
        for (int y = 0; y <= size; ++y)
            for (int x = 0; x < size; ++x)
                EXPECT_EQ(bitmap.GetPixel(x, y), clGreen);
    }
}

TEST(rectangle_test, PenOfWidthZeroLeavesOnlyTheFill) {
    TBitmap bitmap;
    bitmap.SetWidth(4);
    bitmap.SetHeight(4);
    TCanvas* canvas = bitmap.Canvas();
    canvas->Brush.Color = clRed;
    canvas->Pen.Color = clBlue;
    canvas->Pen.Width = 0;
    canvas->Rectangle(0, 0, 4, 4);
    EXPECT_EQ(bitmap.GetPixel(0, 0), clRed);
    EXPECT_EQ(bitmap.GetPixel(3, 3), clRed);
}

// Rectangles on a bitmap with no pixels, then on one of no width, paint nothing; the sanitizer
// build checks that no pixel store is touched. Here: the calls were made, as the trace shows, the
// size is kept, and the bitmap, once it has pixels, starts black everywhere.
TEST(rectangle_test, EmptyBitmapIsHarmless) {
    TBitmap bitmap;
    TCanvas* canvas = bitmap.Canvas();
    std::vector<TCanvasOp> trace;
    canvas->Trace = &trace;
    canvas->Brush.Color = clRed;
    canvas->Pen.Color = clGreen;
    canvas->Rectangle(0, 0, 100, 100);
    bitmap.SetWidth(0);
    bitmap.SetHeight(500);
    canvas->Rectangle(-1, -1, 1, 600);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 500);
    const std::vector<TCanvasOp> expected = {
        {TCanvasOp::Rectangle, 0, 0, 100, 100, 0, clGreen, 1, clRed},
        {TCanvasOp::SetWidth, 0, 0, 0, 0, 0, clGreen, 1, clRed},
        {TCanvasOp::SetHeight, 500, 0, 0, 0, 0, clGreen, 1, clRed},
        {TCanvasOp::Rectangle, -1, -1, 1, 600, 0, clGreen, 1, clRed},
    };
    EXPECT_EQ(trace, expected);

    bitmap.SetWidth(100);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(bitmap.GetPixel(x, y), clBlack) << x << "," << y;
    // The same rectangle now covers column 0 of the bitmap that has pixels.
    canvas->Rectangle(-1, -1, 1, 600);
    EXPECT_EQ(bitmap.GetPixel(0, 250), clGreen);
    EXPECT_EQ(bitmap.GetPixel(1, 250), clBlack);
}

} // namespace
