#pragma once
// A visible control on a form's client area, placed by left, top, width and height in pixels, or
// aligned to fill the whole client area.

#include <string>

#include "widgets/component.h"
#include "widgets/frontend.h"

class TForm;

enum TAlign { alNone, alClient };

class TControl : public TComponent, private frontend::Listener {
public:
    // Builds the front end's control of the kind on the owner's client area.
    TControl(TForm* owner, frontend::Kind kind);
    ~TControl() override;

    void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    // Character height in pixels; the sign is ignored, so -13 and 13 ask for the same size (our
    // windows pass it negative).
    void SetFontHeight(int height);
    void SetVisible(bool visible);
    bool Visible() const { return visible_; }
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetFocus();
    // What a screen reader says of the control; the description may follow the player's actions.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);

    TForm* Owner() const { return owner_; }
    frontend::Kind Kind() const { return kind_; }
    // The front end's control, for the front end's tests.
    frontend::Control* Native() const { return native_; }

protected:
    // Called after every change of the bounds.
    virtual void BoundsChanged() {}

private:
    // The form presses its buttons for Enter and Esc.
    friend class TForm;
    void Press() { Click(); }

    TForm* owner_;
    frontend::Kind kind_;
    frontend::Control* native_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
};
