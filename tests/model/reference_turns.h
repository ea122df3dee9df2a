#pragma once
// The turns written out cell by cell, one single step at a time, straight from the tables of
// sources that define them: the model's turns must give the same cube for every count.

#include "model/cube.h"

// axis: 0 for 15, 1 for 24, 2 for 03 (the order of all_axes).
void reference_spin(cube& c, int axis, int count);
void reference_twist(cube& c, int axis, int layer, int count);
