// The table on the desktop front end, on a virtual X display of its own. The player's input goes
// in through the X server's test extension, as from a real mouse and keyboard: the server routes
// it to the window under the pointer or with the keyboard focus, and Qt takes it from there as any
// input. Where the player acts on the window manager's part (the close box, the frame), the driver
// asks the X server what a window manager would. What the player sees is read from the X server
// (captions, size hints, placement, pixels) or from the Qt widgets (geometry, texts, fonts, focus).
// The scale is the session's, QT_SCALE_FACTOR.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "contract/driver.h"
#include "support/x_server.h"
#include "widgets/qt/control_widgets.h"
#include "widgets/qt/native.h"

namespace {

using contract::Rect;
using contract::Size;
using contract::Stroke;
using frontend::Control;
using frontend::Window;

// The driver's own connection to the display, beside Qt's.
Display* x_display = nullptr;

// Device pixels to a unit: the session's.
double scale_of(const QWidget* widget) {
    return widget->devicePixelRatioF();
}

::Window x_window_of(const QWidget* widget) {
    return static_cast<::Window>(widget->window()->winId());
}

// Where a point of a widget, in its units, is on the X screen.
QPoint on_screen(const QWidget* widget, QPointF at) {
    const QWidget* top = widget->window();
    int root_x = 0;
    int root_y = 0;
    ::Window child = 0;
    XTranslateCoordinates(x_display, x_window_of(top), DefaultRootWindow(x_display), 0, 0, &root_x,
                          &root_y, &child);
    const QPointF in_top = widget->mapTo(top, QPointF(0, 0)) + at;
    return QPoint(root_x + static_cast<int>(std::floor(in_top.x() * scale_of(top))),
                  root_y + static_cast<int>(std::floor(in_top.y() * scale_of(top))));
}

void move_pointer(QPoint to) {
    XTestFakeMotionEvent(x_display, -1, to.x(), to.y(), CurrentTime);
}

unsigned x_button(TMouseButton button) {
    return button == mbRight ? 3 : button == mbMiddle ? 2 : 1;
}

// A key goes down a millisecond after what went before, as a player's finger does: Qt takes a
// release and a press of one key at the same moment of the server's clock for the key repeating.
void press_key(KeySym sym, bool down) {
    const KeyCode code = XKeysymToKeycode(x_display, sym);
    if (code == 0) {
        throw std::runtime_error("the keyboard has no key for a symbol the table types");
    }
    XTestFakeKeyEvent(x_display, code, down ? True : False, down ? 1 : CurrentTime);
}

// The modifier keys of keys, pressed or released.
void hold(TShiftState keys, bool down) {
    const struct {
        TShiftFlag flag;
        KeySym sym;
    } modifiers[] = {{ssShift, XK_Shift_L}, {ssCtrl, XK_Control_L}, {ssAlt, XK_Alt_L}};
    for (const auto& modifier : modifiers) {
        if ((keys & modifier.flag) != 0) {
            press_key(modifier.sym, down);
        }
    }
}

// Waits until the server has handled the input, which then waits for Qt in its queue.
void sent() {
    XSync(x_display, False);
}

KeySym sym_of(Stroke stroke) {
    switch (stroke) {
    case Stroke::tab:
        return XK_Tab;
    case Stroke::enter:
        return XK_Return;
    case Stroke::escape:
        return XK_Escape;
    case Stroke::up:
        return XK_Up;
    case Stroke::down:
        return XK_Down;
    case Stroke::left:
        return XK_Left;
    case Stroke::space:
        return XK_space;
    case Stroke::right:
        break;
    }
    return XK_Right;
}

Atom atom(const char* name) {
    return XInternAtom(x_display, name, False);
}

// The window's frame on the X screen, in device pixels.
QRect x_geometry(const QWidget* window) {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    XGetGeometry(x_display, x_window_of(window), &root, &x, &y, &width, &height, &border, &depth);
    ::Window child = 0;
    XTranslateCoordinates(x_display, x_window_of(window), root, 0, 0, &x, &y, &child);
    return {x, y, static_cast<int>(width), static_cast<int>(height)};
}

class QtDriver final : public contract::Driver {
public:
    std::string name() const override {
        return "Qt at scale " + qEnvironmentVariable("QT_SCALE_FACTOR", "1").toStdString();
    }

    void click(Control* control) override {
        move_pointer(on_screen(control->widget, QRectF(control->widget->rect()).center()));
        XTestFakeButtonEvent(x_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(x_display, 1, False, CurrentTime);
        sent();
    }
    void drag(Control* picture, TMouseButton button, TShiftState keys, int from_x, int from_y,
              int to_x, int to_y) override {
        // The picture's device pixels are the screen's.
        const QPoint origin = on_screen(picture->widget, QPointF(0, 0));
        hold(keys, true);
        move_pointer(origin + QPoint(from_x, from_y));
        XTestFakeButtonEvent(x_display, x_button(button), True, CurrentTime);
        move_pointer(origin + QPoint(to_x, to_y));
        XTestFakeButtonEvent(x_display, x_button(button), False, CurrentTime);
        hold(keys, false);
        sent();
    }
    void choose(frontend::Command* command) override {
        const auto* bar = static_cast<const QMenuBar*>(command->parent());
        move_pointer(on_screen(bar, QRectF(bar->actionGeometry(command)).center()));
        XTestFakeButtonEvent(x_display, 1, True, CurrentTime);
        XTestFakeButtonEvent(x_display, 1, False, CurrentTime);
        sent();
    }
    void key(Stroke stroke, TShiftState keys) override {
        hold(keys, true);
        press_key(sym_of(stroke), true);
        press_key(sym_of(stroke), false);
        hold(keys, false);
        sent();
    }
    void type(const std::string& text) override {
        for (const char c : text) {
            // Printable ASCII characters are their own key symbols.
            const auto sym = static_cast<KeySym>(static_cast<unsigned char>(c));
            const KeyCode code = XKeysymToKeycode(x_display, sym);
            const bool shifted = code != 0 && XkbKeycodeToKeysym(x_display, code, 0, 0) != sym;
            const TShiftState keys = shifted ? TShiftState(ssShift) : TShiftState(0);
            hold(keys, true);
            press_key(sym, true);
            press_key(sym, false);
            hold(keys, false);
        }
        sent();
    }
    // What a window manager sends when the player clicks the close box.
    void close(Window* window) override {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = x_window_of(window);
        event.xclient.message_type = atom("WM_PROTOCOLS");
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(atom("WM_DELETE_WINDOW"));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(x_display, x_window_of(window), False, NoEventMask, &event);
        sent();
    }
    // What a window manager does to the window when the player lets go of its frame.
    void resize(Window* window, int width, int height) override {
        const int menu = window->height() - window->client->height();
        const double scale = scale_of(window);
        XResizeWindow(x_display, x_window_of(window), static_cast<unsigned>(width * scale),
                      static_cast<unsigned>((height + menu) * scale));
        sent();
    }
    // The scale is the session's here; the move between screens of two scales is tested with
    // two screens of the offscreen platform (tests/interact/screen_change_qtest.cpp).
    bool move_to_scale(Window*, double) override { return false; }

    // Lets the events through, waking at least every few milliseconds to ask again.
    bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) override {
        const auto until = std::chrono::steady_clock::now() + timeout;
        QTimer wake;
        wake.start(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) {
                return done();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        return true;
    }
    std::chrono::milliseconds now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

    // The name the window manager shows in the title bar.
    std::string caption(const Window* window) override {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(x_display, x_window_of(window), atom("_NET_WM_NAME"), 0, 4096, False,
                           atom("UTF8_STRING"), &type, &format, &count, &after, &data);
        std::string caption = data != nullptr ? reinterpret_cast<const char*>(data) : "";
        XFree(data);
        return caption;
    }
    Size client_size(const Window* window) override {
        return {window->client->width(), window->client->height()};
    }
    // On the screen: Qt has it exposed. A hidden window is taken as gone once Qt has heard from
    // the X server that it is unmapped, not as soon as it asked.
    bool shown(const Window* window) override {
        return window->windowHandle() != nullptr && window->windowHandle()->isExposed();
    }
    // As the window manager reads the size hints.
    bool resizable(const Window* window) override {
        XSizeHints hints{};
        long supplied = 0;
        XGetWMNormalHints(x_display, x_window_of(window), &hints, &supplied);
        const bool fixed = (hints.flags & PMinSize) != 0 && (hints.flags & PMaxSize) != 0 &&
                           hints.min_width == hints.max_width &&
                           hints.min_height == hints.max_height;
        return !fixed;
    }
    Size off_centre(const Window* window) override {
        const QRect frame = x_geometry(window);
        const QRect area = window->screen()->availableGeometry();
        const double scale = scale_of(window);
        const QPointF centre = QRectF(frame).center() / scale;
        return {static_cast<int>(std::lround(centre.x() - QRectF(area).center().x())),
                static_cast<int>(std::lround(centre.y() - QRectF(area).center().y()))};
    }
    Rect bounds(const Control* control) override {
        const auto* window = static_cast<const Window*>(control->widget->window());
        const QPoint at = control->widget->mapTo(window->client, QPoint(0, 0));
        return {at.x(), at.y(), control->widget->width(), control->widget->height()};
    }
    std::string shown_text(const Control* control) override {
        const QWidget* widget = control->widget;
        switch (control->kind) {
        case frontend::Kind::label:
            return static_cast<const QLabel*>(widget)->text().toStdString();
        case frontend::Kind::button:
            return static_cast<const QPushButton*>(widget)->text().toStdString();
        case frontend::Kind::spin:
            return static_cast<const SpinWidget*>(widget)->text().toStdString();
        case frontend::Kind::memo:
            return static_cast<const QPlainTextEdit*>(widget)->toPlainText().toStdString();
        case frontend::Kind::select:
            return static_cast<const QComboBox*>(widget)->currentText().toStdString();
        case frontend::Kind::picture:
            break;
        }
        return {};
    }
    // The face asked for, which Qt may draw with a substitute, at the height it draws.
    contract::Font font(const Control* control) override {
        const QFont font = control->widget->font();
        return {font.family().toStdString(), QFontInfo(font).pixelSize()};
    }
    bool shown(const Control* control) override {
        return control->widget->isVisibleTo(control->widget->window()) &&
               control->widget->isVisible();
    }
    bool enabled(const Control* control) override { return control->widget->isEnabled(); }
    // The window has the keyboard focus from the X server, and the control is its focus. (With no
    // window manager, Qt may leave its active window unset when a window is shown again, though the
    // window has the focus and keys reach the control.)
    bool has_focus(const Control* control) override {
        const QWidget* widget = control->widget;
        return widget->hasFocus() ||
               (widget->window()->focusWidget() == widget &&
                QGuiApplication::focusWindow() == widget->window()->windowHandle());
    }
    std::vector<std::string> items(const Control* list) override {
        const auto* box = static_cast<const QComboBox*>(list->widget);
        std::vector<std::string> items;
        for (int k = 0; k < box->count(); ++k) {
            items.push_back(box->itemText(k).toStdString());
        }
        return items;
    }
    int selected(const Control* list) override {
        return static_cast<const QComboBox*>(list->widget)->currentIndex();
    }
    // The device pixels the X server shows where the picture is.
    std::vector<std::uint32_t> grab(const Control* picture) override {
        const QWidget* widget = picture->widget;
        const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
        const QImage shown = widget->screen()
                                 ->grabWindow(widget->window()->winId(), at.x(), at.y(),
                                              widget->width(), widget->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
            pixels.insert(pixels.end(), row, row + shown.width());
        }
        return pixels;
    }
};

} // namespace

contract::Driver& contract::driver() {
    static QtDriver qt_driver;
    return qt_driver;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const XServer server;
    if (server.Display().empty()) {
        std::cerr << "Xvfb did not start\n";
        return 1;
    }
    setenv("DISPLAY", server.Display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    x_display = XOpenDisplay(server.Display().c_str());
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    if (x_display == nullptr ||
        !XTestQueryExtension(x_display, &event_base, &error_base, &major, &minor)) {
        std::cerr << "The display has no test extension for the player's input\n";
        return 1;
    }
    frontend::start(argc, argv);
    // The rows at scale two check it only where the session really has it.
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    if (QGuiApplication::primaryScreen()->devicePixelRatio() != scale) {
        std::cerr << "The session's scale is not QT_SCALE_FACTOR's\n";
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    frontend::stop();
    XCloseDisplay(x_display);
    return result;
}
