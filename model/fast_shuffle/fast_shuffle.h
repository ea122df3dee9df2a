#pragma once
// The scramble's fast way for small cubes: the turns are followed on cell indices with vector
// byte shuffles, and the colours move once at the end. It draws the same values as the
// cell-by-cell turns and leaves the same cube.

#include "model/cube.h"

// Makes count random turns the fast way and returns true when the cube's edge and mode allow it
// and the processor runs a fast path; otherwise returns false, having drawn nothing.
bool fast_shuffle(cube& c, int count);

// Gets the fast way ready for a long scramble of cubes like c, where it needs more than its code
// (in the browser: its helpers started and its loop compiled for speed). Neither c nor the draws
// to come change.
void prepare_fast_shuffle(const cube& c);
