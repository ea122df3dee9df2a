#pragma once
// The picture control: shows the bitmap that the drawing code paints into, keeps the picture's
// size equal to its own in device pixels (or, where a picture that large cannot be had, the
// largest of its shape that can), and reports mouse presses and releases on it, in the picture's
// pixels, and the arrow keys and Space pressed while it has the keyboard focus.

#include <functional>

#include "raster/picture_view.h"
#include "widgets/control.h"
#include "widgets/mouse.h"

// Button, modifier keys and the point in picture pixels.
using TMouseEvent = std::function<void(TMouseButton, TShiftState, int, int)>;
// An arrow key or Space and the modifier keys held with it.
using TKeyEvent = std::function<void(frontend::Key, TShiftState)>;

class TImage : public TControl {
public:
    explicit TImage(TForm* owner);

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TKeyEvent OnKeyDown;

    // The picture as the drawing code sees it, at the size Fit gives it.
    TPictureView* View() { return &view_; }
    TPicture* Picture() { return view_.Picture(); }
    TCanvas* Canvas() { return view_.Canvas(); }

protected:
    void BoundsChanged() override;

private:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(frontend::Key key, TShiftState shift) override;
    void ScaleChanged() override;
    // Sizes the picture to the control's device pixels, or fewer; false when it had that size
    // already.
    bool Fit();
    void Present();

    TPictureView view_;
};
