#pragma once
// The keyboard's cursor: one cell of the three visible faces, framed on the picture once the
// player has used a key on it, so that a player who uses only the mouse never sees it.

class TCanvas;

// A cell of a visible face: the face (left_face, top_face or right_face of face_quads.h), its row
// and its column in that face's grid.
struct cursor_cell {
    int face;
    int row;
    int col;

    bool operator==(const cursor_cell&) const = default;
};

// Where the cursor stands, and whether the picture shows it.
extern cursor_cell keyboard_cursor;
extern bool cursor_shown;

// Last step of draw_cube; draws nothing unless cursor_shown. A two-tone frame inside the cursor's
// cell, white with a black line along its middle, so that it shows on every colour of a cell. It
// leaves the pen as draw_cube leaves it: black, one pixel wide.
void draw_cursor_frame(TCanvas* canvas, int n);
