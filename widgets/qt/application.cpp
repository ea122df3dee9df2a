#include "widgets/application.h"

#include <QApplication>

#include "widgets/error_box.h"
#include "widgets/qt/native.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) {
    if (QCoreApplication::instance() == nullptr) {
        toolkit_ = std::make_unique<Impl>(argc, argv);
    }
    Application = this;
}

TApplication::TApplication() {
    static int argc = 1;
    static char name[] = "zorvan_cube";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        toolkit_ = std::make_unique<Impl>(argc, argv);
    }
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
}

// Only the main form's close box ends the program, even when other windows are still open.
void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Adopt(TForm* form, std::function<void()> forget) {
    forms_.push_back(form);
    forget_.push_back(std::move(forget));
}

void TApplication::Run() {
    if (MainForm() == nullptr) {
        return;
    }
    MainForm()->Show();
    QApplication::exec();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception& e) {
    show_error(e.what());
}
