#include "widgets/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "widgets/form.h"
#include "widgets/handler_guard.h"
#include "widgets/qt/native.h"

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

TShiftState shift_of(const QMouseEvent& event) {
    TShiftState shift = 0;
    const Qt::KeyboardModifiers keys = event.modifiers();
    const Qt::MouseButtons buttons = event.buttons();
    if (keys & Qt::ShiftModifier) {
        shift |= ssShift;
    }
    if (keys & Qt::AltModifier) {
        shift |= ssAlt;
    }
    if (keys & Qt::ControlModifier) {
        shift |= ssCtrl;
    }
    if (buttons & Qt::LeftButton) {
        shift |= ssLeft;
    }
    if (buttons & Qt::RightButton) {
        shift |= ssRight;
    }
    if (buttons & Qt::MiddleButton) {
        shift |= ssMiddle;
    }
    if (event.type() == QEvent::MouseButtonDblClick) {
        shift |= ssDouble;
    }
    return shift;
}

} // namespace

class ImageWidget : public QWidget {
public:
    ImageWidget(TImage* image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    // The bitmap's pixels are already in the toolkit's 32-bit order: shown without conversion,
    // unstretched, from the top left corner.
    void paintEvent(QPaintEvent*) override {
        TBitmap* bitmap = image_->Picture()->Bitmap();
        if (bitmap->Width() <= 0 || bitmap->Height() <= 0) {
            return;
        }
        const QImage shown(reinterpret_cast<const uchar*>(bitmap->Pixels()), bitmap->Width(),
                           bitmap->Height(), bitmap->Width() * 4, QImage::Format_RGB32);
        QPainter painter(this);
        painter.drawImage(0, 0, shown);
    }
    void resizeEvent(QResizeEvent*) override { image_->View()->SetSize(width(), height()); }
    void mousePressEvent(QMouseEvent* event) override { Deliver(image_->OnMouseDown, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Deliver(image_->OnMouseDown, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { Deliver(image_->OnMouseUp, *event); }

private:
    static void Deliver(const TMouseEvent& handler, const QMouseEvent& event) {
        if (!handler) {
            return;
        }
        const QPoint at = event.position().toPoint();
        const TMouseButton button = button_of(event.button());
        const TShiftState shift = shift_of(event);
        run_handler([&] { handler(button, shift, at.x(), at.y()); });
    }

    TImage* image_;
};

TImage::TImage(TForm* owner) : TControl(owner) {
    auto* widget = new ImageWidget(this, qt_client_area(owner));
    widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    Attach(new Impl{widget});
    view_.Picture()->Bitmap()->OnChange = [widget] { widget->update(); };
}

void TImage::Resized() {
    view_.SetSize(Width(), Height());
}
