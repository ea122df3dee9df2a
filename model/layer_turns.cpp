#include "model/layer_turns.h"

void cube::twist15(int layer, int count) {
    turn_layer(*this, axes::axis15, layer, count);
}

void cube::twist24(int layer, int count) {
    turn_layer(*this, axes::axis24, layer, count);
}

void cube::twist03(int layer, int count) {
    turn_layer(*this, axes::axis03, layer, count);
}
