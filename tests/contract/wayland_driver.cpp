// The table on the desktop front end as a Wayland client: Qt's wayland platform, on a Weston of
// its own with the headless back end and the CPU renderer, at the scale that Weston gives its one
// output (CUBE_WAYLAND_SCALE). That back end has no seat: no pointer, no keyboard, no touch, and
// no client may make input for another. So the rows that need the player's input cannot run, and
// neither can the rows that ask where the window is, which a Wayland client never learns; main()
// lists them with the reason and leaves them out. What the player sees is read from Qt (geometry,
// texts, fonts, the title and size limits Qt gives the compositor) and, for the pixels, from
// Weston's own screenshot of its output.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "contract/driver.h"
#include "contract/qt_seen.h"
#include "support/child_process.h"
#include "widgets/qt/native.h"

namespace {

using namespace std::chrono_literals;
using contract::Size;
using contract::Stroke;
using frontend::Control;
using frontend::Window;

// The rows left out, each with the reason.
struct Undriven {
    const char* rows;
    const char* reason;
};
const Undriven undriven[] = {
    {"Windows.AFixedSizeWindowKeepsItsSizeAndAnotherTakesThePlayersSize",
     "the player's drag of the frame starts with a pointer press on it, and there is no pointer"},
    {"Windows.ACentredWindowSitsInTheMiddle",
     "a Wayland client neither places its window nor learns where the compositor put it"},
    {"Windows.TheCloseBoxAsksTheWindowsListener",
     "the close box is Qt's own decoration, pressed with a pointer, and there is no pointer"},
    {"Controls.TextTypedIntoAFieldIsItsText", "there is no pointer to click and no keyboard"},
    {"Controls.AHiddenOrDisabledButtonTakesNoClick", "there is no pointer to click"},
    {"Focus.*", "the keyboard focus comes with a seat's keyboard, and there is none"},
    {"Keys.*", "there is no keyboard"},
    {"Keys/Endings.*", "there is no keyboard and no pointer"},
    {"Modality.*", "there is no pointer to click"},
    {"Menus.*", "there is no pointer to choose from the menu bar"},
    {"Pictures.APictureHearsTheButtonsWithTheKeysHeldAtItsDevicePixels",
     "there is no pointer and no keyboard"},
    {"Pictures.TheFocusedPictureHears*",
     "the keyboard focus comes with a seat's keyboard, and there is none"},
};

[[noreturn]] void no_input(const char* what) {
    throw std::logic_error(std::string("Weston's headless back end has no seat for ") + what);
}

// A folder of this run's own, removed with what it holds when the run ends.
class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        std::string pattern = testing::TempDir() + name + "XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TempFolder() {
        if (!path_.empty()) {
            QDir(QString::fromStdString(path_)).removeRecursively();
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Weston's picture of its whole output, in device pixels, taken with its screenshooter into a
// folder of its own; null when there is none.
QImage screenshot(const std::string& folder) {
    QDir dir(QString::fromStdString(folder));
    for (const QString& old : dir.entryList({"*.png"}, QDir::Files)) {
        dir.remove(old);
    }
    ChildProcess shooter(
        {"sh", "-c", "cd \"$1\" && exec \"$2\"", "sh", folder, WESTON_SCREENSHOOTER}, {});
    if (shooter.Wait(10s) != 0) {
        return {};
    }
    const QStringList shots = dir.entryList({"*.png"}, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
}

// Where the image lies in the screenshot, pixel for pixel; (-1, -1) where it does not.
QPoint find(const QImage& shot, const QImage& image) {
    if (image.isNull() || image.width() > shot.width() || image.height() > shot.height()) {
        return {-1, -1};
    }
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y + image.height() <= shot.height(); ++y) {
        for (int x = 0; x + image.width() <= shot.width(); ++x) {
            if (shot.pixel(x, y) != first) {
                continue;
            }
            bool all = true;
            for (int row = 0; row < image.height() && all; ++row) {
                const auto* a = reinterpret_cast<const QRgb*>(shot.constScanLine(y + row)) + x;
                const auto* b = reinterpret_cast<const QRgb*>(image.constScanLine(row));
                all = std::equal(b, b + image.width(), a);
            }
            if (all) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

class WaylandDriver final : public contract::QtSeen {
public:
    explicit WaylandDriver(std::string shots) : shots_(std::move(shots)) {}

    std::string name() const override {
        return "Qt on Wayland at scale " +
               qEnvironmentVariable("CUBE_WAYLAND_SCALE", "1").toStdString();
    }

    void click(Control*) override { no_input("a click"); }
    void drag(Control*, TMouseButton, TShiftState, int, int, int, int) override {
        no_input("a drag");
    }
    void choose(frontend::Command*) override { no_input("a menu choice"); }
    void key(Stroke, TShiftState) override { no_input("a key"); }
    void type(const std::string&) override { no_input("typing"); }
    void close(Window*) override { no_input("the close box"); }
    void resize(Window*, int, int) override { no_input("a drag of the frame"); }
    // Weston's headless back end has one output, of one scale.
    bool move_to_scale(Window*, double) override { return false; }

    // The title Qt gives the compositor for the window (xdg_toplevel.set_title).
    std::string caption(const Window* window) override {
        return window->windowHandle() != nullptr ? window->windowHandle()->title().toStdString()
                                                 : std::string();
    }
    // On the screen: Qt has it exposed, which on Wayland follows the compositor's configure.
    bool shown(const Window* window) override {
        return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    }
    using QtSeen::shown;
    // As the compositor reads the size limits Qt gives it (xdg_toplevel.set_min_size and
    // set_max_size).
    bool resizable(const Window* window) override {
        const QWindow* handle = window->windowHandle();
        return handle == nullptr || handle->minimumSize() != handle->maximumSize();
    }
    Size off_centre(const Window*) override {
        throw std::logic_error("a Wayland client does not learn where its window is");
    }
    bool has_focus(const Control* control) override { return control->widget->hasFocus(); }
    // The device pixels Weston shows where the picture is: Qt's own drawing of the picture at
    // device pixels, found in Weston's screenshot of its output. A picture that Qt drew at fewer
    // pixels, which Weston would then scale up, is not found, and gives no pixels.
    std::vector<std::uint32_t> grab(const Control* picture) override {
        const QImage drawn =
            picture->widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shot = screenshot(shots_).convertToFormat(QImage::Format_RGB32);
        const QPoint at = find(shot, drawn);
        if (at.x() < 0) {
            return {};
        }
        const QImage shown = shot.copy(QRect(at, drawn.size()));
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
            pixels.insert(pixels.end(), row, row + shown.width());
        }
        return pixels;
    }

private:
    std::string shots_;
};

std::unique_ptr<WaylandDriver> wayland_driver;

} // namespace

contract::Driver& contract::driver() {
    return *wayland_driver;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const std::string scale = qEnvironmentVariable("CUBE_WAYLAND_SCALE", "1").toStdString();
    // The rows left out, unless the run names its own.
    if (testing::GTEST_FLAG(filter) == "*") {
        std::string filter = "*-";
        for (const Undriven& row : undriven) {
            std::cout << "Not run on Weston's headless back end: " << row.rows << ": " << row.reason
                      << "\n";
            filter += std::string(row.rows) + ":";
        }
        testing::GTEST_FLAG(filter) = filter;
    }

    // Weston's socket in a runtime folder of this run's own.
    const TempFolder runtime("zorvan_cube_wayland_");
    const TempFolder shots("zorvan_cube_shots_");
    if (runtime.path().empty() || shots.path().empty()) {
        std::cerr << "No temporary folder for Weston\n";
        return 1;
    }
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string socket_name = "wayland-cube";
    const std::string log = runtime.path() + "/weston.log";
    // Weston says it is ready as a service does to systemd: READY=1 on the notify socket.
    const std::string notify_path = runtime.path() + "/notify";
    const int notify = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    notify_path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (notify < 0 ||
        bind(notify, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        std::cerr << "No socket for Weston to say it is ready on\n";
        return 1;
    }
    auto weston = std::make_unique<ChildProcess>(
        std::vector<std::string>{WESTON, "--backend=headless-backend.so", "--use-pixman",
                                 "--width=1024", "--height=768", "--scale=" + scale, "--debug",
                                 "--idle-time=0", "--modules=systemd-notify.so",
                                 "--socket=" + socket_name},
        child_options{
            .display = "", .environment = {"NOTIFY_SOCKET=" + notify_path}, .output = log});
    pollfd ready{notify, POLLIN, 0};
    char message[256] = {};
    const bool up = poll(&ready, 1, 20000) == 1 &&
                    recv(notify, message, sizeof message - 1, 0) > 0 &&
                    std::string(message).find("READY=1") != std::string::npos;
    close(notify);
    if (!up) {
        std::cerr << "Weston did not start (" << log << ")\n";
        return 1;
    }
    setenv("WAYLAND_DISPLAY", socket_name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    unsetenv("DISPLAY");
    unsetenv("QT_SCALE_FACTOR");
    wayland_driver = std::make_unique<WaylandDriver>(shots.path());
    frontend::start(argc, argv);
    if (QGuiApplication::platformName() != "wayland") {
        std::cerr << "Qt runs on " << QGuiApplication::platformName().toStdString()
                  << ", not on Wayland\n";
        return 1;
    }
    // The rows at scale two check it only where the session really has it: Weston's output.
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != std::stod(scale)) {
        std::cerr << "The output's scale is not CUBE_WAYLAND_SCALE's\n";
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    // Qt 6.4's Wayland platform may deadlock in its display's destructor, its event thread
    // waiting for a read that the main thread no longer makes. The verdict is already given: a
    // teardown that has not ended within a few seconds ends the run with it, Weston told to end.
    std::cout.flush();
    std::mutex ending;
    std::condition_variable ended;
    bool done = false;
    const pid_t weston_pid = weston->Pid();
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(ending);
        if (!ended.wait_for(lock, 5s, [&] { return done; })) {
            QDir(QString::fromStdString(runtime.path())).removeRecursively();
            QDir(QString::fromStdString(shots.path())).removeRecursively();
            kill(weston_pid, SIGTERM);
            std::_Exit(result);
        }
    });
    frontend::stop();
    wayland_driver.reset();
    weston.reset();
    {
        const std::lock_guard<std::mutex> lock(ending);
        done = true;
    }
    ended.notify_all();
    watchdog.join();
    return result;
}
