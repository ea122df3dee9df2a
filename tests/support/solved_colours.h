#pragma once
// The colours of faces 0 to 5 of a solved cube written out as numbers (0x00BBGGRR), not read from
// the model, for the tests that check the model's own colours: red, blue, yellow, black, green,
// white. Tests of the layers above use cube::solved_colours.

#include "raster/colors.h"

inline constexpr TColor solved_face_colours[6] = {0x0000FF, 0xFF0000, 0x00FFFF,
                                                  0x000000, 0x008000, 0xFFFFFF};
