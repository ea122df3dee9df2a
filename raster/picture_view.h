#pragma once
// The picture control as the drawing code sees it: a size in pixels and a picture to draw into.
// The window's image widget keeps the size equal to its own; tests set any size they like.

#include "raster/canvas.h"
#include "raster/picture.h"

class TPictureView {
public:
    TPictureView() = default;
    TPictureView(int width, int height);
    TPictureView(const TPictureView&) = delete;
    TPictureView& operator=(const TPictureView&) = delete;

    int Width() const;
    int Height() const;
    void SetSize(int width, int height);

    TPicture* Picture();
    // The canvas of the picture's bitmap.
    TCanvas* Canvas();

private:
    int width_ = 0;
    int height_ = 0;
    TPicture picture_;
};
