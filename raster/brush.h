#pragma once
// The brush that rectangles and flood fills paint with.

#include "raster/colors.h"

struct TBrush {
    TColor Color = clWhite;
};
