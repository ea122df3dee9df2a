#pragma once
// The two ways cells move: along the closed path of a layer's band, and round a face in place.
// Both take a distance already within one cycle; the turns reduce their counts to it, which
// gives the same cube as repeating the single step count times.

#include "model/axes.h"
#include "model/cube.h"

// Moves every colour of the band of layer `layer` of axis `a` forward by `cells` places along
// its path (0 <= cells < 4N); a quarter turn is N places.
void shift_band(cube& c, const axes::axis& a, int layer, int cells);

// Turns face `face` in place by `quarters` quarter turns (0 <= quarters < 4) in the sense of
// the end faces of axis `a`.
void turn_face(cube& c, const axes::axis& a, int face, int quarters);
