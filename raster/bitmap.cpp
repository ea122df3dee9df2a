#include <algorithm>
#include <cstddef>

#include "raster/bitmap.h"
#include "raster/pixel_format.h"

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

int TBitmap::Width() const {
    return width_;
}
int TBitmap::Height() const {
    return height_;
}

// Rebuilds the store for a new size; the rows are copied one by one because the row length may
// change, and whatever is new starts black.
static std::vector<std::uint32_t> resized(const std::vector<std::uint32_t>& old, int old_width,
                                          int old_height, int width, int height) {
    std::vector<std::uint32_t> fresh(static_cast<std::size_t>(width) * height, to_pixel(clBlack));
    const int keep_width = std::min(old_width, width);
    const int keep_height = std::min(old_height, height);
    for (int y = 0; y < keep_height; ++y) {
        const auto* from = old.data() + static_cast<std::size_t>(y) * old_width;
        std::copy_n(from, keep_width, fresh.data() + static_cast<std::size_t>(y) * width);
    }
    return fresh;
}

void TBitmap::SetWidth(int width) {
    width = std::max(width, 0);
    canvas_->Record(TCanvasOp::SetWidth, width);
    if (width == width_)
        return;
    pixels_ = resized(pixels_, width_, height_, width, height_);
    width_ = width;
    Changed();
}

void TBitmap::SetHeight(int height) {
    height = std::max(height, 0);
    canvas_->Record(TCanvasOp::SetHeight, height);
    if (height == height_)
        return;
    // Rows are contiguous, so a new height only cuts or extends the store.
    pixels_.resize(static_cast<std::size_t>(width_) * height, to_pixel(clBlack));
    height_ = height;
    Changed();
}

TCanvas* TBitmap::Canvas() {
    return canvas_.get();
}

const std::uint32_t* TBitmap::Pixels() const {
    return pixels_.data();
}
std::uint32_t* TBitmap::Pixels() {
    return pixels_.data();
}

TColor TBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return clBlack;
    return to_color(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void TBitmap::Changed() {
    if (OnChange)
        OnChange();
}
