#include "widgets/qt/control_widgets.h"

#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

TMouseButton button_of(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return mbRight;
    case Qt::MiddleButton:
        return mbMiddle;
    case Qt::BackButton:
        return mbExtra1;
    case Qt::ForwardButton:
        return mbExtra2;
    default:
        return mbLeft;
    }
}

TShiftState keys_of(Qt::KeyboardModifiers keys) {
    TShiftState shift = 0;
    shift |= keys.testFlag(Qt::ShiftModifier) ? ssShift : 0u;
    shift |= keys.testFlag(Qt::AltModifier) ? ssAlt : 0u;
    shift |= keys.testFlag(Qt::ControlModifier) ? ssCtrl : 0u;
    return shift;
}

TShiftState shift_of(const QMouseEvent& event) {
    const Qt::KeyboardModifiers keys = event.modifiers();
    const Qt::MouseButtons buttons = event.buttons();
    const struct {
        bool held;
        TShiftFlag flag;
    } flags[] = {
        {keys.testFlag(Qt::ShiftModifier), ssShift},
        {keys.testFlag(Qt::AltModifier), ssAlt},
        {keys.testFlag(Qt::ControlModifier), ssCtrl},
        {buttons.testFlag(Qt::LeftButton), ssLeft},
        {buttons.testFlag(Qt::RightButton), ssRight},
        {buttons.testFlag(Qt::MiddleButton), ssMiddle},
        {event.type() == QEvent::MouseButtonDblClick, ssDouble},
    };
    TShiftState shift = 0;
    for (const auto& f : flags) {
        if (f.held) {
            shift |= f.flag;
        }
    }
    return shift;
}

} // namespace

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

SpinWidget::SpinWidget(frontend::Listener* listener, QWidget* parent)
    : QAbstractSpinBox(parent), listener_(listener) {
    setKeyboardTracking(false);
}

void SpinWidget::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void SpinWidget::stepBy(int steps) {
    listener_->KeyPressed(steps > 0 ? frontend::Key::up : frontend::Key::down, nullptr);
}

// Only Up and Down step; the pages and the wheel are no part of this field.
void SpinWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinWidget::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

void SpinWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    listener_->FocusLost();
}

PictureWidget::PictureWidget(frontend::Listener* listener, QWidget* parent)
    : QWidget(parent), listener_(listener), painted_ratio_(devicePixelRatioF()) {
    setFocusPolicy(Qt::StrongFocus);
}

void PictureWidget::Present(const std::uint32_t* pixels, int width, int height) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    update();
}

// The pixels are already in the toolkit's 32-bit order: shown without conversion, unstretched,
// from the top left corner. A move to a screen of another density is told to the listener first,
// which presents the picture again at the new size.
void PictureWidget::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (ratio != painted_ratio_) {
        painted_ratio_ = ratio;
        listener_->ScaleChanged();
    }
    if (pixels_ == nullptr || width_ <= 0 || height_ <= 0) {
        return;
    }
    QImage shown(reinterpret_cast<const uchar*>(pixels_), width_, height_, width_ * 4,
                 QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), shown);
}

// Qt rounds the position of the pointer in a widget to whole units; its position in the window,
// which it rounded, keeps the device pixel where a unit has more than one. An event sent to the
// widget itself has no position in the window but its own.
QPoint PictureWidget::DevicePixelOf(const QMouseEvent& event) const {
    const QPointF in_window = mapFrom(window(), event.scenePosition());
    const QPointF rounding = in_window - event.position();
    const bool rounded = std::abs(rounding.x()) <= 0.5 && std::abs(rounding.y()) <= 0.5;
    return ((rounded ? in_window : event.position()) * devicePixelRatioF()).toPoint();
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = DevicePixelOf(*event);
    listener_->MouseDown(button_of(event->button()), shift_of(*event), at.x(), at.y());
}

void PictureWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = DevicePixelOf(*event);
    listener_->MouseUp(button_of(event->button()), shift_of(*event), at.x(), at.y());
}

// The arrows and Space are the picture's; every other key goes on to the window.
void PictureWidget::keyPressEvent(QKeyEvent* event) {
    frontend::Key key;
    switch (event->key()) {
    case Qt::Key_Left:
        key = frontend::Key::left;
        break;
    case Qt::Key_Right:
        key = frontend::Key::right;
        break;
    case Qt::Key_Up:
        key = frontend::Key::up;
        break;
    case Qt::Key_Down:
        key = frontend::Key::down;
        break;
    case Qt::Key_Space:
        key = frontend::Key::space;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    listener_->KeyDown(key, keys_of(event->modifiers()));
}
