#pragma once
// What the picture tells assistive technology as the player uses the keys: where the cursor
// stands, and what a key stroke did. Each text in the player's language.

#include <string>

#include "interact/drag.h"
#include "raster/colors.h"
#include "view/cursor_frame.h"

// The face, row, column (counted from 1) and colour of the cursor's cell.
std::string cursor_place_text(const cursor_cell& cell, TColor colour);
// What a key stroke did on a cube of edge n, in the turn phase it was made in: the turn made, or
// that the turn rule refused it.
std::string stroke_text(const drag_outcome& done, int n, int phase_before);
// The cursor met the picture's outer edge: it stays, and nothing turns.
std::string outer_edge_text();
// Space showed or hid the cells' symbols.
std::string symbols_text(bool shown);
// The keys, in two sentences: the cursor's and the menu's, then the symbols'.
std::string keys_text();
