// Timers: the page's intervals.

#include "widgets/web/dom.h"
#include "widgets/web/native.h"

// The caller owns the timer until stop_timer, which also ends the page's interval.
frontend::Timer* frontend::start_timer(int milliseconds, Listener* listener) {
    return new Timer{dom_timer_start(listener, milliseconds)};
}

void frontend::stop_timer(Timer* timer) {
    dom_timer_stop(timer->interval_id);
    delete timer;
}
