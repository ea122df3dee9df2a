#include "x_session.h"

#include <poll.h>
#include <thread>
#include <unistd.h>

#include "x_screen.h"

using namespace std::chrono_literals;

XSession::XSession(const std::string& xvfb, const std::string& openbox,
                   const std::string& openbox_rc, int width, int height) {
    int report[2];
    if (pipe(report) != 0) {
        return;
    }
    child_options server_options;
    server_options.closed_in_child = report[0];
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{xvfb, "-displayfd", std::to_string(report[1]), "-screen", "0",
                                 std::to_string(width) + "x" + std::to_string(height) + "x24",
                                 "-nolisten", "tcp"},
        server_options);
    close(report[1]);
    std::string number;
    pollfd wait_for{report[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait_for, 1, 20000) == 1 && read(report[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(report[0]);
    if (number.empty()) {
        return;
    }
    const std::string display = ":" + number;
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
