#pragma once
// The window's menu bar and its commands, which stand directly in the bar.

#include <functional>
#include <string>

#include "widgets/component.h"
#include "widgets/frontend.h"

class TForm;

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TForm* owner);
    ~TMainMenu() override;

    // The front end's menu bar, for its commands and the front end's tests.
    frontend::MenuBar* Native() const { return bar_; }

private:
    frontend::MenuBar* bar_;
};

class TMenuItem : public TComponent, private frontend::Listener {
public:
    // Appends the item to the right end of the menu bar.
    explicit TMenuItem(TMainMenu* menu);
    ~TMenuItem() override;

    std::function<void()> OnClick;

    void SetCaption(const std::string& caption);
    std::string Caption() const { return caption_; }

    // The front end's command, for the front end's tests.
    frontend::Command* Native() const { return command_; }

private:
    void Command() override;

    frontend::Command* command_;
    std::string caption_;
};
