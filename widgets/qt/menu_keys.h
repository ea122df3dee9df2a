#pragma once
// The menu bar from the keyboard: F10 takes the focus to the bar's first command, as on other
// desktops; Left, Right, Home and End move between the commands; Enter or Space chooses one; Esc
// or F10 leaves the bar. Leaving, or choosing, gives the focus back to the widget that had it
// before, so that a command that opens no window leaves the keyboard where the player was. Alt
// keeps the toolkit's own way to the bar, whose keys the toolkit handles itself then; Home and End
// work there too.

#include <QMenuBar>
#include <QObject>
#include <QPointer>

class MenuKeys : public QObject {
public:
    // Belongs to the bar, whose window takes F10; watches the application's events.
    explicit MenuKeys(QMenuBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Enter();
    void Leave();
    // The commands the keys can reach: visible and enabled.
    QList<QAction*> Commands() const;

    QMenuBar* bar_;
    QPointer<QWidget> back_;
    // Whether F10 took the keyboard to the bar (rather than Alt).
    bool entered_ = false;
};
