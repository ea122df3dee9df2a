#pragma once
// The toolkit widgets of the kinds of control that need more than Qt's own: the button, the number
// field and the picture.

#include <QAbstractSpinBox>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

#include "widgets/frontend.h"

// Qt's push button, which leaves Enter to its window as every key that is not its own: the
// widgets decide which button Enter presses.
class ButtonWidget : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Qt's spin box for its buttons and keys; the text is free and the rules are the listener's.
class SpinWidget : public QAbstractSpinBox {
public:
    SpinWidget(frontend::Listener* listener, QWidget* parent);

    void SetText(const QString& text);
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    void fixup(QString&) const override {}
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    frontend::Listener* listener_;
};

// Shows the latest pixels presented, at device pixels, and reports the mouse at device pixels and
// the arrow keys while it has the keyboard focus, which it takes by Tab and by a click.
class PictureWidget : public QWidget {
public:
    PictureWidget(frontend::Listener* listener, QWidget* parent);

    void Present(const std::uint32_t* pixels, int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint DevicePixelOf(const QMouseEvent& event) const;

    frontend::Listener* listener_;
    const std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    // The device pixel ratio of the latest paint, or, before the first, of the screen the picture
    // was made on, which its listener read.
    qreal painted_ratio_;
};
