// The timer's settings and ticks, the same whatever delivers them.

#include "widgets/timer.h"

#include "widgets/handler_guard.h"

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Update();
}

void TTimer::Tick() {
    run_handler(OnTimer);
}
