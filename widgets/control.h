#pragma once
// A visible control on a form's client area, placed by left, top, width and height in pixels, or
// aligned to fill the whole client area.

#include "widgets/component.h"

class QWidget;
class TForm;

enum TAlign { alNone, alClient };

class TControl : public TComponent {
public:
    explicit TControl(TForm* owner);
    ~TControl() override;

    void SetBounds(int left, int top, int width, int height);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // Character height in pixels; the sign is ignored, so -13 and 13 ask for the same size (our
    // windows pass it negative).
    void SetFontHeight(int height);

    TForm* Owner() const { return owner_; }
    // The toolkit widget, for the platform layer and for tests that drive it.
    QWidget* Widget() const { return widget_; }

protected:
    // Called by derived constructors with the widget they built on Owner()'s client area.
    void Attach(QWidget* widget);
    // Called after every change of the bounds.
    virtual void Resized() {}

private:
    TForm* owner_;
    QWidget* widget_ = nullptr;
    TAlign align_ = alNone;
};
