// Drawing the whole picture, against two baselines at each size: one plain fill of the bitmap
// (the least any redraw costs) and the same cells painted as filled, outlined polygons with
// QPainter on a QImage (what a Qt program would do instead).

#include <algorithm>
#include <memory>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <benchmark/benchmark.h>

#include "model/cube.h"
#include "model/turn_phase.h"
#include "raster/picture_view.h"
#include "raster/pixel_format.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"

namespace {

void picture_sizes(benchmark::internal::Benchmark* b, bool with_edge) {
    const int sizes[4][2] = {{490, 301}, {1202, 802}, {1920, 1080}, {3840, 2160}};
    for (int n : {3, 50}) {
        for (const auto& s : sizes) {
            if (with_edge)
                b->Args({n, s[0], s[1]});
            else
                b->Args({s[0], s[1]});
        }
        if (!with_edge)
            break;
    }
    b->Unit(benchmark::kMicrosecond);
}

void BM_draw_cube(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TPictureView view(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    scale_layout(view);
    const auto c = std::make_unique<cube>(n, cube::mode_standard);
    phase = 1;
    for (auto _ : state) {
        draw_cube(view, c.get());
        benchmark::DoNotOptimize(view.Picture()->Bitmap()->Pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_draw_cube)->Apply([](auto* b) { picture_sizes(b, true); });

void BM_plain_fill(benchmark::State& state) {
    TBitmap bitmap;
    bitmap.SetWidth(static_cast<int>(state.range(0)));
    bitmap.SetHeight(static_cast<int>(state.range(1)));
    const std::size_t count = static_cast<std::size_t>(bitmap.Width()) * bitmap.Height();
    std::uint32_t colour = to_pixel(clBlack);
    for (auto _ : state) {
        std::fill_n(bitmap.Pixels(), count, colour);
        benchmark::DoNotOptimize(bitmap.Pixels());
        benchmark::ClobberMemory();
        colour ^= 0x00010101u;
    }
}
BENCHMARK(BM_plain_fill)->Apply([](auto* b) { picture_sizes(b, false); });

// Corner (row line i, column line j) of a quad, i and j from 0 to n.
QPoint grid_corner(const quad& q, int n, int i, int j) {
    const layout_pos p = point_in_quad(q, n, i, j);
    return {p.x, p.y};
}

void BM_qpainter_polygons(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    TPictureView view(width, height);
    scale_layout(view);
    const auto c = std::make_unique<cube>(n, cube::mode_standard);
    QImage image(width, height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, width, height, Qt::black);
        painter.setPen(QPen(Qt::white, 1));
        for (int f = 0; f < 6; ++f)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    painter.setBrush(QColor::fromRgb(to_pixel(c->cells[f][i][j])));
                    const QPoint cell[4] = {grid_corner(face_quads[f], n, i, j),
                                            grid_corner(face_quads[f], n, i, j + 1),
                                            grid_corner(face_quads[f], n, i + 1, j + 1),
                                            grid_corner(face_quads[f], n, i + 1, j)};
                    painter.drawPolygon(cell, 4);
                }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_qpainter_polygons)->Apply([](auto* b) { picture_sizes(b, true); });

} // namespace
