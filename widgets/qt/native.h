#pragma once
// The desktop front end's native objects behind the widget headers, for its own sources and for
// the tests that drive the Qt widgets. Only code built with Qt includes this header.

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include "widgets/application.h"
#include "widgets/control.h"
#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/timer.h"

// A control is one toolkit widget, deleted with the control.
struct TControl::Impl {
    QWidget* widget;
};

// The menu bar, the command and the timer are the toolkit's own objects.
struct TMainMenu::Impl : QMenuBar {
    using QMenuBar::QMenuBar;
};
struct TMenuItem::Impl : QAction {
    using QAction::QAction;
};
struct TTimer::Impl : QTimer {
    using QTimer::QTimer;
};
struct TApplication::Impl : QApplication {
    using QApplication::QApplication;
};

inline QWidget* qt_widget(const TControl* control) {
    return control->Native()->widget;
}
inline QMenuBar* qt_menu_bar(const TMainMenu* menu) {
    return menu->Native();
}
inline QAction* qt_action(const TMenuItem* item) {
    return item->Native();
}
inline QTimer* qt_timer(const TTimer* timer) {
    return timer->Native();
}
// The window and the area below its menu bar where the controls lie.
QWidget* qt_window(const TForm* form);
QWidget* qt_client_area(const TForm* form);
