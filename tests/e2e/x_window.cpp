// A window of the X display, seen and closed from outside, for the end-to-end test and the
// screenshot script:
//   x_window grab <window id> <file.png>   saves what the window shows (0: the whole screen)
//   x_window close <window id>             asks the window to close, as its close box does
//   x_window property <window id> <name>   prints a property: the strings of an 8-bit one, one a
//                                          line, or the decimal words of a 32-bit one, one a line
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The display connection the toolkit opened.
xcb_connection_t* x_connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

int grab(WId window, const char* file) {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    if (shot.isNull() || !shot.toImage().save(file, "PNG")) {
        std::fprintf(stderr, "x_window: could not grab window %llu\n",
                     static_cast<unsigned long long>(window));
        return 1;
    }
    return 0;
}

// The WM_DELETE_WINDOW message that a window manager sends for the close box.
int close(WId window) {
    xcb_connection_t* connection = x_connection();
    if (connection == nullptr) {
        std::fprintf(stderr, "x_window: no X connection\n");
        return 1;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return 0;
}

int property(WId window, const char* name) {
    xcb_connection_t* connection = x_connection();
    if (connection == nullptr) {
        std::fprintf(stderr, "x_window: no X connection\n");
        return 1;
    }
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom(connection, name),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 24);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr || reply->type == XCB_ATOM_NONE) {
        std::free(reply);
        std::fprintf(stderr, "x_window: window %llu has no %s\n",
                     static_cast<unsigned long long>(window), name);
        return 1;
    }
    const int length = xcb_get_property_value_length(reply);
    const auto* value = static_cast<const char*>(xcb_get_property_value(reply));
    if (reply->format == 8) {
        // Zero bytes end the strings; the last one may lack it.
        for (int k = 0; k < length; ++k) {
            std::fputc(value[k] == '\0' ? '\n' : value[k], stdout);
        }
        if (length > 0 && value[length - 1] != '\0') {
            std::fputc('\n', stdout);
        }
    } else if (reply->format == 32) {
        const auto* words = reinterpret_cast<const std::uint32_t*>(value);
        for (int k = 0; k < length / 4; ++k) {
            std::printf("%u\n", words[k]);
        }
    }
    std::free(reply);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool grabbing = argc == 4 && std::strcmp(argv[1], "grab") == 0;
    const bool closing = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool reading = argc == 4 && std::strcmp(argv[1], "property") == 0;
    if (!grabbing && !closing && !reading) {
        std::fprintf(stderr, "usage: x_window grab <window id> <file.png>\n"
                             "       x_window close <window id>\n"
                             "       x_window property <window id> <name>\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const WId window = static_cast<WId>(std::strtoull(argv[2], nullptr, 0));
    if (reading) {
        return property(window, argv[3]);
    }
    return grabbing ? grab(window, argv[3]) : close(window);
}
