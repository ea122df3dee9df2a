#pragma once
// The picture control: shows the bitmap that the drawing code paints into, keeps the picture's
// size equal to its own, and reports mouse presses and releases on it.

#include <functional>

#include "raster/picture_view.h"
#include "widgets/control.h"

enum TMouseButton { mbLeft, mbRight, mbMiddle, mbExtra1, mbExtra2 };

// Modifier keys and the buttons held, as bit flags.
enum TShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using TShiftState = unsigned;

// Button, modifier keys and the point in picture pixels.
using TMouseEvent = std::function<void(TMouseButton, TShiftState, int, int)>;

class TImage : public TControl {
public:
    explicit TImage(TForm* owner);

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // The picture as the drawing code sees it; its size always equals the control's.
    TPictureView* View() { return &view_; }
    TPicture* Picture() { return view_.Picture(); }
    TCanvas* Canvas() { return view_.Canvas(); }

protected:
    void Resized() override;

private:
    TPictureView view_;
};
