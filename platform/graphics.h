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

// Draws on one bitmap. Pen and brush take effect at the next operation; every operation clips to
// the bitmap, so points far outside, empty bitmaps and zero widths are harmless.
class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);

    TPen Pen;
    TBrush Brush;
    TPoint PenPos;

    // Fills the rectangle with the brush and outlines it with the pen; (0, 0, W, H) covers a W x H bitmap.
    void Rectangle(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y);
    // Draws from PenPos to (x, y), leaving the end point itself undrawn; (x, y) becomes PenPos.
    void LineTo(int x, int y);
    // Paints with the brush the 4-connected area around (x, y) that holds no pixel of color.
    void FloodFill(int x, int y, TColor color, TFillStyle style);
    // Takes up the bitmap's current size for the operations that follow.
    void Refresh();

private:
    TBitmap& bitmap_;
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
