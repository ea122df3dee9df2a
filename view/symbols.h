#pragma once
// A symbol on every cell, one for each colour of the solved faces, so that a player who cannot
// tell two colours apart tells their cells apart by shape. Each lies in its cell's own plane, as
// if printed on the sticker, in black or white, whichever stands out more from the cell.

#include "raster/colors.h"

class TCanvas;
struct quad;

// The six shapes, each told apart from the others by its outline alone.
enum class cell_symbol { none, plus, ring, triangle, bar, disc, two_bars };

// Whether the picture shows the symbols; off unless the player asks for them.
extern bool symbols_shown;

// The symbol of a cell of this colour: none for a colour that no solved face has.
cell_symbol symbol_of(TColor colour);

// The relative luminance of a colour, from 0 for black to 1 for white (sRGB, as WCAG defines it).
double relative_luminance(TColor colour);
// The contrast ratio of two colours, from 1 to 21 (WCAG).
double contrast_ratio(TColor a, TColor b);
// Black or white, whichever contrasts more with the colour.
TColor symbol_ink(TColor colour);

// The symbol of a cell of that colour on cell (i, j) of quad q, for a cube of edge n. draw_cube
// draws one on every cell when symbols_shown, after the black frame and before the hint marks and
// the cursor, which stay clear above them. Leaves the pen black and one pixel wide.
void draw_cell_symbol(TCanvas* canvas, int n, const quad& q, int i, int j, TColor colour);
