#include "model/moves.h"

void shift_band(cube& c, const axes::axis& a, int layer, int cells) {
    const int n = c.n;
    const int length = 4 * n;
    // The path twice over, so that the colour `cells` places back is always at one index.
    TColor twice[2 * 4 * cube::max_size];
    int p = 0;
    for (const axes::strip& s : a.band) {
        int i = axes::resolve(s.row, n, layer);
        int j = axes::resolve(s.column, n, layer);
        for (int k = 0; k < n; ++k, ++p, i += s.row_step, j += s.column_step) {
            twice[p] = twice[p + length] = c.cells[s.face][i][j];
        }
    }
    p = length - cells;
    for (const axes::strip& s : a.band) {
        int i = axes::resolve(s.row, n, layer);
        int j = axes::resolve(s.column, n, layer);
        for (int k = 0; k < n; ++k, ++p, i += s.row_step, j += s.column_step) {
            c.cells[s.face][i][j] = twice[p];
        }
    }
}

void turn_face(cube& c, const axes::axis& a, int face, int quarters) {
    if (a.face_clockwise) {
        quarters = (4 - quarters) % 4;
    }
    if (quarters == 0) {
        return;
    }
    auto& m = c.cells[face];
    const int last = c.n - 1;
    // Anticlockwise, (i, j) takes the colour of (j, last-i): each ring of four cells passes its
    // colours on in the order below.
    for (int i = 0; i < c.n / 2; ++i) {
        for (int j = i; j < last - i; ++j) {
            TColor* ring[4] = {&m[i][j], &m[last - j][i], &m[last - i][last - j], &m[j][last - i]};
            const TColor old[4] = {*ring[0], *ring[1], *ring[2], *ring[3]};
            for (int r = 0; r < 4; ++r) {
                *ring[(r + quarters) % 4] = old[r];
            }
        }
    }
}
