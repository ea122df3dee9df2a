#pragma once
// The cube as a screenshot of the main window shows it: the colour of each of the 54 cells, read
// where the layout of the picture's size puts the cell, and whether the picture shows a cube that
// any turns could give, each of the six colours on exactly nine cells.

#include <array>
#include <string>

#include "x_screen.h"

struct cube_picture {
    bool found = false;          // the window showed a picture large enough to read
    std::array<int, 6> counts{}; // cells of each solved colour, faces 0 to 5
    int unknown = 0;             // cells of no face colour
    bool Valid() const;
    std::string Describe() const;
};

// The picture fills the window below its menu bar.
cube_picture read_cube_picture(const x_image& window);
