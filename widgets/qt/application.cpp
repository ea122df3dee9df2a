#include "widgets/application.h"

#include <QApplication>

#include "widgets/error_box.h"
#include "widgets/qt/desktop_identity.h"
#include "widgets/qt/native.h"
#include "widgets/qt/owned_window.h"

namespace {

// The toolkit's application, unless one exists already (as in tests). Fractional scale factors
// are taken as the screen gives them: the picture is drawn at device pixels and stays sharp.
std::unique_ptr<TApplication::Impl> start_toolkit(int& argc, char** argv) {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    auto toolkit = std::make_unique<TApplication::Impl>(argc, argv);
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
    DestroyForms();
}

// Only the main form's close box ends the program, even when other windows are still open.
void TApplication::Initialize() {
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::Adopt(TForm* form, std::function<void()> forget) {
    // Every window after the main one belongs to it.
    if (!forms_.empty()) {
        give_window_to(qt_window(form), qt_window(MainForm()));
    }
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
