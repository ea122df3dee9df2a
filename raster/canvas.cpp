#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "raster/bitmap.h"
#include "raster/pixel_format.h"

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}

void TCanvas::Record(TCanvasOp::Kind kind, int a, int b, int c, int d, TColor color) {
    if (Trace)
        Trace->push_back({kind, a, b, c, d, color, Pen.Color, Pen.Width, Brush.Color});
}

// Our canvas selects nothing into the bitmap and reads its size at every call, so after a resize
// there is nothing to release; the call stays for the order of the drawing.
void TCanvas::Refresh() {
    Record(TCanvasOp::Refresh);
}

// Sets count pixels in a row. On x86-64 a long stretch goes through the processor's string store,
// which writes whole cache lines without first reading what they held, faster than a loop of
// vector stores. Each string store is kept to 32 KiB: a longer one, such as a whole picture at
// once, is streamed past the caches, and the fills that follow then read every cell back from
// memory (a 1920 x 1080 cube drew at half the speed).
static void fill_pixels(std::uint32_t* p, std::size_t count, std::uint32_t pixel) {
// The sanitizer does not see inside assembly, so its builds keep every store in plain C++.
#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
    if (count >= 256) {
        constexpr std::size_t cached_store = 8192;
        while (count > 0) {
            std::size_t part = std::min(count, cached_store);
            count -= part;
            asm volatile("rep stosl" : "+D"(p), "+c"(part) : "a"(pixel) : "memory");
        }
        return;
    }
#endif
    std::fill_n(p, count, pixel);
}

// Paints the clipped rectangle [x1, x2) x [y1, y2) with one colour, row by row.
static void paint_box(TBitmap& bitmap, long long x1, long long y1, long long x2, long long y2,
                      std::uint32_t pixel) {
    const long long left = std::max(x1, 0LL), right = std::min<long long>(x2, bitmap.Width());
    const long long top = std::max(y1, 0LL), bottom = std::min<long long>(y2, bitmap.Height());
    if (left >= right || top >= bottom)
        return;
    std::uint32_t* row = bitmap.Pixels() + static_cast<std::size_t>(top) * bitmap.Width() + left;
    if (left == 0 && right == bitmap.Width()) { // whole rows lie back to back
        fill_pixels(row, static_cast<std::size_t>(right) * (bottom - top), pixel);
        return;
    }
    for (long long y = top; y < bottom; ++y, row += bitmap.Width())
        fill_pixels(row, static_cast<std::size_t>(right - left), pixel);
}

// Like the system's rectangle: the right and bottom edges are outside, the interior takes the
// brush, and a pen of width w outlines it with a band w pixels wide inside those edges.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Record(TCanvasOp::Rectangle, x1, y1, x2, y2);
    const long long left = std::min(x1, x2), right = std::max(x1, x2);
    const long long top = std::min(y1, y2), bottom = std::max(y1, y2);
    paint_box(bitmap_, left, top, right, bottom, to_pixel(Brush.Color));
    if (Pen.Width > 0 && Pen.Color != Brush.Color) {
        const long long w = Pen.Width;
        const std::uint32_t pen = to_pixel(Pen.Color);
        paint_box(bitmap_, left, top, right, std::min(top + w, bottom), pen);
        paint_box(bitmap_, left, std::max(bottom - w, top), right, bottom, pen);
        paint_box(bitmap_, left, top, std::min(left + w, right), bottom, pen);
        paint_box(bitmap_, std::max(right - w, left), top, right, bottom, pen);
    }
    bitmap_.Changed();
}

void TCanvas::MoveTo(int x, int y) {
    Record(TCanvasOp::MoveTo, x, y);
    PenPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    Record(TCanvasOp::LineTo, x, y);
    if (Pen.Width > 0) {
        plot_line(PenPos.x, PenPos.y, x, y, Pen.Width, to_pixel(Pen.Color));
        bitmap_.Changed();
    }
    PenPos = {x, y};
}

// Bresenham's line from (x0, y0) towards (x1, y1). Step i along the major axis puts the minor
// coordinate at the nearest integer to i * minor / major (halves away from the start).
// A pen of width 1 leaves the end point out, the classic rule, so a polyline draws each corner
// once. A wider pen repeats the line shifted along the minor axis: width 2 adds the neighbour below
// an x-major pixel (right of a y-major one), so consecutive pixels share an edge and a 4-connected
// fill cannot slip through even where the line runs diagonally; and it covers the end point too,
// as the system's wide pens cap their ends, else a grid line whose truncated end falls a pixel
// short of the frame would leave a gap. Only the steps inside the bitmap are walked, so far-away
// points cost nothing.
void TCanvas::plot_line(int x0, int y0, int x1, int y1, int width, std::uint32_t pixel) {
    const long long width_px = bitmap_.Width(), height_px = bitmap_.Height();
    if (width_px == 0 || height_px == 0)
        return;
    const long long dx = static_cast<long long>(x1) - x0, dy = static_cast<long long>(y1) - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    // Work in (major, minor) coordinates.
    const long long major0 = x_major ? x0 : y0, minor0 = x_major ? y0 : x0;
    const long long major_len = std::llabs(x_major ? dx : dy),
                    minor_len = std::llabs(x_major ? dy : dx);
    const long long major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
    const long long minor_step = (x_major ? dy : dx) < 0 ? -1 : 1;
    const long long major_limit = x_major ? width_px : height_px;
    const long long minor_limit = x_major ? height_px : width_px;

    // Steps i in [first, last) keep the major coordinate inside the bitmap.
    long long first = 0, last = major_len + (width >= 2 ? 1 : 0);
    if (major_step > 0) {
        first = std::max(first, -major0);
        last = std::min(last, major_limit - major0);
    } else {
        first = std::max(first, major0 - major_limit + 1);
        last = std::min(last, major0 + 1);
    }
    if (first >= last)
        return;

    const long long low_offset = -(width - 1) / 2, high_offset = width / 2;
    std::uint32_t* const pixels = bitmap_.Pixels();
    const long long total = width_px * height_px;
    const long long major_stride = x_major ? 1 : width_px, minor_stride = x_major ? width_px : 1;
    const long long major_move = major_step * major_stride, minor_move = minor_step * minor_stride;
    // minor(i) = minor0 + minor_step * floor((2 i minor_len + major_len) / (2 major_len)), kept
    // as a quotient and remainder that each step advances. A zero-length wide line is just its
    // cap; any positive denominator keeps the minor at minor0 then.
    const long long denominator = 2 * std::max(major_len, 1LL), increment = 2 * minor_len;
    struct walker {
        long long minor, remainder, offset; // offset: of pixel (major(i), minor(i)) in the store
    };
    auto walker_at = [&](long long i) {
        // Far-away end points make this product exceed 64 bits.
        __extension__ using wide = __int128;
        const wide numerator = static_cast<wide>(i) * increment + denominator / 2;
        const long long minor =
            minor0 + minor_step * static_cast<long long>(numerator / denominator);
        return walker{minor, static_cast<long long>(numerator % denominator),
                      (major0 + major_step * i) * major_stride + minor * minor_stride};
    };
    auto advance = [&](walker& w) {
        w.offset += major_move;
        w.remainder += increment;
        if (w.remainder >= denominator) {
            w.remainder -= denominator;
            w.minor += minor_step;
            w.offset += minor_move;
        }
    };
    // Most steps land in another row, far from the last in memory: a second walker runs a few
    // steps ahead and asks for its pixel early.
    constexpr long long lookahead = 12;
    walker here = walker_at(first), ahead = walker_at(first + lookahead);
    for (long long i = first; i < last; ++i) {
        if (ahead.offset >= 0 && ahead.offset < total)
            __builtin_prefetch(pixels + ahead.offset);
        advance(ahead);
        if (here.minor + low_offset >= 0 && here.minor + high_offset < minor_limit) {
            std::uint32_t* p = pixels + here.offset + low_offset * minor_stride;
            for (int k = 0; k < width; ++k, p += minor_stride)
                *p = pixel;
        } else {
            for (long long m = low_offset; m <= high_offset; ++m)
                if (here.minor + m >= 0 && here.minor + m < minor_limit)
                    pixels[here.offset + m * minor_stride] = pixel;
        }
        advance(here);
    }
}
