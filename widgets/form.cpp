#include "widgets/form.h"

#include <algorithm>
#include <cstdlib>

#include "widgets/application.h"
#include "widgets/control.h"
#include "widgets/handler_guard.h"

TForm::TForm() : TComponent(nullptr), window_(frontend::create_window(this)) {}

// The parts go first: each takes its native control out of the window.
TForm::~TForm() {
    DestroyComponents();
    frontend::destroy_window(window_);
}

void TForm::DoCreate() {
    run_handler(OnCreate);
}
void TForm::DoDestroy() {
    run_handler(OnDestroy);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    frontend::set_caption(window_, caption);
}

void TForm::SetClientSize(int width, int height) {
    frontend::set_client_size(window_, width, height);
    Realign();
}

int TForm::ClientWidth() const {
    return frontend::client_width(window_);
}
int TForm::ClientHeight() const {
    return frontend::client_height(window_);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    frontend::set_fixed_size(window_, style == bsDialog);
}

void TForm::SetPosition(TPosition position) {
    if (position == poScreenCenter) {
        frontend::set_screen_centre(window_);
    }
}

void TForm::SetFont(const std::string& name, int height) {
    frontend::set_window_font(window_, name, std::abs(height));
}

void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
    tab_order_.assign(controls.begin(), controls.end());
    std::vector<frontend::Control*> natives;
    for (TControl* control : tab_order_) {
        natives.push_back(control->Native());
    }
    frontend::set_tab_order(window_, natives);
}

void TForm::FocusFirst() {
    if (frontend::focused_control(window_) == nullptr && !tab_order_.empty()) {
        tab_order_.front()->SetFocus();
    }
}

void TForm::Show() {
    frontend::show_window(window_);
    FocusFirst();
}

// The front end's events are handled here until a result is set or the window is hidden.
int TForm::ShowModal() {
    BeginModal();
    while (modal_result_ == mrNone && frontend::window_visible(window_)) {
        frontend::process_events(true);
    }
    EndModal();
    if (modal_result_ == mrNone) {
        modal_result_ = mrCancel;
    }
    return modal_result_;
}

void TForm::BeginModal() {
    modal_result_ = mrNone;
    modal_ = true;
    frontend::begin_modal(window_);
    FocusFirst();
}

void TForm::EndModal() {
    modal_ = false;
    frontend::end_modal(window_);
}

void TForm::Close() {
    CloseRequested();
}

bool TForm::Visible() const {
    return frontend::window_visible(window_);
}

void TForm::SetMenuBar(TMainMenu*) {
    Realign();
}

void TForm::SetDefaultButton(TControl* button) {
    default_button_ = button;
    frontend::set_default_button(button->Native());
}

void TForm::SetCancelButton(TControl* button) {
    cancel_button_ = button;
    frontend::set_cancel_button(button->Native());
}

void TForm::ControlAdded(TControl* control) {
    controls_.push_back(control);
}

void TForm::ControlRemoved(TControl* control) {
    std::erase(controls_, control);
    std::erase(tab_order_, control);
    if (default_button_ == control) {
        default_button_ = nullptr;
    }
    if (cancel_button_ == control) {
        cancel_button_ = nullptr;
    }
}

void TForm::Realign() {
    const int width = ClientWidth();
    const int height = ClientHeight();
    for (TControl* control : controls_) {
        if (control->Align() == alClient) {
            control->SetBounds(0, 0, width, height);
        }
    }
}

// Enter presses the focused button, or else the default one; Esc presses the cancel button.
void TForm::KeyPressed(frontend::Key key, frontend::Control* focus) {
    TControl* pressed = nullptr;
    if (key == frontend::Key::escape) {
        pressed = cancel_button_;
    } else if (key == frontend::Key::enter) {
        pressed = default_button_;
        for (TControl* control : controls_) {
            if (control->Native() == focus && control->Kind() == frontend::Kind::button) {
                pressed = control;
            }
        }
    }
    if (pressed != nullptr) {
        pressed->Press();
    }
}

void TForm::Resized() {
    Realign();
    run_handler(OnResize);
}

// The close box: closing the main window ends the program; any other window gets mrCancel unless
// a result was already set, and a window shown modally is hidden where its showing ends.
void TForm::CloseRequested() {
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    if (modal_result_ == mrNone) {
        modal_result_ = mrCancel;
    }
    if (!modal_) {
        frontend::hide_window(window_);
    }
}
