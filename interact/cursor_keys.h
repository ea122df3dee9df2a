#pragma once
// The keyboard's way of playing: the arrow keys move the cursor from cell to cell of the visible
// faces, and an arrow with Shift makes the drag from the cursor's cell to the next cell that way.
//
// On every visible face Up and Down move along the cell's column (row - 1, row + 1) and Left and
// Right along its row (column - 1, column + 1), in the face's own grid. On the side faces that is
// up, down, left and right on the screen; on the top face, whose row 0 lies along its upper right
// edge and column 0 along its upper left edge, Down goes towards the left face and Right towards
// the right face. Past a face's edge the cursor goes on to the visible face that shares that edge:
// Up from the left face's top row and from the right face's top row onto the top face, Down from
// the top face back onto the left face, Right from the top face onto the right face, and Left and
// Right between the two side faces. At the picture's outer edges it stays where it is.

#include <optional>

#include "interact/drag.h"
#include "view/cursor_frame.h"

enum class arrow { left, right, up, down };

// Where the keyboard's cursor stands, and whether the picture shows it: shown once the player has
// used a key, so that a player who uses only the mouse never sees it. The main window puts it on
// the middle cell of the left face, hidden; a key shows it and a press of the mouse hides it.
extern cursor_cell keyboard_cursor;
extern bool cursor_shown;

// The cursor for the picture to frame: keyboard_cursor while it is shown, otherwise none.
const cursor_cell* shown_cursor();

// The cell next to c the arrow's way, on a cube of edge n; nothing past an outer edge.
std::optional<cursor_cell> next_cell(const cursor_cell& c, arrow way, int n);

// Moves keyboard_cursor one cell the arrow's way; false when it stays at an outer edge. Nothing
// turns.
bool move_cursor(arrow way);

// The drag from the cursor's cell to the next cell the arrow's way, between the centres of the two
// cells as drawn, by the release algorithm of the mouse; outside when there is no next cell.
drag_outcome turn_by_key(arrow way);
