#include "widgets/image.h"

#include <cmath>

#include "widgets/form.h"
#include "widgets/handler_guard.h"

namespace {

// A size in the device's own pixels, which the picture is drawn at: sharp at any scale factor.
// A part-covered pixel counts; the slack absorbs the rounding of the product.
int device_pixels(int size, double scale) {
    return static_cast<int>(std::ceil(size * scale - 1e-6));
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

bool TImage::Fit() {
    const double scale = frontend::device_scale(Native());
    const int width = device_pixels(Width(), scale);
    const int height = device_pixels(Height(), scale);
    if (view_.Width() == width && view_.Height() == height) {
        return false;
    }
    view_.SetSize(width, height);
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
