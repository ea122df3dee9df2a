#pragma once
// Getting the random turns of a long scramble ready ahead of it.

#include "model/cube.h"

// Readies a long scramble of cubes like c, so that it starts at full speed when it comes. Neither
// c nor the random turns to come change.
void prepare_shuffle(const cube& c);
