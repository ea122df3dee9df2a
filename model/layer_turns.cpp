#include "model/layer_turns.h"

#include "model/moves.h"

void turn_layer(cube& c, const axes::axis& a, int layer, int count) {
    const int n = c.n;
    if (layer < 0 || layer >= n) {
        throw "Неверный номер слоя";
    }
    if (count <= 0) {
        return;
    }
    // Counts are reduced to one cycle here; the cube ends up as after count single steps.
    switch (c.mode) {
    case cube::mode_band:
        shift_band(c, a, layer, count % 4 * n);
        break;
    case cube::mode_standard: {
        const int quarters = count % 4;
        shift_band(c, a, layer, quarters * n);
        if (layer == 0) {
            turn_face(c, a, a.face_at_first, quarters);
        }
        if (layer == n - 1) {
            turn_face(c, a, a.face_at_last, quarters);
        }
        break;
    }
    case cube::mode_band_step:
        shift_band(c, a, layer, count % (4 * n));
        break;
    default:
        break;
    }
}

void cube::twist15(int layer, int count) {
    turn_layer(*this, axes::axis15, layer, count);
}

void cube::twist24(int layer, int count) {
    turn_layer(*this, axes::axis24, layer, count);
}

void cube::twist03(int layer, int count) {
    turn_layer(*this, axes::axis03, layer, count);
}
