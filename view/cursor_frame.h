#pragma once
// The frame of the keyboard's cursor: one cell of the three visible faces, framed on the picture.
// Where the cursor stands, and whether it is shown, is the keyboard's business (cursor_keys.h).

class TCanvas;

// A cell of a visible face: the face (left_face, top_face or right_face of face_quads.h), its row
// and its column in that face's grid.
struct cursor_cell {
    int face;
    int row;
    int col;

    bool operator==(const cursor_cell&) const = default;
};

// Last step of draw_cube when it is given a cursor. A two-tone frame inside the cell, white with a
// black line along its middle, so that it shows on every colour of a cell; nothing for a cell that
// a cube of edge n does not have. It leaves the pen as draw_cube leaves it: black, one pixel wide.
void draw_cursor_frame(TCanvas* canvas, int n, const cursor_cell& cell);
