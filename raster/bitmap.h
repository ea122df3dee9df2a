#pragma once
// A bitmap of 32-bit pixels with the canvas that draws on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "raster/canvas.h"
#include "raster/colors.h"

// Pixels are stored as words in the order the front end shows as they are (pixel_format.h), row
// after row with no padding. Colours are converted at the canvas boundary.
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
    // Makes room for the pixels of width x height, so that resizing to that size from this one,
    // the width first or the height, allocates nothing; throws std::bad_alloc where the memory
    // cannot be had, and then keeps the room it had.
    void Reserve(int width, int height);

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
