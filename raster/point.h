#pragma once
// A point in bitmap pixels.

struct TPoint {
    int x = 0;
    int y = 0;
};
