#pragma once
// The window's menu bar and its commands, which stand directly in the bar.

#include <functional>
#include <string>

#include "widgets/component.h"

class QAction;
class QMenuBar;
class TForm;

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm* owner);
    ~TMainMenu() override;

    QMenuBar* Bar() const { return bar_; }

private:
    QMenuBar* bar_;
};

class TMenuItem : public TComponent {
public:
    // Appends the item to the right end of the menu bar.
    explicit TMenuItem(TMainMenu* menu);
    ~TMenuItem() override;

    std::function<void()> OnClick;

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    // For tests that choose the command.
    QAction* Action() const { return action_; }

private:
    QAction* action_;
};
