// The main window's picture at a scale factor (QT_SCALE_FACTOR, set by the test's environment):
// drawn at the screen's own pixels, shown unscaled and whole in the window, and turned by drags
// given in the window's logical coordinates. Qt's painter never scales below 1, so a factor below
// 1 is taken as 1.

#include <QImage>
#include <QPoint>
#include <QSet>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/startup.h"
#include "app/unit1.h"
#include "interact/cursor_keys.h"
#include "interact_cells.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "raster/picture_view.h"
#include "support/located_cell.h"
#include "support/qt_access.h"
#include "view/draw.h"
#include "view/face_quads.h"
#include "view/layout.h"
#include "widgets/application.h"

namespace {

using interact_test::colour_cells_apart;

// The bitmap's pixels as an image of the same pixel size, for comparing.
QImage image_of(TPictureView& view) {
    TBitmap* bitmap = view.Picture()->Bitmap();
    return QImage(reinterpret_cast<const uchar*>(bitmap->Pixels()), bitmap->Width(),
                  bitmap->Height(), bitmap->Width() * 4, QImage::Format_RGB32)
        .copy();
}

// A colour of the cube (0x00BBGGRR) as the toolkit's images hold it.
QRgb rgb_of(TColor t) {
    return qRgb(t & 0xFF, (t >> 8) & 0xFF, (t >> 16) & 0xFF);
}

// The colours the game draws for a cube: its cells, the frame and the background.
QSet<QRgb> game_colours(const cube& c) {
    QSet<QRgb> colours{0xFF000000u, 0xFFFFFFFFu};
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.size(); ++i) {
            for (int j = 0; j < c.size(); ++j) {
                colours.insert(rgb_of(c.cells[f][i][j]));
            }
        }
    }
    return colours;
}

} // namespace

class PictureAtScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = std::make_unique<TApplication>();
        create_windows(); // the start-up the program runs
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form1)));
        picture_ = qt_widget(Form1->im);
        ratio_ = picture_->devicePixelRatioF();
        QVERIFY2(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() > 0,
                 "the test runs with a QT_SCALE_FACTOR");
        // Cells of colours of their own, so that each cell of the picture is told apart.
        colour_cells_apart(*thecube);
        draw_cube(thecube, shown_cursor());
    }

    void cleanupTestCase() { application_.reset(); }

    // The factor asked for, or 1 for a factor below 1.
    void theRatioIsTheFactorAskedForFromOneUp() {
        QCOMPARE(ratio_, std::max(qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(), 1.0));
    }

    void theBitmapHasTheDevicePixelSize() {
        TPictureView* view = Form1->im->View();
        const int width = static_cast<int>(std::ceil(picture_->width() * ratio_ - 1e-6));
        const int height = static_cast<int>(std::ceil(picture_->height() * ratio_ - 1e-6));
        QCOMPARE(view->Width(), width);
        QCOMPARE(view->Height(), height);
        QCOMPARE(view->Picture()->Bitmap()->Width(), width);
        QCOMPARE(view->Picture()->Bitmap()->Height(), height);
    }

    // The widget shows the bitmap pixel for pixel: nothing blurred, doubled or dropped.
    void theWidgetShowsTheBitmapUnscaled() {
        const QImage shown = picture_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = image_of(*Form1->im->View());
        QCOMPARE(shown.size(), drawn.size());
        QVERIFY(shown == drawn);
    }

    // The window shows the whole picture, pixel for pixel, where the picture lies in it.
    void theWindowShowsTheWholePicture() {
        const QImage window = WindowShot();
        const QImage drawn = image_of(*Form1->im->View());
        const QRect where(PictureOrigin(), drawn.size());
        QVERIFY2(
            window.rect().contains(where),
            qPrintable(QStringLiteral("the picture needs %1 x %2 at %3, %4 of a window of %5 x %6")
                           .arg(where.width())
                           .arg(where.height())
                           .arg(where.x())
                           .arg(where.y())
                           .arg(window.width())
                           .arg(window.height())));
        QVERIFY(window.copy(where) == drawn);
    }

    // Wherever the window shows a cell of a visible face, a press there, given in logical units as
    // the platform gives the window's device pixels, is located in that cell. A press and a release
    // on one cell turn nothing.
    void aPointIsLocatedInTheCellDrawnUnderIt() {
        const QImage window = WindowShot();
        const QPointF picture_at = picture_->mapTo(qt_window(Form1), QPoint(0, 0));
        const cube before = *thecube;
        const int step = std::max(1, static_cast<int>(std::lround(3 * ratio_)));
        int pressed = 0;
        for (int y = 2; y + 2 < window.height(); y += step) {
            for (int x = 2; x + 2 < window.width(); x += step) {
                const std::optional<located_cell> shown = VisibleCellShownAround(window, x, y);
                if (!shown) {
                    continue;
                }
                const QPoint at = (QPointF(x, y) / ratio_ - picture_at).toPoint();
                QTest::mousePress(picture_, Qt::LeftButton, Qt::NoModifier, at);
                QTest::mouseRelease(picture_, Qt::LeftButton, Qt::NoModifier, at);
                ++pressed;
                const std::optional<located_cell> located =
                    locate_visible(Form1->downx, Form1->downy);
                QVERIFY2(located && located->face == shown->face && located->row == shown->row &&
                             located->col == shown->col,
                         qPrintable(QStringLiteral("the window shows cell (%1, %2, %3) at %4, %5; "
                                                   "the press is located %6")
                                        .arg(shown->face)
                                        .arg(shown->row)
                                        .arg(shown->col)
                                        .arg(x)
                                        .arg(y)
                                        .arg(located ? QStringLiteral("in (%1, %2, %3)")
                                                           .arg(located->face)
                                                           .arg(located->row)
                                                           .arg(located->col)
                                                     : QStringLiteral("in no cell"))));
            }
        }
        QVERIFY(pressed > 100);
        QVERIFY2(first_difference(*thecube, before).empty(),
                 first_difference(*thecube, before).c_str());
    }

    // At a whole factor the picture is the one scale 1 draws for a picture of the same pixel size.
    void atAWholeFactorThePictureIsTheScaleOnePicture() {
        if (ratio_ != std::floor(ratio_)) {
            QSKIP("a fractional scale factor");
        }
        TPictureView* shown = Form1->im->View();
        TPictureView same_size(shown->Width(), shown->Height());
        scale_layout(same_size);
        draw_cube(same_size, thecube);
        const QImage expected = image_of(same_size);
        scale_layout(*shown);
        QVERIFY(image_of(*shown) == expected);
    }

    // Every pixel, as drawn and as shown, has a colour the game draws: no blend of two.
    void thePictureHoldsOnlyTheGameColours() {
        const QSet<QRgb> allowed = game_colours(*thecube);
        const QImage shown = picture_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QImage& image : {image_of(*Form1->im->View()), shown}) {
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (!allowed.contains(image.pixel(x, y))) {
                        QFAIL(qPrintable(QStringLiteral("pixel %1, %2 has colour %3")
                                             .arg(x)
                                             .arg(y)
                                             .arg(image.pixel(x, y), 8, 16)));
                    }
                }
            }
        }
    }

    // A drag given in logical coordinates starts and ends on the cells drawn under its points:
    // leftwards along the top row of the left face turns the top layer.
    void aDragAtLogicalPointsTurnsTheCellsUnderThem() {
        QCOMPARE(phase, 1);
        const int n = thecube->size();
        const layout_pos from = cell_centre(quad_left, n, 0, n - 1);
        const layout_pos to = cell_centre(quad_left, n, 0, 0);
        const auto logical = [&](layout_pos p) {
            return QPoint(static_cast<int>(std::lround(p.x / ratio_)),
                          static_cast<int>(std::lround(p.y / ratio_)));
        };
        const QImage before = image_of(*Form1->im->View());
        const cube start = *thecube;
        cube expected = start;
        expected.twist15(n - 1, 3);

        QTest::mousePress(picture_, Qt::LeftButton, Qt::NoModifier, logical(from));
        QTest::mouseRelease(picture_, Qt::LeftButton, Qt::NoModifier, logical(to));

        // The handler got device pixels, within a pixel of the cell centres, on the cells' colours.
        QVERIFY(std::abs(Form1->downx - from.x) <= 1 && std::abs(Form1->downy - from.y) <= 1);
        QVERIFY(std::abs(Form1->upx - to.x) <= 1 && std::abs(Form1->upy - to.y) <= 1);
        // Face 0 is drawn in the left quad.
        QCOMPARE(before.pixel(Form1->downx, Form1->downy), rgb_of(start.cells[0][0][n - 1]));
        QCOMPARE(before.pixel(Form1->upx, Form1->upy), rgb_of(start.cells[0][0][0]));
        QVERIFY2(first_difference(*thecube, expected).empty(),
                 first_difference(*thecube, expected).c_str());
        QCOMPARE(phase, 2);
    }

private:
    // The window as it shows itself, at its device pixels.
    QImage WindowShot() const {
        return qt_window(Form1)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Where the window shows the picture's top left pixel, in the window's device pixels.
    QPoint PictureOrigin() const {
        return (QPointF(picture_->mapTo(qt_window(Form1), QPoint(0, 0))) * ratio_).toPoint();
    }

    // The cell of a visible face whose colour the window shows all around (x, y), two pixels each
    // way, or nothing.
    std::optional<located_cell> VisibleCellShownAround(const QImage& window, int x, int y) const {
        const QRgb colour = window.pixel(x, y);
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (window.pixel(x + dx, y + dy) != colour) {
                    return std::nullopt;
                }
            }
        }
        for (const int f : {left_face, top_face, right_face}) {
            for (int i = 0; i < thecube->size(); ++i) {
                for (int j = 0; j < thecube->size(); ++j) {
                    if (rgb_of(thecube->cells[f][i][j]) == colour) {
                        return located_cell{f, i, j};
                    }
                }
            }
        }
        return std::nullopt;
    }

    std::unique_ptr<TApplication> application_;
    QWidget* picture_ = nullptr;
    qreal ratio_ = 1;
};

// The program's own start makes the toolkit's application, with the scale factor it takes.
QTEST_APPLESS_MAIN(PictureAtScale)
#include "picture_scale_qtest.moc"
