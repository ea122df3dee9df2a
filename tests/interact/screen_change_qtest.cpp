// The main window moved between a screen of scale 1 and one of scale 2 (two offscreen screens, set
// by the test's environment): the picture is fitted to the new device pixels and redrawn.

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "app/startup.h"
#include "app/unit1.h"
#include "model/thecube.h"
#include "raster/picture_view.h"
#include "support/qt_access.h"
#include "view/draw.h"
#include "view/layout.h"
#include "widgets/application.h"

namespace {

QImage image_of(TPictureView& view) {
    TBitmap* bitmap = view.Picture()->Bitmap();
    return QImage(reinterpret_cast<const uchar*>(bitmap->Pixels()), bitmap->Width(),
                  bitmap->Height(), bitmap->Width() * 4, QImage::Format_RGB32)
        .copy();
}

} // namespace

class ScreenChange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        application_ = std::make_unique<TApplication>();
        create_windows(); // the start-up the program runs
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form1)));
    }
    void cleanupTestCase() { application_.reset(); }

    void aMoveToAScreenOfAnotherScaleRedrawsThePictureAtItsPixels() {
        QWidget* picture = qt_widget(Form1->im);
        TPictureView* view = Form1->im->View();
        const qreal before = picture->devicePixelRatioF();
        QCOMPARE(view->Width(), qRound(before * picture->width()));

        QScreen* other = nullptr;
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->devicePixelRatio() != before) {
                other = screen;
            }
        }
        QVERIFY(other != nullptr);
        const qreal after = other->devicePixelRatio();
        qt_window(Form1)->windowHandle()->setScreen(other);
        qt_window(Form1)->move(other->geometry().topLeft() + QPoint(50, 50));
        QTRY_COMPARE(picture->devicePixelRatioF(), after);
        picture->repaint();

        QCOMPARE(view->Width(), qRound(after * picture->width()));
        QCOMPARE(view->Height(), qRound(after * picture->height()));
        TPictureView same_size(view->Width(), view->Height());
        scale_layout(same_size);
        draw_cube(same_size, thecube);
        const QImage expected = image_of(same_size);
        scale_layout(*view);
        QVERIFY(image_of(*view) == expected);
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY(shown == expected);
    }

private:
    std::unique_ptr<TApplication> application_;
};

QTEST_MAIN(ScreenChange)
#include "screen_change_qtest.moc"
