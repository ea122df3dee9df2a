#include "widgets/qt/owned_window.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Marks a window given an owner.
constexpr char owned_property[] = "frontend_owned_window";

// Watches the owned window: its toolkit window exists by the time the show event comes, and the
// desktop reads the owner when the window is mapped, just after.
class OwnerLink : public QObject {
public:
    OwnerLink(QWidget* window, QWidget* owner) : QObject(window), owner_(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && owner_ != nullptr &&
            window->windowHandle() != nullptr && owner_->windowHandle() != nullptr) {
            window->windowHandle()->setTransientParent(owner_->windowHandle());
        }
        return false;
    }

private:
    QPointer<QWidget> owner_;
};

} // namespace

Qt::WindowFlags owned_window_flags(Qt::WindowFlags flags) {
    flags &= ~(Qt::WindowType_Mask | Qt::WindowMinimizeButtonHint);
    return flags | Qt::Dialog;
}

void give_window_to(QWidget* window, QWidget* owner) {
    window->installEventFilter(new OwnerLink(window, owner));
    window->setProperty(owned_property, true);
    window->setWindowFlags(owned_window_flags(window->windowFlags()));
}

bool has_owner(const QWidget* window) {
    return window->property(owned_property).toBool();
}
