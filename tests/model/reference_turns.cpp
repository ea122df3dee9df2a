#include "reference_turns.h"

#include <memory>
#include <utility>
#include <vector>

#include "cube_cells.h"

namespace {

// Every used cell takes at once the colour of its source in the cube as it was.
template <typename Source> void move_all(cube& c, Source source_of) {
    const auto before = std::make_unique<cube>(c);
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.n; ++i) {
            for (int j = 0; j < c.n; ++j) {
                const cell_at s = source_of(cell_at{f, i, j});
                c.cells[f][i][j] = before->cells[s.f][s.i][s.j];
            }
        }
    }
}

cell_at spin_source(int axis, int n, cell_at d) {
    const int i = d.i;
    const int j = d.j;
    const int m = n - 1;
    switch (axis) {
    case 0:
        switch (d.f) {
        case 2:
            return {0, i, j};
        case 3:
            return {2, i, m - j};
        case 4:
            return {3, i, j};
        case 0:
            return {4, i, m - j};
        default:
            return {d.f, j, m - i}; // faces 1 and 5
        }
    case 1:
        switch (d.f) {
        case 1:
            return {0, i, j};
        case 3:
            return {1, m - i, j};
        case 5:
            return {3, i, j};
        case 0:
            return {5, m - i, j};
        default:
            return {d.f, m - j, i}; // faces 2 and 4
        }
    default:
        switch (d.f) {
        case 4:
            return {1, m - j, m - i};
        case 5:
            return {4, j, m - i};
        case 2:
            return {5, m - j, m - i};
        case 1:
            return {2, j, m - i};
        default:
            return {d.f, j, m - i}; // faces 0 and 3
        }
    }
}

// Destination and source of cell k of each of the four strips of a quarter turn of a layer.
std::pair<cell_at, cell_at> band_move(int axis, int n, int layer, int strip, int k) {
    const int r = n - 1 - layer;
    const int c = layer;
    const int m = n - 1;
    const std::pair<cell_at, cell_at> moves[3][4] = {
        {{{2, r, k}, {0, r, k}},
         {{3, r, k}, {2, r, m - k}},
         {{4, r, k}, {3, r, k}},
         {{0, r, k}, {4, r, m - k}}},
        {{{1, k, c}, {0, k, c}},
         {{3, k, c}, {1, m - k, c}},
         {{5, k, c}, {3, k, c}},
         {{0, k, c}, {5, m - k, c}}},
        {{{4, k, c}, {1, r, m - k}},
         {{5, r, k}, {4, k, c}},
         {{2, k, c}, {5, r, m - k}},
         {{1, r, k}, {2, k, c}}},
    };
    return moves[axis][strip];
}

void quarter_layer(cube& c, int axis, int layer, bool with_end_face) {
    const int n = c.n;
    const int m = n - 1;
    const auto before = std::make_unique<cube>(c);
    for (int strip = 0; strip < 4; ++strip) {
        for (int k = 0; k < n; ++k) {
            const auto [d, s] = band_move(axis, n, layer, strip, k);
            c.cells[d.f][d.i][d.j] = before->cells[s.f][s.i][s.j];
        }
    }
    if (!with_end_face) {
        return;
    }
    const int end_faces[3][2] = {{5, 1}, {4, 2}, {0, 3}}; // next to layer 0, next to layer N-1
    for (int end = 0; end < 2; ++end) {
        if (layer != (end == 0 ? 0 : m)) {
            continue;
        }
        const int f = end_faces[axis][end];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const bool clockwise = axis == 1;
                c.cells[f][i][j] =
                    clockwise ? before->cells[f][m - j][i] : before->cells[f][j][m - i];
            }
        }
    }
}

std::vector<cell_at> band_path(int axis, int n, int layer) {
    const int r = n - 1 - layer;
    const int c = layer;
    std::vector<cell_at> path;
    for (int part = 0; part < 4; ++part) {
        for (int k = 0; k < n; ++k) {
            const int back = n - 1 - k;
            const cell_at parts[3][4] = {
                {{0, r, k}, {2, r, k}, {3, r, back}, {4, r, back}},
                {{0, back, c}, {1, back, c}, {3, k, c}, {5, k, c}},
                {{1, r, back}, {4, k, c}, {5, r, k}, {2, back, c}},
            };
            path.push_back(parts[axis][part]);
        }
    }
    return path;
}

void band_step(cube& c, int axis, int layer) {
    const std::vector<cell_at> path = band_path(axis, c.n, layer);
    const cell_at last = path.back();
    const TColor saved = c.cells[last.f][last.i][last.j];
    for (std::size_t p = path.size() - 1; p > 0; --p) {
        const cell_at to = path[p];
        const cell_at from = path[p - 1];
        c.cells[to.f][to.i][to.j] = c.cells[from.f][from.i][from.j];
    }
    c.cells[path[0].f][path[0].i][path[0].j] = saved;
}

} // namespace

void reference_spin(cube& c, int axis, int count) {
    for (int t = 0; t < count; ++t) {
        move_all(c, [&](cell_at d) { return spin_source(axis, c.n, d); });
    }
}

void reference_twist(cube& c, int axis, int layer, int count) {
    for (int t = 0; t < count; ++t) {
        switch (c.mode) {
        case cube::mode_band:
            quarter_layer(c, axis, layer, false);
            break;
        case cube::mode_standard:
            quarter_layer(c, axis, layer, true);
            break;
        case cube::mode_band_step:
            band_step(c, axis, layer);
            break;
        default:
            break;
        }
    }
}
