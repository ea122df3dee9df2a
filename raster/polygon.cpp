// Filled polygons: the canvas's scan-line fill.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "raster/bitmap.h"
#include "raster/canvas.h"
#include "raster/pixel_format.h"

// Each row is cut at the centre line of its pixels: an edge crosses it where it runs from a point
// at or above the line to one below it (or the other way), so a vertex on the line is counted once.
// Between the first and second crossing, the third and fourth and so on, the pixels whose centres
// lie inside are filled.
void TCanvas::Polygon(const TPoint* points, int count) {
    Record(TCanvasOp::Polygon, count, count > 0 ? points[0].x : 0, count > 0 ? points[0].y : 0);
    if (count < 3)
        return;
    int top = points[0].y, bottom = points[0].y;
    for (int k = 1; k < count; ++k) {
        top = std::min(top, points[k].y);
        bottom = std::max(bottom, points[k].y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, bitmap_.Height() - 1);
    const int width = bitmap_.Width();
    const std::uint32_t brush = to_pixel(Brush.Color);
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (int k = 0; k < count; ++k) {
            const TPoint& a = points[k];
            const TPoint& b = points[(k + 1) % count];
            if ((a.y <= y) != (b.y <= y)) {
                crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        // A row meets few edges: an insertion sort is enough, and small.
        for (std::size_t k = 1; k < crossings.size(); ++k)
            for (std::size_t m = k; m > 0 && crossings[m] < crossings[m - 1]; --m)
                std::swap(crossings[m], crossings[m - 1]);
        std::uint32_t* row = bitmap_.Pixels() + static_cast<std::size_t>(y) * width;
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Pixel x is inside when crossings[k] <= x < crossings[k + 1].
            const double from = std::max(crossings[k], 0.0);
            const double to = std::min(crossings[k + 1], static_cast<double>(width));
            for (int x = static_cast<int>(std::ceil(from)); x < to; ++x)
                row[x] = brush;
        }
    }
    if (Pen.Width > 0) {
        for (int k = 0; k < count; ++k) {
            const TPoint& a = points[k];
            const TPoint& b = points[(k + 1) % count];
            plot_line(a.x, a.y, b.x, b.y, Pen.Width, to_pixel(Pen.Color));
        }
    }
    PenPos = points[0];
    bitmap_.Changed();
}
