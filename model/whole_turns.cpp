// Whole-cube turns: every layer of the axis and both end faces, the same in every mode.

#include "model/cube.h"
#include "model/moves.h"

namespace {

void spin(cube& c, const axes::axis& a, int count) {
    if (count <= 0) {
        return;
    }
    // Four quarter turns give back the same cube; every layer with its end faces is the whole.
    const int quarters = count % 4;
    for (int layer = 0; layer < c.n; ++layer) {
        moves::turn_layer_quarters(c, a, layer, true, quarters);
    }
}

} // namespace

void cube::spin15(int count) {
    spin(*this, axes::axis15, count);
}

void cube::spin24(int count) {
    spin(*this, axes::axis24, count);
}

void cube::spin03(int count) {
    spin(*this, axes::axis03, count);
}
