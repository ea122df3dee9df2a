#pragma once
// What the player sees of the Qt front end that Qt itself knows, whatever the display server: the
// widgets' geometry, texts, fonts and state, and Qt's event loop. The drivers of the X and the
// Wayland sessions build on it and add the player's input and what their server shows.

#include "contract/driver.h"

namespace contract {

class QtSeen : public Driver {
public:
    bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds timeout) override;
    std::chrono::milliseconds now() override;

    Size client_size(const frontend::Window* window) override;
    Rect bounds(const frontend::Control* control) override;
    std::string shown_text(const frontend::Control* control) override;
    Font font(const frontend::Control* control) override;
    bool shown(const frontend::Control* control) override;
    bool enabled(const frontend::Control* control) override;
    std::vector<std::string> items(const frontend::Control* list) override;
    int selected(const frontend::Control* list) override;
    // The window's shown(), the driver's own.
    using Driver::shown;
};

} // namespace contract
