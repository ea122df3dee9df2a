#pragma once
// The storm's own connection to the X display: the program's windows as the window manager lists
// them, their pixels, and the requests a window manager or a pager acts on (close, minimise,
// maximise, activate, move, resize).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct xcb_connection_t;

struct x_client {
    std::uint32_t id = 0;
    std::string title;
    bool viewable = false; // mapped and shown: not minimised
    int x = 0;             // the client area on the screen
    int y = 0;
    int width = 0;
    int height = 0;
};

// A window's pixels as 0xRRGGBB words, row after row.
struct x_image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

class XScreen {
public:
    explicit XScreen(const std::string& display);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool Connected() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The name the window manager gives itself, once one runs.
    std::optional<std::string> WindowManagerName();

    // The top-level windows the window manager manages, in its order.
    std::vector<x_client> Clients();
    std::optional<x_client> Client(std::uint32_t id);
    // The first managed window with this title.
    std::optional<x_client> Find(const std::string& title);
    // What the window shows; empty when it is not viewable.
    x_image Grab(std::uint32_t id);

    void Close(std::uint32_t id);
    void Minimise(std::uint32_t id);
    // Adds or removes both maximised states.
    void Maximise(std::uint32_t id, bool on);
    bool Maximised(std::uint32_t id);
    // Brings the window back from minimised, raises and focuses it.
    void Activate(std::uint32_t id);
    void Resize(std::uint32_t id, int width, int height);
    // Asks for the window's top left corner at this place on the screen.
    void Move(std::uint32_t id, int x, int y);
    void Sync();

private:
    std::uint32_t Atom(const char* name);
    std::vector<std::uint32_t> Words(std::uint32_t window, std::uint32_t property);
    std::string Text(std::uint32_t window, std::uint32_t property);
    void SendToRoot(std::uint32_t window, std::uint32_t type, std::uint32_t d0, std::uint32_t d1,
                    std::uint32_t d2);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    int width_ = 0;
    int height_ = 0;
};
