#pragma once
// Where each face of the cube is drawn: faces 0, 1 and 2 are the visible ones, in the hexagon;
// faces 3, 4 and 5 are hidden and drawn in the panels beside and below it.

#include "view/layout.h"

inline constexpr int left_face = 0;  // drawn in quad_left
inline constexpr int top_face = 1;   // drawn in quad_top
inline constexpr int right_face = 2; // drawn in quad_right

inline constexpr quad face_quads[6] = {quad_left,   quad_top,   quad_right,
                                       panel_right, panel_left, panel_below};
