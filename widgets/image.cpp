#include "widgets/image.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "widgets/form.h"
#include "widgets/handler_guard.h"

namespace {

// The most pixels a picture has: 8192 x 8192, the largest canvas that every browser holds
// (Safari's on iOS; Chromium's and Firefox's hold more), and two 8K screens' worth.
constexpr long long most_pixels = 8192LL * 8192;

// A size in the device's own pixels, which the picture is drawn at: sharp at any scale factor.
// A part-covered pixel counts; the slack absorbs the rounding of the product.
int device_pixels(int size, double scale) {
    return static_cast<int>(std::ceil(size * scale - 1e-6));
}

struct picture_size {
    int width, height;
};

// The size itself where it has at most `budget` pixels; else the largest of its shape within it.
picture_size within(int width, int height, long long budget) {
    const long long pixels = static_cast<long long>(width) * height;
    if (pixels <= budget) {
        return {width, height};
    }
    const double shrink = std::sqrt(static_cast<double>(budget) / static_cast<double>(pixels));
    return {std::max(1, static_cast<int>(width * shrink)),
            std::max(1, static_cast<int>(height * shrink))};
}

void deliver(const TMouseEvent& handler, TMouseButton button, TShiftState shift, int x, int y) {
    if (handler) {
        run_handler([&] { handler(button, shift, x, y); });
    }
}

} // namespace

// Many drawing operations make one picture; the front end shows the latest once it can.
TImage::TImage(TForm* owner) : TControl(owner, frontend::Kind::picture) {
    view_.Picture()->Bitmap()->OnChange = [this] { Present(); };
}

void TImage::BoundsChanged() {
    Fit();
}

// The picture has the control's device pixels, or where there are more than a picture has or
// than the memory holds, the largest picture of the same shape that there is room for: each
// picture that cannot be had gives way to one of half its pixels. The room is made here, so that
// the drawing code sizes its bitmap without allocating.
bool TImage::Fit() {
    const double scale = frontend::device_scale(Native());
    const int device_width = device_pixels(Width(), scale);
    const int device_height = device_pixels(Height(), scale);
    picture_size size = within(device_width, device_height, most_pixels);
    for (;;) {
        try {
            view_.Picture()->Bitmap()->Reserve(size.width, size.height);
            break;
        } catch (const std::bad_alloc&) {
            const long long pixels = static_cast<long long>(size.width) * size.height;
            if (pixels <= 1) {
                throw;
            }
            size = within(size.width, size.height, pixels / 2);
        }
    }
    if (view_.Width() == size.width && view_.Height() == size.height) {
        return false;
    }
    view_.SetSize(size.width, size.height);
    return true;
}

void TImage::Present() {
    const TBitmap* bitmap = view_.Picture()->Bitmap();
    frontend::present(Native(), bitmap->Pixels(), bitmap->Width(), bitmap->Height());
}

void TImage::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    deliver(OnMouseDown, button, shift, x, y);
}

void TImage::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    deliver(OnMouseUp, button, shift, x, y);
}

void TImage::KeyDown(frontend::Key key, TShiftState shift) {
    if (OnKeyDown) {
        run_handler([&] { OnKeyDown(key, shift); });
    }
}

// A move to a screen of another density: the picture is fitted again and redrawn by the form's
// resize handler.
void TImage::ScaleChanged() {
    if (Fit()) {
        run_handler(Owner()->OnResize);
    }
}
