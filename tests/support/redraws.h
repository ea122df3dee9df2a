#pragma once
// How many full redraws a canvas's call record holds: every one starts by sizing the bitmap.

#include <algorithm>
#include <vector>

#include "raster/canvas_op.h"

inline int redraws_in(const std::vector<TCanvasOp>& ops) {
    return static_cast<int>(std::count_if(ops.begin(), ops.end(), [](const TCanvasOp& op) {
        return op.kind == TCanvasOp::SetWidth;
    }));
}
