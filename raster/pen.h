#pragma once
// The pen that lines and rectangle outlines are drawn with.

#include "raster/colors.h"

struct TPen {
    TColor Color = clBlack;
    // In pixels; 0 or less draws nothing.
    int Width = 1;
};
