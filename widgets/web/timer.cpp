#include "widgets/timer.h"

#include <emscripten/emscripten.h>

#include "widgets/handler_guard.h"
#include "widgets/web/dom.h"
#include "widgets/web/native.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new Impl) {
    Update();
}

TTimer::~TTimer() {
    if (timer_->interval_id != 0) {
        dom_timer_stop(timer_->interval_id);
    }
    delete timer_;
}

void TTimer::Update() {
    if (timer_->interval_id != 0) {
        dom_timer_stop(timer_->interval_id);
        timer_->interval_id = 0;
    }
    if (enabled_ && interval_ > 0) {
        timer_->interval_id = dom_timer_start(this, interval_);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void web_timer_tick(TTimer* timer) {
    timer->Tick();
}
