#pragma once
// The three turn axes as data: the band of each layer as one closed path of 4N cells, and the
// end faces that turn with the outer layers. The whole-cube turns, the layer turns and the band
// shifts all read these tables, so each axis is written down once.

#include "model/cube.h"

namespace axes {

// Where a strip starts along one coordinate, for edge N and layer L.
enum class at {
    first,        // 0
    last,         // N-1
    layer_row,    // N-1-L
    layer_column, // L
};

// N cells of one face in a row or a column, placed in the cells of the cube taken as one flat
// array: cell k lies at base + per_edge*(N-1) + per_layer*L + k*step.
struct strip {
    int base;
    int per_edge;
    int per_layer;
    int step;
};

inline constexpr int row_length = cube::max_size;
inline constexpr int face_length = cube::max_size * cube::max_size;

constexpr strip strip_of(int face, at row, at column, int row_step, int column_step) {
    // How far a coordinate moves with N-1 and with L.
    auto per_edge = [](at where) { return where == at::last || where == at::layer_row ? 1 : 0; };
    auto per_layer = [](at where) {
        return where == at::layer_row ? -1 : where == at::layer_column ? 1 : 0;
    };
    return {face * face_length, per_edge(row) * row_length + per_edge(column),
            per_layer(row) * row_length + per_layer(column), row_step * row_length + column_step};
}

struct axis {
    strip band[4];       // the path of a layer's band, in the sense its colours travel
    int face_at_first;   // end face next to layer 0
    int face_at_last;    // end face next to layer N-1
    bool face_clockwise; // sense of the end faces' quarter turn, read as a matrix
};

// Layer L is row N-1-L of faces 0, 2, 3 and 4; colours travel 0 -> 2 -> 3 -> 4 -> 0.
inline constexpr axis axis15 = {
    .band = {strip_of(0, at::layer_row, at::first, 0, +1),
             strip_of(2, at::layer_row, at::first, 0, +1),
             strip_of(3, at::layer_row, at::last, 0, -1),
             strip_of(4, at::layer_row, at::last, 0, -1)},
    .face_at_first = 5,
    .face_at_last = 1,
    .face_clockwise = false,
};

// Layer L is column L of faces 0, 1, 3 and 5; colours travel 0 -> 1 -> 3 -> 5 -> 0.
inline constexpr axis axis24 = {
    .band = {strip_of(0, at::last, at::layer_column, -1, 0),
             strip_of(1, at::last, at::layer_column, -1, 0),
             strip_of(3, at::first, at::layer_column, +1, 0),
             strip_of(5, at::first, at::layer_column, +1, 0)},
    .face_at_first = 4,
    .face_at_last = 2,
    .face_clockwise = true,
};

// Layer L is row N-1-L of faces 1 and 5 and column L of faces 2 and 4;
// colours travel 1 -> 4 -> 5 -> 2 -> 1.
inline constexpr axis axis03 = {
    .band = {strip_of(1, at::layer_row, at::last, 0, -1),
             strip_of(4, at::first, at::layer_column, +1, 0),
             strip_of(5, at::layer_row, at::first, 0, +1),
             strip_of(2, at::last, at::layer_column, -1, 0)},
    .face_at_first = 0,
    .face_at_last = 3,
    .face_clockwise = false,
};

} // namespace axes
