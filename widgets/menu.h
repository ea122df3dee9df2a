#pragma once
// The window's menu bar and its commands, which stand directly in the bar.

#include <functional>
#include <string>

#include "widgets/component.h"

class TForm;

class TMainMenu : public TComponent {
public:
    // The front end's menu bar; each front end defines it.
    struct Impl;

    explicit TMainMenu(TForm* owner);
    ~TMainMenu() override;

    // For the front end and its tests.
    Impl* Native() const { return bar_; }

private:
    Impl* bar_;
};

class TMenuItem : public TComponent {
public:
    // The front end's menu command; each front end defines it.
    struct Impl;

    // Appends the item to the right end of the menu bar.
    explicit TMenuItem(TMainMenu* menu);
    ~TMenuItem() override;

    std::function<void()> OnClick;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // For the front end and for tests that choose the command.
    Impl* Native() const { return action_; }

private:
    Impl* action_;
};
