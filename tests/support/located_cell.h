#pragma once
// Points located in the cells of the current layout as the hit test finds them, for the edge of
// thecube.

#include <optional>

#include "view/layout.h"

struct located_cell {
    int face; // 0, 1 or 2 for locate_visible; whatever the caller asked for with cell_in_quad
    int row;
    int col;
};

// The cell of quad q in whose inside (x, y) lies, by hitcell on the quad's corners in
// screen_points; nothing for a point on a line of the grid or outside. face is left at -1.
std::optional<located_cell> cell_in_quad(const quad& q, int x, int y);

// The visible face (left_face, top_face, right_face, tried in this order) and its cell under
// (x, y), or nothing.
std::optional<located_cell> locate_visible(int x, int y);
