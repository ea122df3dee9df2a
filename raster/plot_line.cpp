#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "raster/bitmap.h"

namespace {

// A line from (x0, y0) to (x1, y1) told along its major axis, the one along which it runs further
// (x when both are equal), and its minor axis: step i moves the major coordinate i pixels from the
// start and the minor one the nearest whole number to i * minor_len / major_len, halves away from
// the start. Also how the bitmap lies along each axis, so that the walker and the pen's band below
// need not know which axis is x.
struct line_axes {
    line_axes(int x0, int y0, int x1, int y1, long long width_px, long long height_px) {
        const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
        const bool x_major = std::llabs(dx) >= std::llabs(dy);
        major0 = x_major ? x0 : y0;
        minor0 = x_major ? y0 : x0;
        const long long major_delta = x_major ? dx : dy, minor_delta = x_major ? dy : dx;
        major_len = std::llabs(major_delta);
        minor_len = std::llabs(minor_delta);
        major_step = major_delta < 0 ? -1 : 1;
        minor_step = minor_delta < 0 ? -1 : 1;
        major_limit = x_major ? width_px : height_px;
        minor_limit = x_major ? height_px : width_px;
        major_stride = x_major ? 1 : width_px;
        minor_stride = x_major ? width_px : 1;
    }

    long long major0, minor0;             // the start point
    long long major_len, minor_len;       // how far the line runs along each axis
    long long major_step, minor_step;     // its direction along each axis, -1 or 1
    long long major_limit, minor_limit;   // the bitmap's size along each axis
    long long major_stride, minor_stride; // how far apart neighbours along each axis lie in store
};

// How many steps a pen of this width draws. A pen of width 1 leaves the end point out, so that a
// polyline draws each corner once. A wider pen covers the end point too: a grid line drawn up to
// the white frame would otherwise stop a pixel short of it and leave a gap for the fill to leak
// through.
long long steps_drawn(const line_axes& line, int width) {
    return line.major_len + (width >= 2 ? 1 : 0);
}

// The steps i in [first, last) out of [0, count) that keep the major coordinate inside the
// bitmap; only those are walked, so far-away points cost nothing.
struct step_range {
    long long first, last;
};
step_range steps_inside(const line_axes& line, long long count) {
    if (line.major_step > 0)
        return {std::max(0LL, -line.major0), std::min(count, line.major_limit - line.major0)};
    return {std::max(0LL, line.major0 - line.major_limit + 1), std::min(count, line.major0 + 1)};
}

// Walks the line one step at a time. The minor coordinate of step i is
// minor0 + minor_step * floor((2 i minor_len + major_len) / (2 major_len)), kept as a quotient and
// remainder that each step advances without dividing; offset() is the place of the pixel
// (major(i), minor(i)) in the bitmap's store. A line of length zero is walked as if its major
// length were 1, which keeps the minor coordinate at minor0: a wide pen then draws just its cap.
class line_walker {
public:
    line_walker(const line_axes& line, long long i)
        : denominator_(2 * std::max(line.major_len, 1LL)), increment_(2 * line.minor_len),
          minor_step_(line.minor_step), major_move_(line.major_step * line.major_stride),
          minor_move_(line.minor_step * line.minor_stride) {
        // Far-away end points make this product exceed 64 bits.
        __extension__ using wide = __int128;
        const wide numerator = static_cast<wide>(i) * increment_ + denominator_ / 2;
        minor_ = line.minor0 + line.minor_step * static_cast<long long>(numerator / denominator_);
        remainder_ = static_cast<long long>(numerator % denominator_);
        offset_ =
            (line.major0 + line.major_step * i) * line.major_stride + minor_ * line.minor_stride;
    }

    long long minor() const { return minor_; }
    long long offset() const { return offset_; }

    // Moves on to step i + 1.
    void advance() {
        offset_ += major_move_;
        remainder_ += increment_;
        if (remainder_ >= denominator_) {
            remainder_ -= denominator_;
            minor_ += minor_step_;
            offset_ += minor_move_;
        }
    }

private:
    long long denominator_, increment_, minor_step_, major_move_, minor_move_;
    long long minor_, remainder_, offset_;
};

// The pen's band across the line: `width` pixels along the minor axis, from low_offset to
// high_offset around the walked point. Width 2 adds the neighbour below an x-major pixel (right
// of a y-major one), so consecutive pixels share an edge and a 4-connected fill cannot slip
// through even where the line runs diagonally.
class pen_band {
public:
    pen_band(const line_axes& line, int width, std::uint32_t pixel)
        : low_offset_(-(width - 1) / 2), high_offset_(width / 2), width_(width),
          minor_limit_(line.minor_limit), minor_stride_(line.minor_stride), pixel_(pixel) {}

    // Paints the band at the walker's point, leaving out the pixels outside the bitmap.
    void paint_at(std::uint32_t* pixels, const line_walker& at) const {
        if (at.minor() + low_offset_ < 0 || at.minor() + high_offset_ >= minor_limit_)
            [[unlikely]] {
            for (long long m = low_offset_; m <= high_offset_; ++m)
                if (at.minor() + m >= 0 && at.minor() + m < minor_limit_)
                    pixels[at.offset() + m * minor_stride_] = pixel_;
            return;
        }
        std::uint32_t* p = pixels + at.offset() + low_offset_ * minor_stride_;
        for (int k = 0; k < width_; ++k, p += minor_stride_)
            *p = pixel_;
    }

private:
    long long low_offset_, high_offset_;
    int width_;
    long long minor_limit_, minor_stride_;
    std::uint32_t pixel_;
};

} // namespace

// Bresenham's line from (x0, y0) towards (x1, y1), with a pen `width` pixels wide.
void TCanvas::plot_line(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel) {
    const long long width_px = bitmap_.Width(), height_px = bitmap_.Height();
    if (width_px == 0 || height_px == 0)
        return;
    const line_axes line(x0, y0, x1, y1, width_px, height_px);
    const step_range steps = steps_inside(line, steps_drawn(line, width));
    if (steps.first >= steps.last)
        return;

    std::uint32_t* const pixels = bitmap_.Pixels();
    const long long total = width_px * height_px;
    const pen_band band(line, width, pixel);
    // Most steps land in another row, far from the last in memory: a second walker runs a few
    // steps ahead and asks for its pixel early.
    constexpr long long lookahead = 12;
    line_walker here(line, steps.first), ahead(line, steps.first + lookahead);
    for (long long i = steps.first; i < steps.last; ++i) {
        if (ahead.offset() >= 0 && ahead.offset() < total)
            __builtin_prefetch(pixels + ahead.offset());
        ahead.advance();
        band.paint_at(pixels, here);
        here.advance();
    }
}
