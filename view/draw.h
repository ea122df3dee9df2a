#pragma once
// Paints the whole picture for a cube: background, frame, grid, cell colours, the cells' symbols
// when asked for, hint marks and, when it is given one, the keyboard's cursor.

#include "view/layout.h"

class cube;
class TCanvas;
class TPictureView;
struct cursor_cell;

// Redraws the picture from scratch for the cube, at the picture's size, in the current layout,
// with the cursor's frame on the cell it is given (none for nullptr).
void draw_cube(TPictureView& picture, const cube* c, const cursor_cell* cursor = nullptr);
// The game's own call: redraws view_image, when there is one.
void draw_cube(const cube* c, const cursor_cell* cursor);

// The inner lines of one quad, drawn with the canvas's current pen: columns first, then rows.
void draw_grid(TCanvas* canvas, int n, int x0, int y0, int x1, int y1, int x2, int y2, int x3,
               int y3);

// Where the fill of cell (i, j) of a quad starts, in picture pixels: the centre of the cell,
// interpolated from the quad's corners in screen_points and truncated once.
layout_pos cell_seed(int n, const quad& q, int i, int j);
