#include <vector>

#include <gtest/gtest.h>

#include "raster/bitmap.h"

namespace {

// A black 20 x 12 bitmap whose brush is red and whose pen draws nothing.
struct polygon_bitmap {
    polygon_bitmap() {
        bitmap.SetWidth(20);
        bitmap.SetHeight(12);
        bitmap.Canvas()->Brush.Color = clRed;
        bitmap.Canvas()->Pen.Width = 0;
    }
    int count(TColor colour) const {
        int k = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                k += bitmap.GetPixel(x, y) == colour;
        return k;
    }
    TBitmap bitmap;
};

// Corners at pixel centres: a rectangle from (2, 3) to (6, 7) holds the pixels from its top left
// corner up to, not including, its right and bottom edges, so that two that share an edge do not
// overlap.
TEST(polygon_test, RectangleTakesItsTopAndLeftEdges) {
    polygon_bitmap b;
    const TPoint corners[4] = {{2, 3}, {6, 3}, {6, 7}, {2, 7}};
    b.bitmap.Canvas()->Polygon(corners, 4);
    EXPECT_EQ(b.count(clRed), 16);
    EXPECT_EQ(b.bitmap.GetPixel(2, 3), clRed);
    EXPECT_EQ(b.bitmap.GetPixel(5, 6), clRed);
    EXPECT_EQ(b.bitmap.GetPixel(6, 6), clBlack);
    EXPECT_EQ(b.bitmap.GetPixel(5, 7), clBlack);
}

// A right triangle with legs of 8: the rows 0 to 7 hold 8, 7, ..., 1 pixels, 36 in all.
TEST(polygon_test, TriangleFillsRowsUnderItsSlantedEdge) {
    polygon_bitmap b;
    const TPoint corners[3] = {{0, 0}, {8, 0}, {0, 8}};
    b.bitmap.Canvas()->Polygon(corners, 3);
    EXPECT_EQ(b.count(clRed), 36);
    EXPECT_EQ(b.bitmap.GetPixel(7, 0), clRed);
    EXPECT_EQ(b.bitmap.GetPixel(0, 7), clRed);
    EXPECT_EQ(b.bitmap.GetPixel(1, 7), clBlack);
}

// Corners far outside are clipped to the bitmap; fewer than three corners draw nothing.
TEST(polygon_test, ClipsToTheBitmapAndNeedsThreeCorners) {
    polygon_bitmap b;
    const TPoint line[2] = {{0, 0}, {19, 11}};
    b.bitmap.Canvas()->Polygon(line, 2);
    EXPECT_EQ(b.count(clRed), 0);
    const TPoint huge[4] = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    b.bitmap.Canvas()->Polygon(huge, 4);
    EXPECT_EQ(b.count(clRed), 20 * 12);
}

// With a pen, the outline is drawn as lines are, over the fill.
TEST(polygon_test, PenOutlinesTheFill) {
    polygon_bitmap b;
    b.bitmap.Canvas()->Pen.Width = 1;
    b.bitmap.Canvas()->Pen.Color = clWhite;
    const TPoint corners[4] = {{2, 2}, {10, 2}, {10, 9}, {2, 9}};
    b.bitmap.Canvas()->Polygon(corners, 4);
    EXPECT_EQ(b.bitmap.GetPixel(5, 2), clWhite);
    EXPECT_EQ(b.bitmap.GetPixel(10, 5), clWhite);
    EXPECT_EQ(b.bitmap.GetPixel(5, 5), clRed);
}

// The trace records the corner count and the first corner.
TEST(polygon_test, TraceRecordsTheCall) {
    polygon_bitmap b;
    std::vector<TCanvasOp> trace;
    b.bitmap.Canvas()->Trace = &trace;
    const TPoint corners[3] = {{4, 5}, {9, 5}, {4, 10}};
    b.bitmap.Canvas()->Polygon(corners, 3);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].kind, TCanvasOp::Polygon);
    EXPECT_EQ(trace[0].a, 3);
    EXPECT_EQ(trace[0].b, 4);
    EXPECT_EQ(trace[0].c, 5);
    EXPECT_EQ(trace[0].brush_color, clRed);
}

} // namespace
