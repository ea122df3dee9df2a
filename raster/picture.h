#pragma once
// Holds the bitmap of a picture control, created empty on first use.

#include <memory>

#include "raster/bitmap.h"

class TPicture {
public:
    TBitmap* Bitmap();

private:
    std::unique_ptr<TBitmap> bitmap_;
};
