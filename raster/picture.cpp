#include "raster/picture.h"

TBitmap* TPicture::Bitmap() {
    if (!bitmap_)
        bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}
