#pragma once
// One layer turn in the cube's movement mode, shared by the twist operations and the scramble,
// inline so that the scramble loop runs without calls.

#include "model/axes.h"
#include "model/cube.h"
#include "model/moves.h"

// Throws "Неверный номер слоя" for a layer outside 0..n-1 before anything changes.
// Edge: the cube's edge when known at compile time, or 0 (see moves.h).
template <int Edge = 0> void turn_layer(cube& c, const axes::axis& a, int layer, int count) {
    const int n = moves::edge_of<Edge>(c);
    if (layer < 0 || layer >= n) {
        throw "Неверный номер слоя";
    }
    if (count <= 0) {
        return;
    }
    // Counts are reduced to one cycle here; the cube ends up as after count single steps.
    switch (c.mode) {
    case cube::mode_band:
        moves::turn_layer_quarters<Edge>(c, a, layer, false, count % 4);
        break;
    case cube::mode_standard:
        moves::turn_layer_quarters<Edge>(c, a, layer, true, count % 4);
        break;
    case cube::mode_band_step:
        moves::shift_band<Edge>(c, a, layer, count % (4 * n));
        break;
    default:
        break;
    }
}
