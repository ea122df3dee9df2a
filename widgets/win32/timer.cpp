// Timers: the system's, ticking through the message loop, also inside modal loops.

#include <map>

#include "widgets/win32/native.h"

struct frontend::Timer {
    UINT_PTR id = 0;
    Listener* listener = nullptr;
};

namespace {

std::map<UINT_PTR, frontend::Timer*>& timers() {
    static std::map<UINT_PTR, frontend::Timer*> by_id;
    return by_id;
}

void CALLBACK ticked(HWND, UINT, UINT_PTR id, DWORD) {
    const auto found = timers().find(id);
    if (found != timers().end()) {
        found->second->listener->Tick();
    }
}

} // namespace

frontend::Timer* frontend::start_timer(int milliseconds, Listener* listener) {
    auto* timer = new Timer;
    timer->listener = listener;
    timer->id = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), ticked);
    timers()[timer->id] = timer;
    return timer;
}

void frontend::stop_timer(Timer* timer) {
    KillTimer(nullptr, timer->id);
    timers().erase(timer->id);
    delete timer;
}
