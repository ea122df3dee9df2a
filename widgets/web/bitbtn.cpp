/*
 * Builds a page button whose kind decides both its caption and what a click does. The page reports
 * a click to web_button_click, which turns the kind into a modal result of the owner form; with a
 * kind other than bkOK or bkCancel a click leaves the form alone.
 */
#include "widgets/bitbtn.h"

#include <emscripten/emscripten.h>

#include "widgets/form.h"
#include "widgets/handler_guard.h"
#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TBitBtn::TBitBtn(TForm* owner) : TControl(owner) {
    Attach(new Impl{dom_control_create(web_form_element(owner), dom_button, this)});
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind == bkOK) {
        dom_control_set_text(Native()->element, "OK");
        dom_button_set_default(Native()->element);
    } else if (kind == bkCancel) {
        dom_control_set_text(Native()->element, "Cancel");
        // The form keeps this button so that its CancelKey can click it.
        Owner()->SetCancelButton(this);
    }
}

std::string TBitBtn::Caption() const {
    return dom_take(dom_control_text(Native()->element));
}

// A click on the button, by the pointer, the keyboard or the form's Esc key.
extern "C" EMSCRIPTEN_KEEPALIVE void web_button_click(TBitBtn* button) {
    run_handler([button] {
        if (button->Kind() == bkOK) {
            button->Owner()->SetModalResult(mrOk);
        } else if (button->Kind() == bkCancel) {
            // Any result but mrNone hides a form that is in ShowModal, which ends its waiting
            // loop.
            button->Owner()->SetModalResult(mrCancel);
        }
    });
}
