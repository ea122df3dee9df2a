#pragma once
// The ways cells move: a layer's band by quarter turns or by single cells along its path, and an
// end face by quarter turns in place. Each takes a distance already within one cycle; the turns
// reduce their counts to it, which gives the same cube as repeating the single step count times.
//
// Quarter turns are made in rings of four cells, one in each strip of a band or one in each
// quarter of a face, with the number of quarters fixed at compile time: the random turns choose
// it at random, and choosing it once per turn instead of once per cell keeps them fast.

#include "model/axes.h"
#include "model/cube.h"

namespace moves {

// The cells of the cube taken as one flat array, face by face and row by row, which is how
// the strips of the axes are placed.
inline TColor* flat_cells(cube& c) {
    return &c.cells[0][0][0];
}

// The functions below take the edge as a template argument when it is known at compile time,
// which lets the compiler lay out the moves of the program's own edge-3 cube cell by cell;
// 0 means the edge is read from the cube.
template <int Edge> int edge_of(const cube& c) {
    return Edge != 0 ? Edge : c.n;
}

// First cell of a strip of layer `layer` of a cube of edge n.
inline int strip_start(const axes::strip& s, int n, int layer) {
    return s.base + s.per_edge * (n - 1) + s.per_layer * layer;
}

// The colours of the four cells of a ring go Quarters places further round it.
template <int Quarters> inline void pass_round(TColor& c0, TColor& c1, TColor& c2, TColor& c3) {
    TColor* const ring[4] = {&c0, &c1, &c2, &c3};
    const TColor moving[4] = {c0, c1, c2, c3};
    for (int r = 0; r < 4; ++r) {
        *ring[(r + Quarters) % 4] = moving[r];
    }
}

// Quarter turns of the band of a layer: the colours of each strip go, cell for cell, to the
// strip Quarters places further along the path.
template <int Edge, int Quarters> void turn_band(cube& c, const axes::axis& a, int layer) {
    TColor* const cells = flat_cells(c);
    const int n = edge_of<Edge>(c);
    TColor* s0 = cells + strip_start(a.band[0], n, layer);
    TColor* s1 = cells + strip_start(a.band[1], n, layer);
    TColor* s2 = cells + strip_start(a.band[2], n, layer);
    TColor* s3 = cells + strip_start(a.band[3], n, layer);
    const int step0 = a.band[0].step;
    const int step1 = a.band[1].step;
    const int step2 = a.band[2].step;
    const int step3 = a.band[3].step;
    for (int k = 0; k < n; ++k) {
        pass_round<Quarters>(*s0, *s1, *s2, *s3);
        s0 += step0;
        s1 += step1;
        s2 += step2;
        s3 += step3;
    }
}

// Quarter turns of a face in place, in the sense of the end faces of the axis. Read as a matrix
// and turning anticlockwise, (i, j) takes the colour of (j, N-1-i): colours travel round rings
// (i, j) -> (N-1-j, i) -> (N-1-i, N-1-j) -> (j, N-1-i); clockwise they travel the other way.
template <int Edge, int Quarters> void turn_face(cube& c, const axes::axis& a, int face) {
    auto& cells = c.cells[face];
    const int m = edge_of<Edge>(c) - 1;
    const bool clockwise = a.face_clockwise;
    // The rings of (i, j) for i < N/2 and i <= j < N-1-i hold each cell that moves once.
    for (int i = 0; i < (m + 1) / 2; ++i) {
        for (int j = i; j < m - i; ++j) {
            TColor& left = cells[m - j][i];
            TColor& right = cells[j][m - i];
            pass_round<Quarters>(cells[i][j], clockwise ? right : left, cells[m - i][m - j],
                                 clockwise ? left : right);
        }
    }
}

// Quarter turns of a layer's band and, when `with_faces`, of the end face that the layer lies
// on: layer 0 lies on one end face, layer N-1 on the other (never both, as N >= 2).
template <int Edge, int Quarters>
void turn_layer_quarters(cube& c, const axes::axis& a, int layer, bool with_faces) {
    turn_band<Edge, Quarters>(c, a, layer);
    // One test, not two after each other: the random turns hit an outer layer at random.
    const bool at_first = layer == 0;
    const bool at_last = layer == edge_of<Edge>(c) - 1;
    if (with_faces & (at_first | at_last)) {
        turn_face<Edge, Quarters>(c, a, at_first ? a.face_at_first : a.face_at_last);
    }
}

// The same for 0 to 3 quarters chosen at run time.
template <int Edge = 0>
void turn_layer_quarters(cube& c, const axes::axis& a, int layer, bool with_faces, int quarters) {
    switch (quarters) {
    case 1:
        turn_layer_quarters<Edge, 1>(c, a, layer, with_faces);
        break;
    case 2:
        turn_layer_quarters<Edge, 2>(c, a, layer, with_faces);
        break;
    case 3:
        turn_layer_quarters<Edge, 3>(c, a, layer, with_faces);
        break;
    default:
        break;
    }
}

// Moves every colour of the band of a layer `shift` places forward along its path
// (0 <= shift < 4N).
template <int Edge = 0> void shift_band(cube& c, const axes::axis& a, int layer, int shift) {
    TColor* const cells = flat_cells(c);
    const int n = edge_of<Edge>(c);
    const int length = 4 * n;
    // The path twice over, so that the colour `shift` places back is always at one index.
    TColor twice[2 * 4 * cube::max_size];
    int p = 0;
    for (const axes::strip& s : a.band) {
        const TColor* cell = cells + strip_start(s, n, layer);
        for (int k = 0; k < n; ++k, ++p, cell += s.step) {
            twice[p] = twice[p + length] = *cell;
        }
    }
    p = length - shift;
    for (const axes::strip& s : a.band) {
        TColor* cell = cells + strip_start(s, n, layer);
        for (int k = 0; k < n; ++k, ++p, cell += s.step) {
            *cell = twice[p];
        }
    }
}

} // namespace moves
