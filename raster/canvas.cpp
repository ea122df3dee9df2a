#include <algorithm>
#include <cstddef>
#include <cstdint>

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
// which writes whole cache lines without first reading what they held. Each string store is kept
// to 32 KiB: a longer one, such as a whole picture at once, is streamed past the caches, and the
// fills that follow then read every cell back from memory (a 1920 x 1080 cube drew at half the
// speed). It stays because it is measurably faster than std::fill_n in the same 32 KiB chunks
// (a vectorised loop): draw_bench, BM_draw_cube, CPU-time medians over 7 to 10 alternating runs of
// 5 repetitions, string store against std::fill_n, in microseconds:
//   N = 3:  490 x 301: 76 / 90,  1202 x 802: 201 / 266,  1920 x 1080: 450 / 510,
//           3840 x 2160: 2137 / 2427;
//   N = 50: 490 x 301: 421 / 411,  1202 x 802: 1756 / 1782,  1920 x 1080: 2619 / 3207,
//           3840 x 2160: 11305 / 11784.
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

// Covers [left, right) x [top, bottom): the right and bottom edges are outside, so rectangles that
// share an edge do not overlap. The brush fills it all, then a pen of width w paints a band w
// pixels wide along the inside of its edges, so the outline never reaches outside it either.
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
