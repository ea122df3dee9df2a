#pragma once
// The desktop front end's objects behind the front-end interface, for its own sources and for the
// tests that drive the Qt widgets (tests/support/qt_access.h). Only code built with Qt includes
// this header.

#include <QAction>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include "widgets/frontend.h"

// A top-level window: the menu bar at the top and the client area below it, which holds the
// controls. It hands the window's events to its listener.
struct frontend::Window : QWidget {
    explicit Window(Listener* listener);

    Listener* listener;
    QWidget* client;
    QMenuBar* menu = nullptr;
    bool fixed_size = false;
    bool centre = false;
    bool centred = false;

    int MenuHeight() const;
    // Gives the menu bar its height from the top and the client area the rest.
    void Place();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A control is one toolkit widget on the client area, deleted with the control.
struct frontend::Control {
    QWidget* widget;
    Kind kind;
    Listener* listener;
};

struct frontend::MenuBar : QMenuBar {
    using QMenuBar::QMenuBar;
};
struct frontend::Command : QAction {
    using QAction::QAction;
};
struct frontend::Timer : QTimer {
    using QTimer::QTimer;
};
