#include "support/x_server.h"

#include <chrono>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

// How long the server may take to report its display number.
constexpr std::chrono::milliseconds start_limit{20000};

} // namespace

XServer::XServer(const x_server_options& options) {
    int report[2];
    if (pipe(report) != 0) {
        return;
    }
    const std::string screen =
        std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
    std::vector<std::string> argv{
        XVFB, "-displayfd", std::to_string(report[1]), "-screen", "0", screen, "-nolisten", "tcp"};
    if (options.no_reset) {
        argv.push_back("-noreset");
    }
    child_options server_options;
    server_options.closed_in_child = report[0];
    server_ = std::make_unique<ChildProcess>(argv, server_options);
    close(report[1]);

    // The number comes as a line once the server takes connections.
    const auto until = std::chrono::steady_clock::now() + start_limit;
    std::string number;
    pollfd wait_for{report[0], POLLIN, 0};
    char c = 0;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(&wait_for, 1, static_cast<int>(left.count())) != 1 ||
            read(report[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(report[0]);
    if (c == '\n' && !number.empty()) {
        display_ = ":" + number;
    }
}

child_options qt_program_on(const std::string& display) {
    child_options options;
    options.display = display;
    options.environment = {"QT_QPA_PLATFORM=xcb"};
    return options;
}
