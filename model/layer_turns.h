#pragma once
// One layer turn in the cube's movement mode, shared by the twist operations and the scramble.

#include "model/axes.h"
#include "model/cube.h"

// Throws "Неверный номер слоя" for a layer outside 0..n-1 before anything changes.
void turn_layer(cube& c, const axes::axis& a, int layer, int count);
