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

// Last x <= from whose pixel is `value`, or -1.
int find_left(const std::uint32_t* row, int x, std::uint32_t value) {
    while (x >= 0 && row[x] != value)
        --x;
    return x;
}

// First x in [from, limit] whose pixel is not `value`, or limit + 1.
int skip_right(const std::uint32_t* row, int x, int limit, std::uint32_t value) {
    while (x <= limit && row[x] == value)
        ++x;
    return x;
}

} // namespace

// Span fill with an explicit stack (Heckbert's seed fill): each entry is a range of a row next to
// a run painted just before, with the direction it came from; a run found there is painted whole
// and sends the rows beyond it, and the stretches of the row it came from that stick out past the
// old range, back onto the stack. Nothing recurses, so a whole 4K picture is one loop.
//
// A run always reaches from border to border, so a stretch of the row between two border pixels
// is either painted whole by this fill or not at all. The fill keeps its runs by row and skips a
// stretch it finds there; pixels are then compared with the border colour alone, and a pixel that
// had the brush colour already is filled through like any other, whatever the brush.
//
// Its steps are the lambdas below, inside the one function: split into the member functions of a
// fill object and of its scratch storage, the edge-3 cube drew 5 to 13 % slower.
void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle) {
    Record(TCanvasOp::FloodFill, x, y, 0, 0, color);
    const int width = bitmap_.Width(), height = bitmap_.Height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint32_t* pixels = bitmap_.Pixels();
    const std::uint32_t border = to_pixel(color);
    const std::uint32_t paint = to_pixel(Brush.Color);
    auto row_of = [&](int row) { return pixels + static_cast<std::size_t>(row) * width; };
    if (row_of(y)[x] == border)
        return;

    if (fill_.rows.size() < static_cast<std::size_t>(height)) {
        fill_.rows.resize(height);
        fill_.more.resize(height);
    }
    fill_.stack.clear();
    auto by_left = [](int l, const fill_scratch::run& r) { return l < r.left; };
    auto record_run = [&](int row_y, int left, int right) {
        fill_scratch::row_runs& runs = fill_.rows[row_y];
        if (runs.count++ == 0) {
            runs.first = {left, right};
            fill_.touched.push_back(row_y);
            return;
        }
        std::vector<fill_scratch::run>& more = fill_.more[row_y];
        more.insert(std::upper_bound(more.begin(), more.end(), left, by_left), {left, right});
    };
    // The right end of the run of this fill that holds x, or -1.
    auto painted_until = [&](int row_y, int at) {
        const fill_scratch::row_runs& runs = fill_.rows[row_y];
        if (runs.count == 0)
            return -1;
        if (runs.first.left <= at && at <= runs.first.right)
            return runs.first.right;
        if (runs.count == 1)
            return -1;
        const std::vector<fill_scratch::run>& more = fill_.more[row_y];
        auto it = std::upper_bound(more.begin(), more.end(), at, by_left);
        if (it == more.begin() || (--it)->right < at)
            return -1;
        return it->right;
    };
    auto push = [&](int row, int left, int right, int dy) {
        if (row >= 0 && row < height) {
            fill_.stack.push_back({row, left, right, dy});
            // Rows lie a whole picture width apart, so each new row starts with a cache miss;
            // ask for the row two beyond this one, which arrives while this and the next are
            // being filled.
            const int ahead = row + 2 * dy;
            if (ahead >= 0 && ahead < height) {
                const std::uint32_t* p = row_of(ahead);
                for (int k = left; k < right; k += 16)
                    __builtin_prefetch(p + k);
                __builtin_prefetch(p + right);
            }
        }
    };

    {
        std::uint32_t* row = row_of(y);
        const int left = find_left(row, x - 1, border) + 1;
        const int right = paint_right(row, left, width, border, paint) - 1;
        record_run(y, left, right);
        push(y + 1, left, right, 1);
        push(y - 1, left, right, -1);
    }
    while (!fill_.stack.empty()) {
        const fill_scratch::span span = fill_.stack.back();
        fill_.stack.pop_back();
        std::uint32_t* row = row_of(span.y);
        int at = span.left;
        while (at <= span.right) {
            at = skip_right(row, at, span.right, border);
            if (at > span.right)
                break;
            if (const int end = painted_until(span.y, at); end >= 0) {
                at = end + 2; // end + 1 is border
                continue;
            }
            // Only a run that starts at the range's left end can reach out to the left of it.
            const int left = at == span.left ? find_left(row, at - 1, border) + 1 : at;
            const int right = paint_right(row, left, width, border, paint) - 1;
            record_run(span.y, left, right);
            push(span.y + span.dy, left, right, span.dy);
            if (left < span.left)
                push(span.y - span.dy, left, span.left - 1, -span.dy);
            if (right > span.right)
                push(span.y - span.dy, span.right + 1, right, -span.dy);
            at = right + 2;
        }
    }

    for (int row : fill_.touched) {
        if (fill_.rows[row].count > 1)
            fill_.more[row].clear();
        fill_.rows[row].count = 0;
    }
    fill_.touched.clear();
    bitmap_.Changed();
}
