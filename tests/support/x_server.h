#pragma once
// A virtual X display of a test's or benchmark's own: Xvfb on a display number that it picks
// itself among the free ones and reports through a pipe, so that programs running side by side
// never share a server.

#include <memory>
#include <string>

#include "support/child_process.h"

struct x_server_options {
    int width = 1280;
    int height = 1024;
    // Without -noreset the server resets whenever its last client leaves, and refuses
    // connections for a moment meanwhile.
    bool no_reset = false;
};

class XServer {
public:
    // Empty Display() when the server did not come up.
    explicit XServer(const x_server_options& options = {});
    // Ends the server.
    ~XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // The display's name, such as ":1".
    const std::string& Display() const { return display_; }
    bool Running() { return server_ && server_->Running(); }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string display_;
};

// How a Qt program runs on the display: through its X platform, its output silenced.
child_options qt_program_on(const std::string& display);
