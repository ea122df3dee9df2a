#pragma once
// One drawing call as the canvas records it for tests, with the pen and brush in force when it
// was made.

#include "raster/colors.h"

struct TCanvasOp {
    enum Kind { SetWidth, SetHeight, Refresh, Rectangle, MoveTo, LineTo, FloodFill, Polygon };
    Kind kind;
    int a = 0, b = 0, c = 0, d = 0; // the call's integer arguments, in order (Polygon: the count
                                    // and the first point)
    TColor color = 0;               // FloodFill's border colour
    TColor pen_color = 0;
    int pen_width = 0;
    TColor brush_color = 0;

    bool operator==(const TCanvasOp&) const = default;
};
