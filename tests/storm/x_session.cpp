#include "x_session.h"

#include <thread>
#include <vector>

#include "x_screen.h"

using namespace std::chrono_literals;

XSession::XSession(const std::string& openbox, const std::string& openbox_rc, int width,
                   int height) {
    x_server_options screen_size;
    screen_size.width = width;
    screen_size.height = height;
    server_ = std::make_unique<XServer>(screen_size);
    const std::string& display = server_->Display();
    if (display.empty()) {
        return;
    }
    child_options on_display;
    on_display.display = display;
    window_manager_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{openbox, "--config-file", openbox_rc}, on_display);
    // The window manager is up once it names itself on the root window.
    XScreen screen(display);
    for (int k = 0; k < 200 && screen.Connected(); ++k) {
        if (screen.WindowManagerName().has_value()) {
            display_ = display;
            return;
        }
        if (!window_manager_->Running()) {
            return;
        }
        std::this_thread::sleep_for(50ms);
    }
}

XSession::~XSession() {
    window_manager_.reset();
    server_.reset();
}
