#pragma once
// Locates a point in a quad and in its N x N grid; N is read from thecube at every call.

// Corners P1..P4 in outline order (either winding), point (px, py). Returns 1 when the point lies
// strictly inside a cell, with row (strip along P1 -> P4) and col (strip along P1 -> P2) written;
// 0 otherwise. col may be written before a row search that fails.
int hitcell(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int px, int py,
            int& row, int& col);
