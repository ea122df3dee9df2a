#pragma once
// Draws on one bitmap with a pen and a brush. Plain C++, so everything that draws can be tested
// without a display.

#include <cstdint>
#include <vector>

#include "raster/brush.h"
#include "raster/canvas_op.h"
#include "raster/colors.h"
#include "raster/fill_scratch.h"
#include "raster/pen.h"
#include "raster/point.h"

class TBitmap;

enum TFillStyle { fsBorder };

// Pen and brush take effect at the next operation; every operation clips to the bitmap, so points
// far outside, empty bitmaps and zero widths are harmless.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);

    TPen Pen;
    TBrush Brush;
    TPoint PenPos;

    // Fills the rectangle with the brush and outlines it with the pen; (0, 0, W, H) covers a W x H
    // bitmap.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Draws from PenPos to (x, y), which becomes PenPos. A pen of width 1 leaves the end point
    // itself undrawn; a wider pen is a band that no 4-connected fill can cross, capped so that it
    // covers the end point too. A pen of width 0 or less draws nothing.
    void LineTo(int x, int y);
    // Paints with the brush the 4-connected area around (x, y) that holds no pixel of color;
    // nothing when (x, y) is outside the bitmap or has that colour itself.
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    // Fills with the brush every pixel whose centre lies inside the closed polygon of count points
    // (even-odd rule), then outlines it with the pen. Nothing for fewer than three points.
    void Polygon(const TPoint* points, int count);
    // Takes up the bitmap's current size for the operations that follow.
    void Refresh();

    // When set, every call above and every resize of the bitmap is appended here, so tests can
    // check the order of the drawing without looking at pixels.
    std::vector<TCanvasOp>* Trace = nullptr;
    void Record(TCanvasOp::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0, TColor color = 0);

private:
    void plot_line(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel);

    TBitmap& bitmap_;
    fill_scratch fill_;
};
