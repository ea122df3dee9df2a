#include "widgets/application.h"

#include "widgets/error_box.h"
#include "widgets/frontend.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv, const frontend::Identity& identity) {
    frontend::start(argc, argv, identity);
    Application = this;
}

TApplication::TApplication() {
    static int argc = 1;
    static char name[] = "program";
    static char* argv[] = {name, nullptr};
    frontend::start(argc, argv);
    Application = this;
}

TApplication::~TApplication() {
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
    frontend::stop();
}

// The main form's window is fitted to what the front end gives it before its OnCreate draws.
void TApplication::Adopt(TForm* form, std::function<void()> forget) {
    if (forms_.empty()) {
        frontend::set_main_window(form->Native());
        form->Realign();
    } else {
        frontend::set_window_owner(form->Native(), MainForm()->Native());
    }
    forms_.push_back(form);
    forget_.push_back(std::move(forget));
}

void TApplication::Run() {
    if (MainForm() == nullptr) {
        return;
    }
    MainForm()->Show();
    frontend::run();
}

void TApplication::ProcessMessages() {
    frontend::process_events(false);
}

void TApplication::Terminate() {
    frontend::quit();
}

void TApplication::ShowException(const std::exception& e) {
    show_error(e.what());
}
