// Drags with the mouse on the picture of the real main window.

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <memory>

#include "app/startup.h"
#include "app/unit1.h"
#include "interact_cells.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "support/qt_access.h"
#include "view/layout.h"
#include "widgets/application.h"

namespace {

using interact_test::colour_cells_apart;

// The centre of cell (row, col) of a face, as a point for the mouse.
QPoint cell_point(int face, int n, int row, int col) {
    const layout_pos p = cell_centre(face_quads[face], n, row, col);
    return {p.x, p.y};
}

// Two points of each segment of the hint marks in the 490 x 301 picture the window starts with,
// worked out by hand from that picture's layout: where the segment starts and its middle. Both lie
// inside cells, away from the grid; the marks 'f' and 'p' cross at the middle of their first
// segments.
struct mark_points {
    QPoint start;
    QPoint middle;
};

const mark_points mark_f[] = {{{271, 66}, {243, 51}}, {{285, 149}, {285, 119}}};
const mark_points mark_p[] = {{{214, 66}, {243, 51}}, {{200, 89}, {200, 119}}};
const mark_points mark_v[] = {{{229, 134}, {201, 119}}, {{257, 134}, {286, 119}}};

bool is_frame_colour(const QImage& image, QPoint p) {
    const QRgb c = image.pixel(p) & 0xFFFFFFu;
    return c == 0x000000u || c == 0xFFFFFFu;
}

} // namespace

class DragOnPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = std::make_unique<TApplication>();
        create_windows(); // the start-up the program runs
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form1)));
        picture_ = qt_widget(Form1->im);
        QVERIFY(picture_ != nullptr);
    }

    void cleanupTestCase() { application_.reset(); }

    // Each drag starts from the solved cube of phase 1, as "Размер (собрать)" leaves it, with
    // every cell a colour of its own (solved faces include black and white, the colours of the
    // marks): the picture shows them from the next redraw.
    void init() {
        Form1->N2Click();
        QCOMPARE(phase, 1);
        colour_cells_apart(*thecube);
    }

    void leftwardsAlongTheTopRowTurnsTheTopLayer() {
        QCOMPARE(Form1->im->Width(), 490);
        QCOMPARE(Form1->im->Height(), 301);
        const int n = thecube->size();
        const QImage before = picture_->grab().toImage();
        cube expected = *thecube;
        expected.twist15(n - 1, 3);

        const QPoint from = cell_point(left_face, n, 0, n - 1);
        const QPoint to = cell_point(left_face, n, 0, 0);
        dragLeftwardsAlongTheTopRow();

        QCOMPARE(Form1->downx, from.x());
        QCOMPARE(Form1->downy, from.y());
        QCOMPARE(Form1->upx, to.x());
        QCOMPARE(Form1->upy, to.y());
        QCOMPARE(QString::fromStdString(first_difference(*thecube, expected)), QString());
        QCOMPARE(phase, 2);
        QCOMPARE(lastaxis, 'v');

        // The marks of the two other axes lie over the cells; the top layer's axis has none.
        const QImage after = picture_->grab().toImage();
        for (const auto* mark : {mark_f, mark_p}) {
            for (int s = 0; s < 2; ++s) {
                for (const QPoint p : {mark[s].start, mark[s].middle}) {
                    QVERIFY2(!is_frame_colour(before, p), "a cell before the drag");
                    QVERIFY2(is_frame_colour(after, p), "a hint mark after it");
                }
            }
        }
        // The middle of each of its segments lies on a mark that crosses it, so look at the starts.
        for (const mark_points& s : mark_v) {
            QVERIFY2(!is_frame_colour(after, s.start), "no mark on the top layer's axis");
        }
    }

    // Any button drags: the middle slice about another axis, then the marks are gone.
    void rightButtonUpTheMiddleColumnTurnsTheMiddleSlice() {
        dragLeftwardsAlongTheTopRow(); // the top layer: the middle slices about the others are due
        QCOMPARE(phase, 2);
        QCOMPARE(lastaxis, 'v');
        const int n = thecube->size();
        cube expected = *thecube;
        expected.twist24(1, 1);

        QTest::mousePress(picture_, Qt::RightButton, Qt::NoModifier,
                          cell_point(left_face, n, n - 1, 1));
        QTest::mouseRelease(picture_, Qt::RightButton, Qt::NoModifier,
                            cell_point(left_face, n, 0, 1));

        QCOMPARE(QString::fromStdString(first_difference(*thecube, expected)), QString());
        QCOMPARE(phase, 1);
        QCOMPARE(lastaxis, 'p');
        const QImage after = picture_->grab().toImage();
        for (const auto* mark : {mark_f, mark_p, mark_v}) {
            for (int s = 0; s < 2; ++s) {
                for (const QPoint p : {mark[s].start, mark[s].middle}) {
                    QVERIFY2(!is_frame_colour(after, p), "no marks in phase 1");
                }
            }
        }
    }

private:
    // Leftwards along the top row of the left face with the left button, through its middle.
    void dragLeftwardsAlongTheTopRow() {
        const int n = thecube->size();
        QTest::mousePress(picture_, Qt::LeftButton, Qt::NoModifier,
                          cell_point(left_face, n, 0, n - 1));
        QTest::mouseMove(picture_, cell_point(left_face, n, 0, n / 2));
        QTest::mouseRelease(picture_, Qt::LeftButton, Qt::NoModifier,
                            cell_point(left_face, n, 0, 0));
    }

    std::unique_ptr<TApplication> application_;
    QWidget* picture_ = nullptr;
};

QTEST_MAIN(DragOnPicture)
#include "drag_qtest.moc"
