#pragma once
// A visible control on a form's client area, placed by left, top, width and height in pixels, or
// aligned to fill the whole client area.

#include "widgets/component.h"

class TForm;

enum TAlign { alNone, alClient };

class TControl : public TComponent {
public:
    // The front end's native control; each front end defines it.
    struct Impl;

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
    // For the front end and its tests.
    Impl* Native() const { return native_; }

protected:
    // Called by derived constructors with the native control they built on Owner()'s client area;
    // the control owns it from then on.
    void Attach(Impl* native);
    // Called after every change of the bounds.
    virtual void Resized() {}

private:
    TForm* owner_;
    Impl* native_ = nullptr;
    TAlign align_ = alNone;
};
