#pragma once
// The graphics half of the platform layer: a bitmap of 32-bit pixels, a canvas with pen and brush
// that draws on it, and the picture control as the drawing code sees it. Plain C++, no toolkit,
// so everything that draws can be tested without a display.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/colors.h"

class TBitmap;

enum TFillStyle { fsBorder };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TPoint {
    int x = 0;
    int y = 0;
};

// One recorded drawing call, with the pen and brush in force when it was made.
struct TCanvasOp {
    enum Kind { SetWidth, SetHeight, Refresh, Rectangle, MoveTo, LineTo, FloodFill };
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0; // the call's integer arguments, in order
    TColor color = 0;               // FloodFill's border colour
    TColor pen_color = 0;
    int pen_width = 0;
    TColor brush_color = 0;

    bool operator==(const TCanvasOp&) const = default;
};

// Draws on one bitmap. Pen and brush take effect at the next operation; every operation clips to
// the bitmap, so points far outside, empty bitmaps and zero widths are harmless.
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
    // Takes up the bitmap's current size for the operations that follow.
    void Refresh();

    // When set, every call above and every resize of the bitmap is appended here, so tests can
    // check the order of the drawing without looking at pixels.
    std::vector<TCanvasOp>* Trace = nullptr;
    void Record(TCanvasOp::Kind kind, int a = 0, int b = 0, int c = 0, int d = 0, TColor color = 0);

private:
    // A run of one row painted by the current flood fill (ends included), and a row range still
    // to be looked at, with the direction it was reached in.
    struct fill_run {
        int left, right;
    };
    struct fill_span {
        int y, left, right, dy;
    };

    void plot_line(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel);

    TBitmap& bitmap_;
    // Scratch of FloodFill, kept between calls so a drawing of many cells allocates once.
    std::vector<fill_span> fill_stack_;
    // The runs of the current fill by row: nearly every row has one, kept in place; any further
    // runs of a row go to its overflow list, sorted by left end.
    struct fill_row {
        int count = 0;
        fill_run first{};
    };
    std::vector<fill_row> fill_rows_;
    std::vector<std::vector<fill_run>> fill_more_;
    std::vector<int> fill_touched_; // rows with runs, to clear afterwards
};

// Pixels are stored as 0xFFRRGGBB words, row after row with no padding: the order a
// QImage::Format_RGB32 image shows as it is. Colours are converted at the canvas boundary.
class TBitmap {
public:
    TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    // Resizing keeps the pixels that still fit and makes new ones black.
    void SetWidth(int width);
    void SetHeight(int height);

    TCanvas* Canvas();

    // For the widget that shows the bitmap and for tests.
    const std::uint32_t* Pixels() const;
    std::uint32_t* Pixels();
    // The pixel at (x, y) as a TColor; clBlack outside the bitmap.
    TColor GetPixel(int x, int y) const;

    // Called after every operation that changes the pixels or the size (the shown widget repaints).
    std::function<void()> OnChange;
    void Changed();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<TCanvas> canvas_;
};

// Holds the bitmap of a picture control, created empty on first use.
class TPicture {
public:
    TBitmap* Bitmap();

private:
    std::unique_ptr<TBitmap> bitmap_;
};

// The picture control as the drawing code sees it: a size in pixels and a picture to draw into.
// The window's image widget keeps the size equal to its own; tests set any size they like.
class TPictureView {
public:
    TPictureView() = default;
    TPictureView(int width, int height);
    TPictureView(const TPictureView&) = delete;
    TPictureView& operator=(const TPictureView&) = delete;

    int Width() const;
    int Height() const;
    void SetSize(int width, int height);

    TPicture* Picture();
    // The canvas of the picture's bitmap.
    TCanvas* Canvas();

private:
    int width_ = 0;
    int height_ = 0;
    TPicture picture_;
};
