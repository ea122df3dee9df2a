#pragma once
// Where each face of the cube is drawn. Faces 0, 1 and 2 are the visible faces, in the hexagon;
// their face numbers are the one numbering of the visible faces, for the drawing, the hit test,
// the drag rules and the keyboard's cursor alike. Faces 3, 4 and 5 are hidden and drawn in the
// panels beside and below the hexagon.

#include "view/layout.h"

// The visible faces, named by where the picture shows them.
inline constexpr int left_face = 0;  // drawn in quad_left
inline constexpr int top_face = 1;   // drawn in quad_top
inline constexpr int right_face = 2; // drawn in quad_right
// The visible faces are faces 0 to visible_faces - 1.
inline constexpr int visible_faces = 3;

// The quad each face is drawn in, by face number.
inline constexpr quad face_quads[6] = {quad_left,   quad_top,   quad_right,
                                       panel_right, panel_left, panel_below};
