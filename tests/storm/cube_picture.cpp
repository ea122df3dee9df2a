#include "cube_picture.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include "model/cube.h"
#include "raster/picture_view.h"
#include "support/cell_centres.h"
#include "view/face_quads.h"
#include "view/layout.h"

namespace {

std::uint32_t rgb_of(TColor c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// The picture's left column is background black from its top edge down; above it lies the menu.
int picture_top(const x_image& shot) {
    int top = shot.height;
    while (top > 0 && shot.At(2, top - 1) == 0) {
        --top;
    }
    return top;
}

// The commonest colour among the pixels around the points where a cell shows its own colour
// alone (a line of the grid or of the cursor's frame may cross a few of them).
std::uint32_t commonest_around(const x_image& shot, int top, const std::array<layout_pos, 4>& at) {
    std::map<std::uint32_t, int> counts;
    for (const layout_pos& p : at) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = std::clamp(p.x + dx, 0, shot.width - 1);
                const int y = std::clamp(top + p.y + dy, 0, shot.height - 1);
                ++counts[shot.At(x, y)];
            }
        }
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

} // namespace

bool cube_picture::Valid() const {
    return found && unknown == 0 &&
           std::all_of(counts.begin(), counts.end(), [](int c) { return c == 9; });
}

std::string cube_picture::Describe() const {
    if (!found) {
        return "no picture";
    }
    std::ostringstream out;
    out << "cells per colour";
    for (const int c : counts) {
        out << ' ' << c;
    }
    out << ", of no colour " << unknown;
    return out.str();
}

cube_picture read_cube_picture(const x_image& window) {
    cube_picture result;
    if (window.width < 100 || window.height < 100) {
        return result;
    }
    const int top = picture_top(window);
    TPictureView view(window.width, window.height - top);
    TPictureView* const before = view_image;
    view_image = &view;
    scale_layout();
    view_image = before;
    result.found = window.height - top >= 60;
    for (int f = 0; f < 6 && result.found; ++f) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const std::uint32_t seen =
                    commonest_around(window, top, cell_corners_inside(face_quads[f], 3, i, j));
                const auto* face =
                    std::find_if(std::begin(cube::solved_colours), std::end(cube::solved_colours),
                                 [&](TColor c) { return rgb_of(c) == seen; });
                if (face == std::end(cube::solved_colours)) {
                    ++result.unknown;
                } else {
                    ++result.counts[face - std::begin(cube::solved_colours)];
                }
            }
        }
    }
    return result;
}
