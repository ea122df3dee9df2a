#include "raster/picture_view.h"

#include <algorithm>

TPictureView::TPictureView(int width, int height) {
    SetSize(width, height);
}

int TPictureView::Width() const {
    return width_;
}
int TPictureView::Height() const {
    return height_;
}

void TPictureView::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

TPicture* TPictureView::Picture() {
    return &picture_;
}
TCanvas* TPictureView::Canvas() {
    return picture_.Bitmap()->Canvas();
}
