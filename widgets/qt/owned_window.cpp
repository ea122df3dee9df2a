#include "widgets/qt/owned_window.h"

#include <QWidget>

Qt::WindowFlags owned_window_flags(Qt::WindowFlags flags) {
    flags &= ~(Qt::WindowType_Mask | Qt::WindowMinimizeButtonHint);
    return flags | Qt::Dialog;
}

void give_window_to(QWidget* window, QWidget* owner) {
    window->setParent(owner, owned_window_flags(window->windowFlags()));
}
