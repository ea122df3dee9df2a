// The desktop's picture for the browser test: draws the cube natively at a given size after a
// given series of drags, resets and scrambles from a given seed, as the main window does, and
// writes the pixels as R, G, B, A bytes (the order a canvas reports them). Prints, as JSON, the
// cell centres of the visible faces and, for each drag, whether it changed the cube. A key is an
// arrow (ArrowLeft, ArrowRight, ArrowUp, ArrowDown) with Shift (1) or without (0), as the main
// window takes it; press is a mouse press on the picture, which puts the cursor away.
//
//   native_picture <out.rgba> <width> <height>
//                  [drag x1 y1 x2 y2 | key arrow shift | press | reset | seed s | scramble n]...
//                  [--time]

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "interact/cursor_keys.h"
#include "interact/drag.h"
#include "model/cube.h"
#include "model/random.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "raster/picture_view.h"
#include "support/cell_centres.h"
#include "view/cursor_frame.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"
#include "view/symbols.h"

namespace {

bool same_cells(const cube& a, const cube& b) {
    return std::memcmp(a.cells, b.cells, sizeof a.cells) == 0;
}

arrow arrow_named(const std::string& name) {
    return name == "ArrowLeft"    ? arrow::left
           : name == "ArrowRight" ? arrow::right
           : name == "ArrowUp"    ? arrow::up
                                  : arrow::down;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: native_picture <out.rgba> <width> <height> [drag x1 y1 x2 y2 | "
            "key arrow shift | press | reset | seed s | scramble n | symbols]... [--time]\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    TPictureView view(width, height);
    scale_layout(view);
    thecube = new cube(3, cube::mode_standard);
    draw_cube(view, thecube, shown_cursor());

    std::string changes;
    double draw_ms = -1;
    for (int k = 4; k < argc; ++k) {
        const std::string op = argv[k];
        if (op == "reset") {
            delete thecube;
            thecube = new cube(3, cube::mode_standard);
            draw_cube(view, thecube, shown_cursor());
        } else if (op == "drag" && k + 4 < argc) {
            const auto before = std::make_unique<cube>(*thecube);
            if (interpret_drag(std::atoi(argv[k + 1]), std::atoi(argv[k + 2]),
                               std::atoi(argv[k + 3]), std::atoi(argv[k + 4]))) {
                draw_cube(view, thecube, shown_cursor());
            }
            changes += std::string(changes.empty() ? "" : ",") +
                       (same_cells(*before, *thecube) ? "false" : "true");
            k += 4;
        } else if (op == "key" && k + 2 < argc) {
            const arrow way = arrow_named(argv[k + 1]);
            if (std::atoi(argv[k + 2]) != 0) {
                turn_by_key(way);
            } else {
                move_cursor(way);
            }
            cursor_shown = true;
            draw_cube(view, thecube, shown_cursor());
            k += 2;
        } else if (op == "press") {
            if (cursor_shown) {
                cursor_shown = false;
                draw_cube(view, thecube, shown_cursor());
            }
        } else if (op == "symbols") {
            // As the key that switches the cells' symbols.
            symbols_shown = !symbols_shown;
            draw_cube(view, thecube, shown_cursor());
        } else if (op == "seed" && k + 1 < argc) {
            seed_random(std::strtoull(argv[++k], nullptr, 10));
        } else if (op == "scramble" && k + 1 < argc) {
            // As the scramble command does once its dialog is confirmed.
            thecube->shuffle(std::atoi(argv[++k]));
            phase = 1;
            draw_cube(view, thecube, shown_cursor());
        } else if (op == "--time") {
            // The best of several full redraws, for the report.
            for (int r = 0; r < 20; ++r) {
                const auto start = std::chrono::steady_clock::now();
                draw_cube(view, thecube, shown_cursor());
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                if (draw_ms < 0 || took.count() < draw_ms) {
                    draw_ms = took.count();
                }
            }
        } else {
            std::fprintf(stderr, "native_picture: unknown argument %s\n", op.c_str());
            return 2;
        }
    }

    TBitmap* bitmap = view.Picture()->Bitmap();
    const std::size_t count = static_cast<std::size_t>(bitmap->Width()) * bitmap->Height();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t p = bitmap->Pixels()[k];
        const unsigned char rgba[4] = {static_cast<unsigned char>(p >> 16),
                                       static_cast<unsigned char>(p >> 8),
                                       static_cast<unsigned char>(p), 255};
        std::fwrite(rgba, 1, 4, out);
    }
    std::fclose(out);

    std::printf("{\"width\":%d,\"height\":%d,\"changes\":[%s],\"draw_ms\":%.3f,\"centres\":[",
                bitmap->Width(), bitmap->Height(), changes.c_str(), draw_ms);
    for (int f = 0; f < 3; ++f) {
        std::printf("%s[", f == 0 ? "" : ",");
        for (int i = 0; i < 3; ++i) {
            std::printf("%s[", i == 0 ? "" : ",");
            for (int j = 0; j < 3; ++j) {
                const layout_pos c = cell_centre(face_quads[f], 3, i, j);
                std::printf("%s[%d,%d]", j == 0 ? "" : ",", c.x, c.y);
            }
            std::printf("]");
        }
        std::printf("]");
    }
    std::printf("]}\n");
    delete thecube;
    return 0;
}
