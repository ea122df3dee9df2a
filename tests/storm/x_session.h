#pragma once
// A virtual X display of the storm's own with a real window manager on it: the shared Xvfb on a
// display number it picks itself, then openbox with the given configuration.

#include <memory>
#include <string>

#include "support/child_process.h"
#include "support/x_server.h"

class XSession {
public:
    // Empty Display() when the server or the window manager did not come up.
    XSession(const std::string& openbox, const std::string& openbox_rc, int width, int height);
    // Ends the window manager, then the server.
    ~XSession();

    const std::string& Display() const { return display_; }
    bool WindowManagerRunning() { return window_manager_ && window_manager_->Running(); }

private:
    std::string display_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<ChildProcess> window_manager_;
};
