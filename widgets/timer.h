#pragma once
// A repeating timer whose ticks arrive as events on the GUI thread, also inside modal loops.

#include <functional>

#include "widgets/component.h"

class TTimer : public TComponent {
public:
    // The front end's system timer; each front end defines it.
    struct Impl;

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    std::function<void()> OnTimer;

    bool Enabled() const { return enabled_; }
    // Enabling starts a full interval: the first tick comes one interval later.
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);

    // Delivers one tick now, just as an elapsed interval does: runs OnTimer, and shows what it
    // throws in the error box; for tests.
    void Tick();
    // For the front end and for tests that look at the running timer.
    Impl* Native() const { return timer_; }

private:
    void Update();

    Impl* timer_;
    bool enabled_ = true;
    int interval_ = 1000;
};
