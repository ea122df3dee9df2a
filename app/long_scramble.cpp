#include "app/long_scramble.h"

#include <algorithm>
#include <chrono>

#include "app/progress_window.h"
#include "model/cube.h"
#include "widgets/application.h"

namespace {

bool running = false;

// Marks the scramble as running for as long as it lives.
struct Running {
    Running() { running = true; }
    ~Running() { running = false; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// The progress window, once shown, stays modal until the scramble ends: after its last turn, at
// Cancel, or by a throw.
struct Showing {
    bool shown = false;
    Showing() = default;
    ~Showing() {
        if (shown) {
            ProgressWindow->EndModal();
        }
    }
    Showing(const Showing&) = delete;
    Showing& operator=(const Showing&) = delete;
};

} // namespace

bool scramble_running() {
    return running;
}

// The first slice tells how fast this machine turns; later slices are sized to take a twentieth
// of a second: the progress and the windows' painting keep up, and the few milliseconds that each
// look at the events costs (in the browser, a frame and the helpers' questions) stay a small part.
void scramble_cube(cube& c, int count) {
    using clock = std::chrono::steady_clock;
    using std::chrono::duration;
    constexpr double patience = 0.25;   // seconds a scramble may take without the window
    constexpr double slice_time = 0.05; // seconds between two looks at the events
    const clock::time_point start = clock::now();
    const Running marked;
    long long slice = 1 << 16;
    int done = 0;
    Showing showing;
    while (done < count) {
        const int turns = static_cast<int>(std::min<long long>(slice, count - done));
        const clock::time_point before = clock::now();
        c.shuffle(turns);
        done += turns;
        const double took = std::max(duration<double>(clock::now() - before).count(), 1e-6);
        slice = std::clamp(static_cast<long long>(turns * slice_time / took), 1LL << 12, 1LL << 26);
        if (done == count) {
            break;
        }
        if (!showing.shown) {
            const double elapsed = duration<double>(clock::now() - start).count();
            if (elapsed / done * count <= patience) {
                continue;
            }
            if (ProgressWindow == nullptr) {
                Application->CreateForm(ProgressWindow);
            }
            ProgressWindow->BeginModal();
            showing.shown = true;
        }
        ProgressWindow->ShowProgress(done, count);
        Application->ProcessMessages();
        if (ProgressWindow->ModalResult() != mrNone) {
            break; // cancelled
        }
    }
}
