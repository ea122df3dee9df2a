// A long scramble under its progress window: the game keeps painting, refuses other input
// instead of queueing it, can be cancelled, and leaves the random-turn timer's ticks out.
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/unit1.h"
#include "app/unit3.h"
#include "app/unit5.h"
#include "model/cube.h"
#include "model/random_source.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "raster/canvas_op.h"
#include "support/cube_compare.h"
#include "support/random_turns.h"
#include "support/redraws.h"
#include "widgets/application.h"
#include "widgets/qt/native.h"

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

bool same_cells(const cube& a, const cube& b) {
    return first_difference(a, b).empty();
}

// Every colour of the solved cube still on n * n cells.
bool valid_colouring(const cube& c) {
    for (const TColor colour : cube::solved_colours) {
        int cells = 0;
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < c.n; ++i) {
                for (int j = 0; j < c.n; ++j) {
                    cells += c.cells[f][i][j] == colour ? 1 : 0;
                }
            }
        }
        if (cells != c.n * c.n) {
            return false;
        }
    }
    return true;
}

// The number of turns done, as the progress window shows it.
long long shown_done() {
    const std::string text = Form5->Label1->Caption();
    const std::string prefix = "Сделано поворотов: ";
    std::string digits;
    for (std::size_t k = prefix.size(); k < text.size() && text[k] != 'u' && text[k] != '\xd0';
         ++k) {
        if (text[k] >= '0' && text[k] <= '9') {
            digits += text[k];
        }
    }
    return std::stoll(digits);
}

} // namespace

class LongScrambleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> app_;
    std::vector<TCanvasOp> ops_;

    int redraws() const { return redraws_in(ops_); }

    // Chooses "Запутать", confirms `count` in the dialog, and runs `meanwhile` once the
    // progress window has been up for a moment.
    void scramble(const QString& count, const std::function<void()>& meanwhile) {
        QTimer::singleShot(0, [count] {
            QWidget* field = qt_widget(Form3->se);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, count);
            QTest::keyClick(field, Qt::Key_Return);
        });
        QTimer::singleShot(300, meanwhile);
        qt_action(Form1->N1)->trigger();
    }

    void cancel() { QTest::mouseClick(qt_widget(Form5->BitBtn1), Qt::LeftButton); }

private slots:
    void init() {
        app_ = std::make_unique<TApplication>();
        create_windows();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form1)));
        ops_.clear();
        Form1->im->Canvas()->Trace = &ops_;
    }
    void cleanup() { app_.reset(); }

    // The default count looks as it always did: no progress window, one redraw.
    void shortScrambleShowsNoProgress() {
        const cube before = *thecube;
        const std::uint64_t state = random_detail::state;
        scramble("10000", [] {});
        QVERIFY(Form5 == nullptr || !Form5->Visible());
        QVERIFY(same_cells(*thecube, after_random_turns(before, state, 10000)));
        QCOMPARE(redraws(), 1);
    }

    void longScrambleKeepsTheWindowAliveAndCancels() {
        PaintCounter painted;
        qt_widget(Form1->im)->installEventFilter(&painted);
        bool progress_shown = false;
        bool modal_to_main = false;
        int paints_during = 0;
        QString label;
        int press_seen_x = -1;
        scramble("2000000000", [&] {
            progress_shown = Form5 != nullptr && Form5->Visible();
            if (!progress_shown) {
                return;
            }
            label = QString::fromStdString(Form5->Label1->Caption());
            modal_to_main = qt_window(Form5)->isModal();
            // A drag on the picture goes nowhere while the scramble runs.
            QWindow* main = qt_window(Form1)->windowHandle();
            const QPoint at = qt_widget(Form1->im)->mapTo(qt_window(Form1), QPoint(160, 90));
            QTest::mousePress(main, Qt::LeftButton, {}, at);
            QTest::mouseRelease(main, Qt::LeftButton, {}, at + QPoint(60, 0));
            press_seen_x = Form1->downx;
            // The picture still repaints.
            const int before = painted.paints;
            qt_widget(Form1->im)->update();
            QTest::qWait(50);
            paints_during = painted.paints - before;
            cancel();
        });
        QVERIFY(progress_shown);
        QVERIFY(modal_to_main);
        QVERIFY2(label.startsWith("Сделано поворотов: ") && label.endsWith(" из 2 000 000 000"),
                 qPrintable(label));
        QCOMPARE(press_seen_x, 0);
        QVERIFY(paints_during > 0);
        // Cancelled where it was: a valid cube, phase 1, one redraw, the window gone.
        QVERIFY(!Form5->Visible());
        QVERIFY(valid_colouring(*thecube));
        QCOMPARE(phase, 1);
        QCOMPARE(redraws(), 1);
        QVERIFY(!Form1->scrambling);
    }

    // The random-turn timer's ticks are left out while a long scramble runs, and turn the cube
    // again afterwards: the cube is exactly the scramble's turns so far.
    void timerTicksWaitForTheScramble() {
        const cube before = *thecube;
        const std::uint64_t state = random_detail::state;
        Form1->Timer1->SetInterval(1);
        long long done = 0;
        scramble("2000000000", [&] {
            qt_action(Form1->N3)->trigger(); // random turns on, once the scramble runs
            QTest::qWait(30);                // many timer intervals
            done = shown_done();
            cancel();
        });
        QVERIFY(done > 0);
        QVERIFY(same_cells(*thecube, after_random_turns(before, state, static_cast<int>(done))));
        const cube scrambled = *thecube;
        Form1->Timer1->Tick();
        QVERIFY(!same_cells(*thecube, scrambled));
        qt_action(Form1->N3)->trigger();
        Form1->Timer1->SetInterval(1000);
    }
};

QTEST_MAIN(LongScrambleTest)
#include "long_scramble_qtest.moc"
