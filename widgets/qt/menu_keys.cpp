#include "widgets/qt/menu_keys.h"

#include <QApplication>
#include <QKeyEvent>

// F10 is looked for in every key the application gets, before any widget of the bar's window
// can take it (a picture that acts on keys), and whether or not the toolkit counts the window as
// active.
MenuKeys::MenuKeys(QMenuBar* bar) : QObject(bar), bar_(bar) {
    qApp->installEventFilter(this);
}

QList<QAction*> MenuKeys::Commands() const {
    QList<QAction*> commands;
    for (QAction* action : bar_->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            commands << action;
        }
    }
    return commands;
}

void MenuKeys::Enter() {
    const QList<QAction*> commands = Commands();
    if (commands.isEmpty() || !bar_->isVisible()) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    back_ =
        focus != nullptr && focus != bar_ && focus->window() == bar_->window() ? focus : nullptr;
    // The keys that follow go to the focused widget of the active window: a window the toolkit
    // had not counted as active (as after a dialog closed, where no window manager handed the
    // keyboard back) becomes so.
    if (!bar_->isActiveWindow()) {
        bar_->activateWindow();
    }
    bar_->setFocus(Qt::MenuBarFocusReason);
    bar_->setActiveAction(commands.front());
    entered_ = true;
}

void MenuKeys::Leave() {
    entered_ = false;
    bar_->setActiveAction(nullptr);
    if (back_ != nullptr) {
        back_->setFocus(Qt::MenuBarFocusReason);
    } else {
        bar_->clearFocus();
    }
    back_ = nullptr;
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<const QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        (static_cast<const QKeyEvent*>(event)->modifiers() & ~Qt::KeypadModifier) ==
            Qt::NoModifier &&
        static_cast<QWidget*>(watched)->window() == bar_->window()) {
        if (entered_ || bar_->hasFocus()) {
            Leave();
        } else {
            Enter();
        }
        return true;
    }
    if (watched != bar_) {
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        entered_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress || !bar_->hasFocus()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const QList<QAction*> commands = Commands();
    const qsizetype at = commands.indexOf(bar_->activeAction());
    const qsizetype count = commands.size();
    const bool home_or_end = key->key() == Qt::Key_Home || key->key() == Qt::Key_End;
    if (!entered_ && !(home_or_end && at >= 0)) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        if (count == 0) {
            return true;
        }
        qsizetype to = 0;
        if (key->key() == Qt::Key_End) {
            to = count - 1;
        } else if (key->key() == Qt::Key_Left) {
            to = at < 0 ? count - 1 : (at + count - 1) % count;
        } else if (key->key() == Qt::Key_Right) {
            to = at < 0 ? 0 : (at + 1) % count;
        }
        bar_->setActiveAction(commands[to]);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        QAction* chosen = at >= 0 ? commands[at] : nullptr;
        Leave();
        if (chosen != nullptr) {
            chosen->trigger();
        }
        return true;
    }
    case Qt::Key_Escape:
        Leave();
        return true;
    default:
        return false;
    }
}
