#include "widgets/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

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

// The widget's size in the screen's own pixels, which the picture is drawn at: sharp at any scale
// factor. A part-covered pixel counts; the slack absorbs the rounding of the product.
int device_pixels(int logical, qreal ratio) {
    return static_cast<int>(std::ceil(logical * ratio - 1e-6));
}

void fit_to_device_pixels(TPictureView& view, const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    view.SetSize(device_pixels(widget.width(), ratio), device_pixels(widget.height(), ratio));
}

} // namespace

class ImageWidget : public QWidget {
public:
    ImageWidget(TImage* image, QWidget* parent) : QWidget(parent), image_(image) {}

protected:
    // The bitmap's pixels are already in the toolkit's 32-bit order: shown without conversion,
    // unstretched, from the top left corner.
    void paintEvent(QPaintEvent*) override {
        // A move to a screen of another density changes the device pixels but not the widget's
        // size: the picture is fitted again and redrawn by the form's resize handler first.
        const qreal ratio = devicePixelRatioF();
        if (image_->View()->Width() != device_pixels(width(), ratio) ||
            image_->View()->Height() != device_pixels(height(), ratio)) {
            fit_to_device_pixels(*image_->View(), *this);
            run_handler(image_->Owner()->OnResize);
        }
        TBitmap* bitmap = image_->Picture()->Bitmap();
        if (bitmap->Width() <= 0 || bitmap->Height() <= 0) {
            return;
        }
        QImage shown(reinterpret_cast<const uchar*>(bitmap->Pixels()), bitmap->Width(),
                     bitmap->Height(), bitmap->Width() * 4, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), shown);
    }
    void resizeEvent(QResizeEvent*) override { fit_to_device_pixels(*image_->View(), *this); }
    void mousePressEvent(QMouseEvent* event) override { Deliver(image_->OnMouseDown, *event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        Deliver(image_->OnMouseDown, *event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { Deliver(image_->OnMouseUp, *event); }

private:
    // The point goes to the handler in picture pixels, which are the screen's own.
    void Deliver(const TMouseEvent& handler, const QMouseEvent& event) const {
        if (!handler) {
            return;
        }
        const QPoint at = (event.position() * devicePixelRatioF()).toPoint();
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
    fit_to_device_pixels(view_, *qt_widget(this));
}
