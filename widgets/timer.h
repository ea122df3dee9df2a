#pragma once
// A repeating timer whose ticks arrive as events on the GUI thread, also inside modal loops.

#include <functional>

#include "widgets/component.h"
#include "widgets/frontend.h"

class TTimer : public TComponent, private frontend::Listener {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    std::function<void()> OnTimer;

    bool Enabled() const { return enabled_; }
    // Enabling starts a full interval: the first tick comes one interval later.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // Delivers one tick now, just as an elapsed interval does: runs OnTimer, and shows what it
    // throws in the error box.
    void Tick() override;
    // The front end's running timer, null while stopped; for the front end's tests.
    frontend::Timer* Native() const { return timer_; }

private:
    void Update();

    frontend::Timer* timer_ = nullptr;
    bool enabled_ = true;
    int interval_ = 1000;
};
