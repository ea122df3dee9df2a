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

// Moves the rows to their places for a new row length within the one store, which keeps its
// largest size: resizing allocates nothing once the picture has been that large, and never holds
// two pictures' pixels at once but while the store grows. Whatever is new starts black.
static void rewidth(std::vector<std::uint32_t>& pixels, int old_width, int width, int height) {
    const std::uint32_t black = to_pixel(clBlack);
    if (width > old_width) {
        pixels.resize(static_cast<std::size_t>(width) * height, black);
        // Rows move towards the end: the last first, so that none is overwritten before it moves.
        for (int y = height - 1; y >= 0; --y) {
            auto* from = pixels.data() + static_cast<std::size_t>(y) * old_width;
            auto* to = pixels.data() + static_cast<std::size_t>(y) * width;
            std::copy_backward(from, from + old_width, to + old_width);
            std::fill(to + old_width, to + width, black);
        }
    } else {
        for (int y = 0; y < height; ++y) {
            const auto* from = pixels.data() + static_cast<std::size_t>(y) * old_width;
            std::copy(from, from + width, pixels.data() + static_cast<std::size_t>(y) * width);
        }
        pixels.resize(static_cast<std::size_t>(width) * height);
    }
}

void TBitmap::SetWidth(int width) {
    width = std::max(width, 0);
    canvas_->Record(TCanvasOp::SetWidth, width);
    if (width == width_)
        return;
    rewidth(pixels_, width_, width, height_);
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

void TBitmap::Reserve(int width, int height) {
    const auto room = [](int w, int h) {
        return static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));
    };
    pixels_.reserve(std::max({room(width, height), room(width, height_), room(width_, height)}));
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
