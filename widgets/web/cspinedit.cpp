/*
 * Wraps a spin field of the page, whose element holds the text. The page calls the two exported
 * functions with the edit it was given at creation, and they pass on to Step and Leave.
 */
#include "widgets/cspinedit.h"

#include <emscripten/emscripten.h>

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TCSpinEdit::TCSpinEdit(TForm* owner) : TControl(owner) {
    Attach(new Impl{dom_control_create(web_form_element(owner), dom_spin, this)});
    // Must follow Attach, since SetText needs the element's handle.
    SetText("0");
}

std::string TCSpinEdit::Text() const {
    return dom_take(dom_control_text(Native()->element));
}

void TCSpinEdit::SetText(const std::string& text) {
    dom_control_set_text(Native()->element, text.c_str());
}

// The field's buttons and its Up and Down keys.
extern "C" EMSCRIPTEN_KEEPALIVE void web_spin_step(TCSpinEdit* edit, int direction) {
    edit->Step(direction);
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_spin_leave(TCSpinEdit* edit) {
    edit->Leave();
}
