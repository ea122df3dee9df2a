// Timers: the toolkit's, ticking on the GUI thread, also inside modal loops.

#include "widgets/qt/native.h"

frontend::Timer* frontend::start_timer(int milliseconds, Listener* listener) {
    auto* timer = new Timer;
    // A coarse timer, Qt's default, may tick up to a twentieth of its interval early.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, [listener] { listener->Tick(); });
    timer->start(milliseconds);
    return timer;
}

void frontend::stop_timer(Timer* timer) {
    delete timer;
}
