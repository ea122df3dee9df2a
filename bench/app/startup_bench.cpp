// How long the game takes from its start to its first picture on an X display, and how much
// memory it then holds while idle, beside a bare Qt window of the same shape started the same
// way. Each run starts the program afresh on a virtual display of the benchmark's own; run with
// --benchmark_enable_random_interleaving=true so the two programs alternate.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include "raster/picture_view.h"
#include "support/child_process.h"
#include "support/x_server.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"

namespace {

using clock_type = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Xvfb for the whole benchmark run, kept from resetting when one benchmark's watcher leaves before
// the next one's connects.
XServer& display() {
    static XServer server([] {
        x_server_options options;
        options.no_reset = true;
        return options;
    }());
    return server;
}

// Watches the display for the first picture of a program: its top-level window, mapped, with the
// marker colour somewhere in one column of pixels.
class Watcher {
public:
    explicit Watcher(const std::string& display) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const char name[] = "_NET_WM_PID";
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        if (reply != nullptr) {
            pid_atom_ = reply->atom;
            connected_ = true;
        }
        std::free(reply);
    }
    bool connected() const { return connected_; }
    ~Watcher() { xcb_disconnect(connection_); }

    // True once a viewable top-level window of pid shows the marker at column x of its area.
    bool shows(pid_t pid, int x) {
        auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (tree == nullptr) {
            return false;
        }
        bool seen = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int k = 0; k < xcb_query_tree_children_length(tree) && !seen; ++k) {
            seen = window_shows(children[k], pid, x);
        }
        std::free(tree);
        return seen;
    }

private:
    bool window_shows(xcb_window_t window, pid_t pid, int x) {
        auto* owner = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pid_atom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours = owner != nullptr && xcb_get_property_value_length(owner) == 4 &&
                          *static_cast<const std::uint32_t*>(xcb_get_property_value(owner)) ==
                              static_cast<std::uint32_t>(pid);
        std::free(owner);
        if (!ours) {
            return false;
        }
        auto* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool viewable =
            attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable) {
            return false;
        }
        auto* geometry =
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (geometry == nullptr) {
            return false;
        }
        const std::uint16_t height = geometry->height;
        std::free(geometry);
        auto* image =
            xcb_get_image_reply(connection_,
                                xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              static_cast<std::int16_t>(x), 0, 1, height, ~0u),
                                nullptr);
        if (image == nullptr) {
            return false;
        }
        // Pixels of a 24-bit display come as blue, green, red and a pad byte.
        const std::uint8_t* p = xcb_get_image_data(image);
        bool marker = false;
        for (int k = 0; k + 3 < xcb_get_image_data_length(image) && !marker; k += 4) {
            marker = p[k] == 0xFF && p[k + 1] == 0 && p[k + 2] == 0;
        }
        std::free(image);
        return marker;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pid_atom_ = XCB_ATOM_NONE;
    bool connected_ = false;
};

long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The column through the middle cell of the top face of the game's first picture, which is blue.
int marker_column() {
    TPictureView picture(490, 301);
    scale_layout(picture);
    const int x = cell_seed(3, face_quads[top_face], 1, 1).x;
    return x;
}

void first_picture(benchmark::State& state, const char* program) {
    const std::string& name = display().Display();
    if (name.empty()) {
        state.SkipWithError("no virtual display");
        return;
    }
    static const int column = marker_column();
    Watcher watcher(name);
    if (!watcher.connected()) {
        state.SkipWithError(("cannot watch display " + name).c_str());
        return;
    }
    for (auto _ : state) {
        const clock_type::time_point begin = clock_type::now();
        auto child =
            std::make_unique<ChildProcess>(std::vector<std::string>{program}, qt_program_on(name));
        bool shown = false;
        while (!shown && clock_type::now() - begin < 20s) {
            shown = watcher.shows(child->Pid(), column);
            if (!shown) {
                std::this_thread::sleep_for(500us);
            }
        }
        const double seconds = std::chrono::duration<double>(clock_type::now() - begin).count();
        // Idle memory, once start-up work has settled.
        std::this_thread::sleep_for(1s);
        state.counters["idle_rss_KiB"] = static_cast<double>(resident_kib(child->Pid()));
        child.reset();
        if (!shown) {
            state.SkipWithError("no picture within 20 s");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK_CAPTURE(first_picture, game, ZORVAN_CUBE)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(first_picture, bare_window, BARE_WINDOW)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->Unit(benchmark::kMillisecond);
