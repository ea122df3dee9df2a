// The application, its event loop and the error box, over QApplication.

#include <QApplication>
#include <QByteArray>
#include <QMessageBox>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "widgets/display.h"
#include "widgets/frontend.h"
#include "widgets/posix_languages.h"
#include "widgets/qt/desktop_identity.h"

namespace {

// The toolkit's application when start made it, until stop. Not an object of static storage:
// Qt's platform ends the process with exit() when its connection to the display breaks, and exit
// would destroy such an object under the windows, which still exist.
QApplication* made = nullptr;

// Qt's platform calls exit() when the display goes away under the running program; that is the
// only way the program ends while the application start made still exists.
void say_display_lost() {
    if (made != nullptr) {
        std::fprintf(stderr, "%s\n", display_lost_message);
    }
}

// A message of the toolkit's, held while the application starts.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> held;

// While the application starts, the toolkit's messages wait: when it cannot open the display,
// its platform plugin explains in a few lines and ends the program with a fatal message (an
// abort); the one line of a program without a display and status 1 say it instead.
void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", no_display_message);
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// The handler the toolkit's messages go to once the application has started.
QtMessageHandler passed_to = nullptr;

// Makes the toolkit's application, its messages held meanwhile.
QApplication* make_application(int& argc, char** argv) {
    passed_to = qInstallMessageHandler(hold_message);
    auto* application = new QApplication(argc, argv);
    qInstallMessageHandler(passed_to);
    return application;
}

// Passes the messages held on, as they came, to the handler they would have gone to.
void pass_on_held_messages() {
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        passed_to(m.type, context, m.text);
    }
    held.clear();
}

// The least number of device pixels to a unit among the screens.
qreal least_device_ratio() {
    qreal least = 1;
    for (const QScreen* screen : QGuiApplication::screens()) {
        least = std::min(least, screen->devicePixelRatio());
    }
    return least;
}

// The factor that Qt applies to every screen's own, from QT_SCALE_FACTOR as Qt reads it.
double global_scale_factor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

// The program's arguments as it was started with them, for an application made again: Qt takes
// its own options out of those it is given, and reads them for as long as it lives.
struct Arguments {
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    int count = 0;
};

Arguments arguments;

void keep_arguments(int argc, char** argv) {
    arguments.texts.assign(argv, argv + argc);
    arguments.pointers.clear();
    for (std::string& text : arguments.texts) {
        arguments.pointers.push_back(text.data());
    }
    arguments.pointers.push_back(nullptr);
    arguments.count = argc;
}

} // namespace

// Fractional scale factors are taken as the screen gives them: the picture is drawn at device
// pixels and stays sharp. Below one device pixel to a unit (QT_SCALE_FACTOR or
// QT_SCREEN_SCALE_FACTORS below 1) Qt's painter still draws one to a unit, while the windows take
// the smaller size: each would show the top left of itself, and the pointer would miss what it
// shows. The application is then made again with a global factor that brings every screen to one
// at least. Only the main window's close box ends the program, even when other windows are still
// open.
void frontend::start(int& argc, char** argv, const Identity& identity) {
    if (QCoreApplication::instance() == nullptr) {
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        keep_arguments(argc, argv);
        made = make_application(argc, argv);
        if (const qreal least = least_device_ratio(); least > 0 && least < 1) {
            delete made;
            held.clear();
            qputenv("QT_SCALE_FACTOR", QByteArray::number(global_scale_factor() / least, 'g', 17));
            made = make_application(arguments.count, arguments.pointers.data());
        }
        pass_on_held_messages();
        static const bool said_at_exit = std::atexit(say_display_lost) == 0;
        static_cast<void>(said_at_exit);
        announce_desktop_identity(identity.desktop_id);
    }
    QApplication::setQuitOnLastWindowClosed(false);
}

void frontend::stop() {
    delete made;
    made = nullptr;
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
