#pragma once
// A window: a client area holding controls, an optional menu bar above it, the create, destroy
// and resize events, and modeless or modal showing with a modal result.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "widgets/component.h"
#include "widgets/frontend.h"

class TControl;
class TMainMenu;

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// bsSizeable: a normal resizable window with minimise and maximise; bsDialog: fixed size.
enum TFormBorderStyle { bsSizeable, bsDialog };
// poScreenCenter: centred on the screen when first shown.
enum TPosition { poDesigned, poScreenCenter };

class TForm : public TComponent, private frontend::Listener {
public:
    TForm();
    ~TForm() override;

    std::function<void()> OnCreate;
    std::function<void()> OnDestroy;
    // After the client area has changed size and the aligned controls have been fitted to it.
    std::function<void()> OnResize;

    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }
    // Resizes the window so that the area below the menu bar is width x height.
    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetBorderStyle(TFormBorderStyle style);
    void SetPosition(TPosition position);
    // Asks for the font; the platform substitutes a similar one when it lacks it. The height is
    // the character height in pixels, its sign ignored (our windows pass it negative).
    void SetFont(const std::string& name, int height);
    // The controls in the order the Tab key visits them; the first gets the focus at first showing.
    void SetTabOrder(std::initializer_list<TControl*> controls);

    // Shows the window without blocking; a window already shown comes to the front.
    void Show();
    // Shows the window and returns when it closes, with its modal result (the close box and
    // the Esc key of a form with a cancel button give mrCancel).
    int ShowModal();
    // Shows the window modal to the rest of the program without waiting for it to close: input to
    // the other windows is refused, not kept for later, while the caller works on and lets the
    // events through with Application->ProcessMessages(). ModalResult starts at mrNone and takes
    // the result of a button, the Esc key or the close box. EndModal hides the window.
    void BeginModal();
    void EndModal();
    // As the close box: ends the program for the main form, hides any other.
    void Close();
    bool Visible() const;
    int ModalResult() const { return modal_result_; }
    // Setting a result other than mrNone ends a modal showing.
    void SetModalResult(int result) { modal_result_ = result; }

    // Called by the application around the form's life.
    void DoCreate();
    void DoDestroy();

    // The front end's window, for the application and the front end's tests.
    frontend::Window* Native() const { return window_; }

    // Called by the parts of the window as they come and go.
    void SetMenuBar(TMainMenu* menu);
    void SetDefaultButton(TControl* button);
    void SetCancelButton(TControl* button);
    void ControlAdded(TControl* control);
    void ControlRemoved(TControl* control);
    // Fits the client-aligned controls to the client area.
    void Realign();
    // The window's controls, oldest first.
    const std::vector<TControl*>& Controls() const { return controls_; }

private:
    void KeyPressed(frontend::Key key, frontend::Control* focus) override;
    void Resized() override;
    void CloseRequested() override;
    // The first control in the tab order gets the focus unless one has it already.
    void FocusFirst();

    frontend::Window* window_;
    std::string caption_;
    TControl* default_button_ = nullptr;
    TControl* cancel_button_ = nullptr;
    std::vector<TControl*> controls_;
    std::vector<TControl*> tab_order_;
    bool modal_ = false;
    int modal_result_ = mrNone;
};
