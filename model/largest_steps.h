#pragma once
// How far one random turn can go.

#include "model/cube.h"

// The largest count a random turn of a cube of edge n in this mode draws: never a whole cycle, so
// up to three quarter turns, or 4N-1 one-cell steps of a band.
constexpr int largest_steps(int n, int mode) {
    return mode == cube::mode_band_step ? 4 * n - 1 : 3;
}
