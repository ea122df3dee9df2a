// The application's forms and errors, the same whatever toolkit runs them.

#include "widgets/application.h"

#include "widgets/error_box.h"

TApplication* Application = nullptr;

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        TForm* form = forms_.back();
        forms_.pop_back();
        form->DoDestroy();
        delete form;
        forget_.back()();
        forget_.pop_back();
    }
    if (Application == this) {
        Application = nullptr;
    }
}

void TApplication::ShowException(const std::exception& e) {
    show_error(e.what());
}
