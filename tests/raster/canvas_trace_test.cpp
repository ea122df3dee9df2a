#include <vector>

#include <gtest/gtest.h>

#include "raster/picture_view.h"

namespace {

TEST(canvas_trace_test, RecordsCallsWithPenAndBrushInForce) {
    TBitmap bitmap;
    std::vector<TCanvasOp> trace;
    TCanvas* canvas = bitmap.Canvas();
    canvas->Trace = &trace;
    bitmap.SetWidth(20);
    bitmap.SetHeight(10);
    canvas->Refresh();
    canvas->Pen.Color = clRed;
    canvas->Brush.Color = clBlue;
    canvas->Rectangle(0, 0, 20, 10);
    canvas->Pen.Width = 2;
    canvas->MoveTo(1, 2);
    canvas->LineTo(15, 7);
    canvas->Brush.Color = clGreen;
    canvas->FloodFill(3, 8, clRed, fsBorder);
    const std::vector<TCanvasOp> expected = {
        {TCanvasOp::SetWidth, 20, 0, 0, 0, 0, clBlack, 1, clWhite},
        {TCanvasOp::SetHeight, 10, 0, 0, 0, 0, clBlack, 1, clWhite},
        {TCanvasOp::Refresh, 0, 0, 0, 0, 0, clBlack, 1, clWhite},
        {TCanvasOp::Rectangle, 0, 0, 20, 10, 0, clRed, 1, clBlue},
        {TCanvasOp::MoveTo, 1, 2, 0, 0, 0, clRed, 2, clBlue},
        {TCanvasOp::LineTo, 15, 7, 0, 0, 0, clRed, 2, clBlue},
        {TCanvasOp::FloodFill, 3, 8, 0, 0, clRed, clRed, 2, clGreen},
    };
    EXPECT_EQ(trace, expected);
}

TEST(canvas_trace_test, RecordsNothingWhenNotAsked) {
    TBitmap bitmap;
    std::vector<TCanvasOp> trace;
    bitmap.Canvas()->Trace = &trace;
    bitmap.Canvas()->Trace = nullptr;
    bitmap.SetWidth(4);
    bitmap.Canvas()->Rectangle(0, 0, 4, 4);
    EXPECT_TRUE(trace.empty());
}

} // namespace
