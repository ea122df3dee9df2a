// The application, its event loop and the error box, over QApplication.

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <memory>

#include "widgets/display.h"
#include "widgets/frontend.h"
#include "widgets/posix_languages.h"
#include "widgets/qt/desktop_identity.h"

namespace {

// The toolkit's application when start made it.
std::unique_ptr<QApplication> made;

} // namespace

// Fractional scale factors are taken as the screen gives them: the picture is drawn at device
// pixels and stays sharp. Only the main window's close box ends the program, even when other
// windows are still open.
void frontend::start(int& argc, char** argv, const Identity& identity) {
    if (QCoreApplication::instance() == nullptr) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        made = std::make_unique<QApplication>(argc, argv);
        announce_desktop_identity(identity.desktop_id);
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

void frontend::stop() {
    made.reset();
}

void frontend::run() {
    QApplication::exec();
}

void frontend::quit() {
    QCoreApplication::quit();
}

void frontend::process_events(bool wait) {
    QCoreApplication::processEvents(wait ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

bool frontend::has_display() {
    return display_available(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                             std::getenv("QT_QPA_PLATFORM"));
}

// The system's language as gettext reads it from the environment.
std::vector<std::string> frontend::preferred_languages() {
    return posix_preferred_languages();
}

void frontend::set_language(const std::string&) {}

void frontend::show_error(const std::string& message) {
    QMessageBox::critical(QApplication::activeWindow(), QCoreApplication::applicationName(),
                          QString::fromStdString(message));
}
