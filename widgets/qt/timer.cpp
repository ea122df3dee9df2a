#include "widgets/timer.h"

#include <QTimer>

#include "widgets/handler_guard.h"
#include "widgets/qt/native.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new Impl) {
    QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
    Update();
}

TTimer::~TTimer() {
    delete timer_;
}

void TTimer::Update() {
    timer_->stop();
    if (enabled_ && interval_ > 0) {
        timer_->start(interval_);
    }
}
