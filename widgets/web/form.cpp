#include "widgets/form.h"

#include <algorithm>
#include <emscripten/emscripten.h>

#include "widgets/application.h"
#include "widgets/control.h"
#include "widgets/handler_guard.h"
#include "widgets/web/dom.h"
#include "widgets/web/native.h"
#include "widgets/web/proportional_fit.h"

TForm::TForm() : TComponent(nullptr), window_(new Impl{dom_form_create(this), {}, false}) {}

TForm::~TForm() {
    DestroyComponents();
    dom_form_destroy(window_->element);
    delete window_;
}

void TForm::SetCaption(const std::string& caption) {
    window_->caption = caption;
    dom_form_set_caption(window_->element, caption.c_str());
}

std::string TForm::Caption() const {
    return window_->caption;
}

// The page's size is the browser window's; only the windows over it take a size of their own.
void TForm::SetClientSize(int width, int height) {
    window_->design_width = width;
    window_->design_height = height;
    dom_form_set_client_size(window_->element, width, height);
    Layout();
}

int TForm::ClientWidth() const {
    return dom_form_client_width(window_->element);
}
int TForm::ClientHeight() const {
    return dom_form_client_height(window_->element);
}

// Windows over the page have a fixed size and stand in its centre.
void TForm::SetBorderStyle(TFormBorderStyle style) {
    border_style_ = style;
}

void TForm::SetPosition(TPosition position) {
    position_ = position;
}

void TForm::SetFont(const std::string& name, int height) {
    dom_form_set_font(window_->element, name.c_str(), height < 0 ? -height : height);
}

void TForm::SetTabOrder(std::initializer_list<TControl*> controls) {
    tab_order_.assign(controls.begin(), controls.end());
    int index = 1;
    for (TControl* control : tab_order_) {
        dom_control_set_tab_index(control->Native()->element, index++);
    }
}

void TForm::PrepareShowing() {
    if (!dom_form_has_focus(window_->element) && !tab_order_.empty()) {
        dom_control_focus(tab_order_.front()->Native()->element);
    }
}

void TForm::Show() {
    dom_form_show(window_->element, 0);
    PrepareShowing();
}

// The page goes on handling events while the program waits here for the window to close; the
// build suspends this call stack meanwhile (Asyncify).
int TForm::ShowModal() {
    modal_result_ = mrNone;
    modal_ = true;
    dom_form_show(window_->element, 1);
    PrepareShowing();
    while (modal_result_ == mrNone && dom_form_visible(window_->element) != 0) {
        emscripten_sleep(10);
    }
    dom_form_hide(window_->element);
    modal_ = false;
    if (modal_result_ == mrNone) {
        modal_result_ = mrCancel;
    }
    return modal_result_;
}

// The window stands over the page and blocks it, as ShowModal's does, while the caller goes on.
void TForm::BeginModal() {
    modal_result_ = mrNone;
    dom_form_show(window_->element, 1);
    PrepareShowing();
}

void TForm::EndModal() {
    dom_form_hide(window_->element);
}

void TForm::Close() {
    Closing();
}

bool TForm::Visible() const {
    return dom_form_visible(window_->element) != 0;
}

void TForm::SetModalResult(int result) {
    modal_result_ = result;
    if (modal_ && result != mrNone) {
        dom_form_hide(window_->element);
    }
}

void TForm::SetMenuBar(TMainMenu*) {
    Layout();
}

// The page puts the menu bar above the client area; there the client-aligned controls take the
// largest area of the designed client size's shape, centred, and in a window they fill it.
void TForm::Layout() {
    const int width = ClientWidth();
    const int height = ClientHeight();
    const fitted_bounds kept =
        window_->page
            ? proportional_fit(window_->design_width, window_->design_height, width, height)
            : fitted_bounds{0, 0, width, height};
    for (TControl* control : controls_) {
        if (control->Align() == alClient) {
            control->SetBounds(kept.left, kept.top, kept.width, kept.height);
        }
    }
}

// The close box: the page has none; any other window is hidden, and a modal one returns mrCancel
// unless a result was already set.
void TForm::Closing() {
    if (window_->page) {
        return;
    }
    if (modal_result_ == mrNone) {
        modal_result_ = mrCancel;
    }
    dom_form_hide(window_->element);
}

void TForm::CancelKey() {
    if (cancel_button_ != nullptr) {
        dom_control_click(cancel_button_->Native()->element);
    }
}

void TForm::Impl::MakePage(TForm* form) {
    form->window_->page = true;
    dom_form_make_page(form->window_->element);
    form->Layout();
}

void TForm::Impl::Resized(TForm* form) {
    form->Layout();
    if (form->Visible()) {
        run_handler(form->OnResize);
    }
}

void TForm::Impl::CloseBox(TForm* form) {
    form->Closing();
}

void TForm::Impl::CancelKey(TForm* form) {
    form->CancelKey();
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_form_resized(TForm* form) {
    TForm::Impl::Resized(form);
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_form_close(TForm* form) {
    TForm::Impl::CloseBox(form);
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_form_cancel_key(TForm* form) {
    TForm::Impl::CancelKey(form);
}
