#pragma once
// The toolkit's widgets behind the widget classes, for the tests that drive them with Qt Test: the
// desktop front end's objects (widgets/qt/native.h) reached from a form, a control, a menu or a
// timer.

#include <QAction>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include "widgets/control.h"
#include "widgets/form.h"
#include "widgets/menu.h"
#include "widgets/qt/native.h"
#include "widgets/timer.h"

inline QWidget* qt_window(const TForm* form) {
    return form->Native();
}
inline QWidget* qt_client_area(const TForm* form) {
    return form->Native()->client;
}
inline QWidget* qt_widget(const TControl* control) {
    return control->Native()->widget;
}
inline QMenuBar* qt_menu_bar(const TMainMenu* menu) {
    return menu->Native();
}
inline QAction* qt_action(const TMenuItem* item) {
    return item->Native();
}
// Null while the timer is stopped.
inline QTimer* qt_timer(const TTimer* timer) {
    return timer->Native();
}
