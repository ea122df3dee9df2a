#include "widgets/timer.h"

#include "widgets/handler_guard.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner) {
    Update();
}

TTimer::~TTimer() {
    if (timer_ != nullptr) {
        frontend::stop_timer(timer_);
    }
}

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

// A change restarts the interval; a timer without a positive interval does not run.
void TTimer::Update() {
    if (timer_ != nullptr) {
        frontend::stop_timer(timer_);
        timer_ = nullptr;
    }
    if (enabled_ && interval_ > 0) {
        timer_ = frontend::start_timer(interval_, this);
    }
}
