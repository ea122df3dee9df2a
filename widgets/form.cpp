// What a form keeps of its controls and events, the same whatever shows it.

#include "widgets/form.h"

#include <algorithm>

#include "widgets/control.h"
#include "widgets/handler_guard.h"

void TForm::DoCreate() {
    run_handler(OnCreate);
}
void TForm::DoDestroy() {
    run_handler(OnDestroy);
}

void TForm::SetCancelButton(TControl* button) {
    cancel_button_ = button;
}

void TForm::ControlAdded(TControl* control) {
    controls_.push_back(control);
}

void TForm::ControlRemoved(TControl* control) {
    std::erase(controls_, control);
    std::erase(tab_order_, control);
    if (cancel_button_ == control) {
        cancel_button_ = nullptr;
    }
}

void TForm::Realign() {
    Layout();
}
