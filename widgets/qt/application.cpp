#include "widgets/application.h"

#include <QApplication>

#include "widgets/error_box.h"
#include "widgets/qt/desktop_identity.h"
#include "widgets/qt/owned_window.h"

TApplication* Application = nullptr;

namespace {

// The toolkit's application, unless one exists already (as in tests). Fractional scale factors
// are taken as the screen gives them: the picture is drawn at device pixels and stays sharp.
std::unique_ptr<QApplication> start_toolkit(int& argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    auto toolkit = std::make_unique<QApplication>(argc, argv);
    announce_desktop_identity();
    return toolkit;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : toolkit_(start_toolkit(argc, argv)) {
    Application = this;
}

TApplication::TApplication() {
    static int argc = 1;
    static char name[] = "zorvan_cube";
    static char* argv[] = {name, nullptr};
    toolkit_ = start_toolkit(argc, argv);
    Application = this;
}

TApplication::~TApplication() {
    while (!forms_.empty()) {
        TForm* form = forms_.back();
        forms_.pop_back();
        form->DoDestroy();
        delete form;
    }
    if (Application == this) {
        Application = nullptr;
    }
}

// Only the main form's close box ends the program, even when other windows are still open.
void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(false);
}

// Every window after the main one belongs to it.
void TApplication::Adopt(TForm* form) {
    if (!forms_.empty()) {
        give_window_to(form->Widget(), MainForm()->Widget());
    }
    forms_.push_back(form);
}

void TApplication::Run() {
    if (MainForm() == nullptr) {
        return;
    }
    MainForm()->Show();
    QApplication::exec();
}

void TApplication::Terminate() {
    QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception& e) {
    show_error(e.what());
}
