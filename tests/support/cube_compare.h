#pragma once
// The one comparison of two cubes that the tests make: the edge and the colour of every used cell.

#include <string>

#include "model/cube.h"

// "" when the cubes have one edge and the same colour in every used cell; otherwise what differs
// first, for a failure message: the edges, or the first cell in face, row, column order with both
// colours, as "cell (f, i, j): 0x0000ff, not 0xff0000".
std::string first_difference(const cube& actual, const cube& expected);
