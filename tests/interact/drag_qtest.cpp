// Drags with the mouse on the picture of the real main window.

#include <QImage>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <memory>

#include "app/unit1.h"
#include "interact/turn_phase.h"
#include "interact_cells.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "view/layout.h"
#include "widgets/application.h"

namespace {

using interact_test::colour_cells_apart;

// The centre of cell (row, col) of a face, as a point for the mouse.
QPoint cell_point(int face, int n, int row, int col) {
    const layout_pos p = cell_centre(face_quads[face], n, row, col);
    return {p.x, p.y};
}

// One segment of a hint mark: A and B are summed with weight 1 near its start or 5 far from it,
// C and D with the other weight, each quotient truncated on its own.
struct hint_segment {
    layout_point a, b, c, d;
    bool starts_near;
};

int near_form(int a, int b, int c, int d) {
    return (a + b) / 12 + 5 * (c + d) / 12;
}
int far_form(int a, int b, int c, int d) {
    return 5 * (a + b) / 12 + (c + d) / 12;
}

QPoint hint_point(const hint_segment& s, bool near) {
    const auto sp = [](layout_point p, int axis) { return screen_points[p + axis]; };
    int v[2];
    for (int axis = 0; axis < 2; ++axis) {
        const int a = sp(s.a, axis), b = sp(s.b, axis), c = sp(s.c, axis), d = sp(s.d, axis);
        v[axis] = near ? near_form(a, b, c, d) : far_form(a, b, c, d);
    }
    return {v[0], v[1]};
}

// The start and the middle of a segment: both lie inside cells, away from the grid.
QPoint segment_start(const hint_segment& s) {
    return hint_point(s, s.starts_near);
}
QPoint segment_middle(const hint_segment& s) {
    return (hint_point(s, true) + hint_point(s, false)) / 2;
}

const hint_segment mark_f[] = {{pt_top, pt_upleft, pt_centre, pt_upright, true},
                               {pt_lowright, pt_bottom, pt_centre, pt_upright, false}};
const hint_segment mark_p[] = {{pt_top, pt_upright, pt_centre, pt_upleft, true},
                               {pt_lowleft, pt_bottom, pt_centre, pt_upleft, true}};
const hint_segment mark_v[] = {{pt_upleft, pt_lowleft, pt_centre, pt_bottom, true},
                               {pt_upright, pt_lowright, pt_centre, pt_bottom, true}};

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
        application_->Initialize();
        application_->CreateForm(Form1);
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1->Widget()));
        picture_ = Form1->im->Widget();
        QVERIFY(picture_ != nullptr);
    }

    void cleanupTestCase() { application_.reset(); }

    void leftwardsAlongTheTopRowTurnsTheTopLayer() {
        QCOMPARE(phase, 1);
        const int n = thecube->size();
        const QImage before = picture_->grab().toImage();
        // Solved faces include black and white, the colours of the marks: give every cell a colour
        // of its own for what the drags bring into view. The picture shows them from the next
        // redraw.
        colour_cells_apart(*thecube);
        cube expected = *thecube;
        expected.twist15(n - 1, 3);

        const QPoint from = cell_point(left_face, n, 0, n - 1);
        const QPoint via = cell_point(left_face, n, 0, n / 2);
        const QPoint to = cell_point(left_face, n, 0, 0);
        QTest::mousePress(picture_, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(picture_, via);
        QTest::mouseRelease(picture_, Qt::LeftButton, Qt::NoModifier, to);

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
                for (const QPoint p : {segment_start(mark[s]), segment_middle(mark[s])}) {
                    QVERIFY2(!is_frame_colour(before, p), "a cell before the drag");
                    QVERIFY2(is_frame_colour(after, p), "a hint mark after it");
                }
            }
        }
        // The middle of each of its segments lies on a mark that crosses it, so look at the starts.
        for (const hint_segment& s : mark_v) {
            QVERIFY2(!is_frame_colour(after, segment_start(s)), "no mark on the top layer's axis");
        }
    }

    // Any button drags: the middle slice about another axis, then the marks are gone.
    void rightButtonUpTheMiddleColumnTurnsTheMiddleSlice() {
        QCOMPARE(phase, 2);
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
                for (const QPoint p : {segment_start(mark[s]), segment_middle(mark[s])}) {
                    QVERIFY2(!is_frame_colour(after, p), "no marks in phase 1");
                }
            }
        }
    }

private:
    std::unique_ptr<TApplication> application_;
    QWidget* picture_ = nullptr;
};

QTEST_MAIN(DragOnPicture)
#include "drag_qtest.moc"
