#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "raster/bitmap.h"
#include "raster/pixel_format.h"

namespace {

// Paints pixels from x on up to the first one that is `stop` (or the row's end), comparing and
// storing eight at a time where the processor can; returns where it stopped. Painting as it
// scans keeps each pixel to one pass.
int paint_right(std::uint32_t* row, int x, int width, std::uint32_t stop, std::uint32_t paint) {
#if defined(__SSE2__)
    const __m128i border = _mm_set1_epi32(static_cast<int>(stop));
    const __m128i colour = _mm_set1_epi32(static_cast<int>(paint));
    for (; x + 8 <= width; x += 8) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        const __m128i a = _mm_loadu_si128(p);
        const __m128i b = _mm_loadu_si128(p + 1);
        const __m128i hits =
            _mm_packs_epi32(_mm_cmpeq_epi32(a, border), _mm_cmpeq_epi32(b, border));
        if (_mm_movemask_epi8(hits) != 0)
            break;
        _mm_storeu_si128(p, colour);
        _mm_storeu_si128(p + 1, colour);
    }
#endif
    while (x < width && row[x] != stop)
        row[x++] = paint;
    return x;
}

// The last position at or left of x whose pixel is `value`, or -1.
int find_left(const std::uint32_t* row, int x, std::uint32_t value) {
    while (x >= 0 && row[x] != value)
        --x;
    return x;
}

// The first position in [x, limit] whose pixel is not `value`, or limit + 1.
int skip_right(const std::uint32_t* row, int x, int limit, std::uint32_t value) {
    while (x <= limit && row[x] == value)
        ++x;
    return x;
}

// One fill of the 4-connected area around a seed with `paint`, up to the pixels that are
// `border`, by spans (Heckbert's seed fill) with an explicit stack: each span is a range of a row
// next to a run painted just before, with the direction it came from. A run found in a span is
// painted whole and sends the row beyond it, and the stretches of the row it came from that stick
// out past the span, back onto the stack. Nothing recurses, so a whole 4K picture is one loop.
//
// A run always reaches from border to border, so a stretch of the row between two border pixels
// is either painted whole by this fill or not at all. The fill keeps its runs by row and skips a
// stretch it finds there; pixels are then compared with the border colour alone, and a pixel that
// had the brush colour already is filled through like any other, whatever the brush.
class border_fill {
public:
    border_fill(std::uint32_t* pixels, int width, int height, fill_scratch& scratch,
                std::uint32_t border, std::uint32_t paint)
        : pixels_(pixels), width_(width), height_(height), border_(border), paint_(paint),
          scratch_(scratch) {}

    // Fills from (x, y), a pixel inside the bitmap that is not border.
    void from(int x, int y) {
        scratch_.start(height_);
        paint_seed_run(x, y);
        while (scratch_.has_spans())
            look_at(scratch_.pop_span());
        scratch_.clear_runs();
    }

private:
    std::uint32_t* row(int y) const { return pixels_ + static_cast<std::size_t>(y) * width_; }

    // Paints the run that holds (x, y) and sends the rows above and below it onto the stack.
    void paint_seed_run(int x, int y) {
        std::uint32_t* const r = row(y);
        const int left = find_left(r, x - 1, border_) + 1;
        const int right = paint_run(r, y, left);
        push(y + 1, left, right, 1);
        push(y - 1, left, right, -1);
    }

    // Paints every run of the span's row that meets the span and that this fill has not painted
    // yet.
    void look_at(const fill_scratch::span& s) {
        std::uint32_t* const r = row(s.y);
        int at = s.left;
        while (at <= s.right) {
            at = skip_right(r, at, s.right, border_);
            if (at > s.right)
                break;
            if (const int end = scratch_.painted_until(s.y, at); end >= 0) {
                at = end + 2; // end + 1 is border
                continue;
            }
            at = paint_run_reached(r, s, at) + 2;
        }
    }

    // Paints the run of the span's row that holds `at`, a pixel that is neither border nor
    // painted by this fill, and sends onward the rows it touches; returns the run's right end.
    int paint_run_reached(std::uint32_t* r, const fill_scratch::span& s, int at) {
        // Only a run that starts at the span's left end can reach out to the left of it.
        const int left = at == s.left ? find_left(r, at - 1, border_) + 1 : at;
        const int right = paint_run(r, s.y, left);
        push(s.y + s.dy, left, right, s.dy);
        if (left < s.left)
            push(s.y - s.dy, left, s.left - 1, -s.dy);
        if (right > s.right)
            push(s.y - s.dy, s.right + 1, right, -s.dy);
        return right;
    }

    // Paints row y (whose pixels start at r) from left up to the next border pixel, notes the
    // run, and returns its right end.
    int paint_run(std::uint32_t* r, int y, int left) {
        const int right = paint_right(r, left, width_, border_, paint_) - 1;
        scratch_.record_run(y, left, right);
        return right;
    }

    // Puts [left, right] of row y onto the stack, reached in direction dy, unless the row lies
    // outside the bitmap.
    void push(int y, int left, int right, int dy) {
        if (y < 0 || y >= height_)
            return;
        scratch_.push_span({y, left, right, dy});
        prefetch_row(y + 2 * dy, left, right);
    }

    // Rows lie a whole picture width apart, so each new row starts with a cache miss; asking for
    // the row two beyond a pushed one gets it in while this and the next are being filled.
    void prefetch_row(int y, int left, int right) const {
        if (y < 0 || y >= height_)
            return;
        const std::uint32_t* p = row(y);
        for (int k = left; k < right; k += 16)
            __builtin_prefetch(p + k);
        __builtin_prefetch(p + right);
    }

    std::uint32_t* const pixels_;
    const int width_, height_;
    const std::uint32_t border_, paint_;
    fill_scratch& scratch_;
};

} // namespace

void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle) {
    Record(TCanvasOp::FloodFill, x, y, 0, 0, color);
    const int width = bitmap_.Width(), height = bitmap_.Height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint32_t* const pixels = bitmap_.Pixels();
    const std::uint32_t border = to_pixel(color);
    if (pixels[static_cast<std::size_t>(y) * width + x] == border)
        return;
    border_fill(pixels, width, height, fill_, border, to_pixel(Brush.Color)).from(x, y);
    bitmap_.Changed();
}
