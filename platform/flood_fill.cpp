#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics.h"
#include "platform/pixel_format.h"

namespace {

// What a border fill may still paint: not the border, and not painted by this fill already.
struct fill_test {
    std::uint32_t border;
    std::uint32_t mark;
    bool operator()(std::uint32_t p) const { return p != border && p != mark; }
};

// First x >= from whose pixel the fill may not paint, or width.
int scan_right(const std::uint32_t* row, int from, int width, fill_test inside) {
    const std::uint32_t* p = row + from;
    const std::uint32_t* end = row + width;
    while (p != end && inside(*p))
        ++p;
    return static_cast<int>(p - row);
}

// Last x <= from whose pixel the fill may not paint, or -1.
int scan_left(const std::uint32_t* row, int from, fill_test inside) {
    while (from >= 0 && inside(row[from]))
        --from;
    return from;
}

} // namespace

// Span fill with an explicit stack (Heckbert's seed fill): each entry is a range of a row next to
// a run painted just before, with the direction it came from; a run found there is painted whole
// and sends the rows beyond it, and the stretches of the row it came from that stick out past the
// old range, back onto the stack. Nothing recurses, so a whole 4K picture is one loop.
//
// A border fill cannot tell its own paint from a pixel that had the brush colour already, so while
// it runs it paints a mark that no settled pixel carries (settled pixels are opaque, the mark has
// alpha 0) and turns the marks into the brush colour at the end. A brush of the border colour
// needs no mark: what it paints is border at once.
void TCanvas::FloodFill(int x, int y, TColor color, TFillStyle) {
    Record(TCanvasOp::FloodFill, x, y, 0, 0, color);
    const int width = bitmap_.Width(), height = bitmap_.Height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint32_t* pixels = bitmap_.Pixels();
    const std::uint32_t paint = to_pixel(Brush.Color);
    const fill_test inside{to_pixel(color),
                           paint == to_pixel(color) ? paint : paint & ~opaque_alpha};
    auto row_of = [&](int row) { return pixels + static_cast<std::size_t>(row) * width; };
    if (!inside(row_of(y)[x]))
        return;

    fill_stack_.clear();
    fill_runs_.clear();
    auto paint_run = [&](std::uint32_t* row, int row_y, int left, int right) {
        std::fill(row + left, row + right + 1, inside.mark);
        fill_runs_.push_back({row_y, left, right - left + 1});
    };
    auto push = [&](int row, int left, int right, int dy) {
        if (row >= 0 && row < height)
            fill_stack_.push_back({row, left, right, dy});
    };

    {
        std::uint32_t* row = row_of(y);
        const int left = scan_left(row, x - 1, inside) + 1;
        const int right = scan_right(row, x + 1, width, inside) - 1;
        paint_run(row, y, left, right);
        push(y + 1, left, right, 1);
        push(y - 1, left, right, -1);
    }
    while (!fill_stack_.empty()) {
        const fill_span span = fill_stack_.back();
        fill_stack_.pop_back();
        std::uint32_t* row = row_of(span.y);
        int at = span.left;
        if (inside(row[at])) {
            // The first run may reach out to the left of the range.
            const int left = scan_left(row, at - 1, inside) + 1;
            const int right = scan_right(row, at + 1, width, inside) - 1;
            paint_run(row, span.y, left, right);
            push(span.y + span.dy, left, right, span.dy);
            if (left < span.left)
                push(span.y - span.dy, left, span.left - 1, -span.dy);
            if (right > span.right)
                push(span.y - span.dy, span.right + 1, right, -span.dy);
            at = right + 2;
        }
        while (at <= span.right) {
            while (at <= span.right && !inside(row[at]))
                ++at;
            if (at > span.right)
                break;
            const int right = scan_right(row, at + 1, width, inside) - 1;
            paint_run(row, span.y, at, right);
            push(span.y + span.dy, at, right, span.dy);
            if (right > span.right)
                push(span.y - span.dy, span.right + 1, right, -span.dy);
            at = right + 2;
        }
    }

    if (inside.mark != paint) {
        for (const fill_run& run : fill_runs_)
            std::fill_n(row_of(run.y) + run.x, run.length, paint);
    }
    bitmap_.Changed();
}
