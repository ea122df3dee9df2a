#include "widgets/application.h"

#include <emscripten/emscripten.h>

#include "widgets/error_box.h"
#include "widgets/web/native.h"

TApplication::TApplication(int&, char**) : TApplication() {}

TApplication::TApplication() {
    Application = this;
}

TApplication::~TApplication() {
    DestroyForms();
}

void TApplication::Initialize() {}

// The first form is the main one: it becomes the page before its OnCreate draws on it.
void TApplication::Adopt(TForm* form, std::function<void()> forget) {
    forms_.push_back(form);
    forget_.push_back(std::move(forget));
    if (forms_.size() == 1) {
        TForm::Impl::MakePage(form);
    }
}

// The browser runs the events from here on: the program stays alive with its windows, and the
// caller's stack, which holds this object, is left without being unwound.
void TApplication::Run() {
    if (MainForm() == nullptr) {
        return;
    }
    MainForm()->Show();
    emscripten_exit_with_live_runtime();
}

// The browser handles its events only when the program gives control back: this call is
// suspended meanwhile (Asyncify) and resumes at once after.
void TApplication::ProcessMessages() {
    emscripten_sleep(0);
}

// A page cannot close itself; the game simply goes on.
void TApplication::Terminate() {}
