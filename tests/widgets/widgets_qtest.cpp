// The widgets of the platform layer driven through the toolkit: keys, mouse, focus, modal loops.
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionSpinBox>
#include <QWindow>
#include <QtTest>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "support/qt_access.h"
#include "widget_forms.h"
#include "widgets/bitbtn.h"
#include "widgets/combobox.h"
#include "widgets/cspinedit.h"
#include "widgets/form.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/memo.h"
#include "widgets/menu.h"
#include "widgets/timer.h"

namespace {

QAbstractSpinBox* spin_widget(TCSpinEdit* se) {
    return static_cast<QAbstractSpinBox*>(qt_widget(se));
}

QString text_of(TCSpinEdit* se) {
    return QString::fromStdString(se->Text());
}

// Clicks the up or down arrow of a spin edit where the style draws it.
void click_arrow(TCSpinEdit* se, bool up) {
    QAbstractSpinBox* box = spin_widget(se);
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                         QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = box->hasFrame();
    const QRect arrow = box->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box);
    QVERIFY(arrow.isValid());
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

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

} // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    // Rule 1: reading converts the text; an unreadable one becomes MinValue.
    void spinEditReadsItsText_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("after");
        QTest::newRow("number") << 0 << 0 << "25" << 25 << "25";
        QTest::newRow("negative") << 0 << 0 << "-5" << -5 << "-5";
        QTest::newRow("minus zero stays as typed") << 0 << 0 << "-0" << 0 << "-0";
        QTest::newRow("empty") << 0 << 0 << "" << 0 << "0";
        QTest::newRow("letters") << 0 << 0 << "abc" << 0 << "0";
        QTest::newRow("digits then letters") << 0 << 0 << "12abc" << 0 << "0";
        QTest::newRow("beyond 32 bits") << 0 << 0 << "99999999999" << 0 << "0";
        QTest::newRow("largest") << 0 << 0 << "2147483647" << INT_MAX << "2147483647";
        QTest::newRow("smallest") << 0 << 0 << "-2147483648" << INT_MIN << "-2147483648";
        QTest::newRow("unreadable gives MinValue") << 2 << 50 << "x" << 2 << "2";
        QTest::newRow("reading does not limit") << 2 << 50 << "99" << 99 << "99";
    }
    void spinEditReadsItsText() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, after);
        Dialog d;
        d.se->MinValue = min;
        d.se->MaxValue = max;
        d.se->SetText(text.toStdString());
        QCOMPARE(d.se->Value(), value);
        QCOMPARE(text_of(d.se), after);
    }

    // Rule 2: a set value is limited unless the limits are equal.
    void spinEditLimitsASetValue_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("after");
        QTest::newRow("inside") << 2 << 50 << 3 << "3";
        QTest::newRow("above") << 2 << 50 << 99 << "50";
        QTest::newRow("below") << 2 << 50 << 1 << "2";
        QTest::newRow("equal limits: large") << 0 << 0 << 123456 << "123456";
        QTest::newRow("equal limits: negative") << 0 << 0 << -7 << "-7";
    }
    void spinEditLimitsASetValue() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, set);
        QFETCH(QString, after);
        Dialog d;
        d.se->MinValue = min;
        d.se->MaxValue = max;
        d.se->SetValue(set);
        QCOMPARE(text_of(d.se), after);
    }

    // Rule 3 with rule 2, through the arrow keys and the arrow buttons.
    void spinEditStepsByOne_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("up from 10000") << 0 << 0 << "10000" << true << "10001";
        QTest::newRow("down from 0") << 0 << 0 << "0" << false << "-1";
        QTest::newRow("up at 50 stays") << 2 << 50 << "50" << true << "50";
        QTest::newRow("down at 2 stays") << 2 << 50 << "2" << false << "2";
        QTest::newRow("up from above the range") << 2 << 50 << "80" << true << "50";
        QTest::newRow("up from letters") << 0 << 0 << "abc" << true << "1";
        QTest::newRow("up at the largest int stays")
            << 0 << 0 << "2147483647" << true << "2147483647";
        QTest::newRow("down at the smallest int stays")
            << 0 << 0 << "-2147483648" << false << "-2147483648";
    }
    void spinEditStepsByOne() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, text);
        QFETCH(bool, up);
        QFETCH(QString, after);
        Dialog d;
        d.se->MinValue = min;
        d.se->MaxValue = max;
        d.Show();
        d.se->SetText(text.toStdString());
        QTest::keyClick(spin_widget(d.se), up ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(text_of(d.se), after);
        d.se->SetText(text.toStdString());
        click_arrow(d.se, up);
        QCOMPARE(text_of(d.se), after);
    }

    void spinEditIgnoresPagesAndTheWheel() {
        Dialog d;
        d.Show();
        d.se->SetValue(10);
        QTest::keyClick(spin_widget(d.se), Qt::Key_PageUp);
        QTest::keyClick(spin_widget(d.se), Qt::Key_PageDown);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(spin_widget(d.se), &wheel);
        QCOMPARE(text_of(d.se), QString("10"));
    }

    // Leaving the field sets its value: limited, and unreadable text replaced by MinValue.
    void spinEditLimitsOnLeaving_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("above") << 2 << 50 << "99"
                               << "50";
        QTest::newRow("below") << 2 << 50 << "1"
                               << "2";
        QTest::newRow("inside kept") << 2 << 50 << "7"
                                     << "7";
        QTest::newRow("letters") << 2 << 50 << "abc"
                                 << "2";
        QTest::newRow("no limits: kept") << 0 << 0 << "99999"
                                         << "99999";
        QTest::newRow("no limits: minus zero kept") << 0 << 0 << "-0"
                                                    << "-0";
        QTest::newRow("no limits: beyond 32 bits") << 0 << 0 << "99999999999"
                                                   << "0";
    }
    void spinEditLimitsOnLeaving() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        Dialog d;
        d.se->MinValue = min;
        d.se->MaxValue = max;
        d.Show();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(&d)));
        spin_widget(d.se)->setFocus();
        QTest::keyClick(spin_widget(d.se), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin_widget(d.se), typed);
        QCOMPARE(text_of(d.se), typed);
        qt_widget(d.ok)->setFocus();
        QCOMPARE(text_of(d.se), after);
    }

    // While a window shown with BeginModal is up and the caller lets the events through, a press
    // on another window is refused, not kept for later, and the other window still paints.
    void beginModalRefusesInputElsewhereWhileTheOthersPaint() {
        PictureForm f;
        f.Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(&f)));
        int presses = 0;
        f.im->OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++presses; };
        PaintCounter painted;
        qt_widget(f.im)->installEventFilter(&painted);
        Dialog d;
        d.BeginModal();
        QVERIFY(qt_window(&d)->isModal());
        QWindow* main = qt_window(&f)->windowHandle();
        const QPoint at = qt_widget(f.im)->mapTo(qt_window(&f), QPoint(160, 90));
        QTest::mousePress(main, Qt::LeftButton, {}, at);
        QTest::mouseRelease(main, Qt::LeftButton, {}, at + QPoint(60, 0));
        qt_widget(f.im)->update();
        QTRY_VERIFY(painted.paints > 0);
        QTest::mouseClick(qt_widget(d.cancel), Qt::LeftButton);
        QCOMPARE(d.ModalResult(), mrCancel);
        d.EndModal();
        QVERIFY(!d.Visible());
        QVERIFY(!qt_window(&d)->isModal());
        QCOMPARE(presses, 0);
    }

    void modalLoopKeepsDeliveringTimerTicks() {
        Dialog d;
        TTimer timer(nullptr);
        timer.SetInterval(1);
        int ticks = 0;
        timer.OnTimer = [&] {
            if (++ticks == 3) {
                d.SetModalResult(mrOk);
            }
        };
        QCOMPARE(d.ShowModal(), mrOk);
        QCOMPARE(ticks, 3);
    }

    void firstInTabOrderHasTheFocus() {
        Dialog d;
        d.Show();
        QCOMPARE(qt_window(&d)->focusWidget(), qt_widget(d.ok));
        QVERIFY(static_cast<QPushButton*>(qt_widget(d.ok))->isDefault());
    }

    // Showing a window that is already shown brings it to the front.
    void showingAgainBringsTheWindowToTheFront() {
        PictureForm main;
        main.Show();
        Dialog other;
        other.Show();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(&other)));
        qt_window(&main)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(&main)));
        other.Show();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(&other)));
        QVERIFY(other.Visible());
    }

    void buttonKindsTakeTheirCaptions() {
        Dialog d;
        QCOMPARE(d.ok->Caption(), std::string("OK"));
        QCOMPARE(d.cancel->Caption(), std::string("Cancel"));
    }

    void clientAreaLiesBelowTheMenuBar() {
        PictureForm f;
        QCOMPARE(f.ClientWidth(), 490);
        QCOMPARE(f.ClientHeight(), 301);
        QCOMPARE(qt_window(&f)->height(), 301 + qt_menu_bar(f.menu)->sizeHint().height());
        QCOMPARE(f.im->Width(), 490);
        QCOMPARE(f.im->Height(), 301);
        QCOMPARE(f.im->View()->Width(), 490);
        QCOMPARE(f.im->View()->Height(), 301);
        QCOMPARE(qt_menu_bar(f.menu)->actions().size(), 1);
        QCOMPARE(qt_menu_bar(f.menu)->actions().front()->menu(), nullptr);
    }

    // The picture has its new size before the form's resize handler runs.
    void pictureIsFittedBeforeOnResize() {
        PictureForm f;
        std::vector<QSize> seen;
        f.OnResize = [&] { seen.emplace_back(f.im->View()->Width(), f.im->View()->Height()); };
        f.Show();
        const int menu = qt_menu_bar(f.menu)->sizeHint().height();
        qt_window(&f)->resize(800, 600 + menu);
        QVERIFY(!seen.empty());
        QCOMPARE(seen.back(), QSize(800, 600));
        QCOMPARE(f.ClientWidth(), 800);
        QCOMPARE(f.ClientHeight(), 600);
    }

    void mouseEventsCarryButtonKeysAndPoint_data() {
        QTest::addColumn<int>("qtButton");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("button");
        QTest::addColumn<unsigned>("shift");
        QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier) << int(mbLeft)
                              << unsigned(ssLeft);
        QTest::newRow("right with shift") << int(Qt::RightButton) << int(Qt::ShiftModifier)
                                          << int(mbRight) << unsigned(ssRight | ssShift);
        QTest::newRow("middle with ctrl and alt")
            << int(Qt::MiddleButton) << int(Qt::ControlModifier | Qt::AltModifier) << int(mbMiddle)
            << unsigned(ssMiddle | ssCtrl | ssAlt);
    }
    void mouseEventsCarryButtonKeysAndPoint() {
        QFETCH(int, qtButton);
        QFETCH(int, keys);
        QFETCH(int, button);
        QFETCH(unsigned, shift);
        PictureForm f;
        f.Show();
        struct Seen {
            TMouseButton button;
            TShiftState shift;
            int x, y;
        };
        std::vector<Seen> down, up;
        f.im->OnMouseDown = [&](TMouseButton b, TShiftState s, int x, int y) {
            down.push_back({b, s, x, y});
        };
        f.im->OnMouseUp = [&](TMouseButton b, TShiftState s, int x, int y) {
            up.push_back({b, s, x, y});
        };
        const auto mods = Qt::KeyboardModifiers(keys);
        QTest::mousePress(qt_widget(f.im), Qt::MouseButton(qtButton), mods, QPoint(229, 104));
        QTest::mouseRelease(qt_widget(f.im), Qt::MouseButton(qtButton), mods, QPoint(173, 74));
        QCOMPARE(down.size(), 1u);
        QCOMPARE(up.size(), 1u);
        QCOMPARE(int(down[0].button), button);
        QCOMPARE(down[0].shift, shift);
        QCOMPARE(QPoint(down[0].x, down[0].y), QPoint(229, 104));
        QCOMPARE(int(up[0].button), button);
        QCOMPARE(up[0].shift & ~unsigned(ssLeft | ssRight | ssMiddle),
                 shift & ~unsigned(ssLeft | ssRight | ssMiddle));
        QCOMPARE(QPoint(up[0].x, up[0].y), QPoint(173, 74));
    }

    void arrowKeysReachThePictureWithTheirModifiers_data() {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("key");
        QTest::addColumn<unsigned>("shift");
        QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier)
                              << int(frontend::Key::left) << 0u;
        QTest::newRow("right with shift") << int(Qt::Key_Right) << int(Qt::ShiftModifier)
                                          << int(frontend::Key::right) << unsigned(ssShift);
        QTest::newRow("up with ctrl and alt")
            << int(Qt::Key_Up) << int(Qt::ControlModifier | Qt::AltModifier)
            << int(frontend::Key::up) << unsigned(ssCtrl | ssAlt);
        QTest::newRow("down with shift") << int(Qt::Key_Down) << int(Qt::ShiftModifier)
                                         << int(frontend::Key::down) << unsigned(ssShift);
    }
    // The picture has the keyboard focus in its active window and takes it by a click; the arrows
    // reach it and other keys go on to the window.
    void arrowKeysReachThePictureWithTheirModifiers() {
        QFETCH(int, qtKey);
        QFETCH(int, keys);
        QFETCH(int, key);
        QFETCH(unsigned, shift);
        PictureForm f;
        f.Show();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(&f)));
        QTRY_COMPARE(QApplication::focusWidget(), qt_widget(f.im));
        // A click gives the focus back to the picture.
        qt_widget(f.im)->clearFocus();
        QTest::mouseClick(qt_widget(f.im), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), qt_widget(f.im));
        std::vector<std::pair<frontend::Key, TShiftState>> seen;
        f.im->OnKeyDown = [&](frontend::Key k, TShiftState s) { seen.emplace_back(k, s); };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey), Qt::KeyboardModifiers(keys));
        QCOMPARE(seen.size(), 1u);
        QCOMPARE(int(seen[0].first), key);
        QCOMPARE(seen[0].second, shift);
    }

    void comboBoxStartsWithNothingSelected() {
        Dialog d;
        auto* box = new TComboBox(&d);
        box->AddItem("Двигать только ленту");
        box->AddItem("Стандартный");
        QCOMPARE(box->ItemCount(), 2);
        QCOMPARE(box->ItemIndex(), -1);
        QCOMPARE(box->Item(1), std::string("Стандартный"));
        QVERIFY(!static_cast<QComboBox*>(qt_widget(box))->isEditable());
        box->SetItemIndex(1);
        box->AddItem("третий");
        QCOMPARE(box->ItemIndex(), 1);
    }

    void memoKeepsItsLinesAndRefusesTyping() {
        PictureForm f;
        auto* memo = new TMemo(&f);
        memo->SetReadOnly(true);
        const std::vector<std::string> lines{"первая ", "вторая", "третья "};
        memo->SetLines(lines);
        f.Show();
        qt_widget(memo)->setFocus();
        QTest::keyClicks(qt_widget(memo), "xyz");
        QCOMPARE(memo->Lines(), lines);
        auto* edit = static_cast<QPlainTextEdit*>(qt_widget(memo));
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void screenCentredWhenFirstShown() {
        PictureForm f;
        f.SetPosition(poScreenCenter);
        f.Show();
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((qt_window(&f)->frameGeometry().center() - centre).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2 %3x%4 vs %5,%6")
                                .arg(qt_window(&f)->frameGeometry().x())
                                .arg(qt_window(&f)->frameGeometry().y())
                                .arg(qt_window(&f)->frameGeometry().width())
                                .arg(qt_window(&f)->frameGeometry().height())
                                .arg(centre.x())
                                .arg(centre.y())));
    }

    // A screen reader finds the name and the latest description on the widget.
    void accessibleNameAndDescriptionReachTheWidget() {
        PictureForm f;
        f.im->SetAccessibleName("Кубик");
        QCOMPARE(qt_widget(f.im)->accessibleName(), QString("Кубик"));
        for (const char* description : {"Курсор на красной грани", "Поворот сделан"}) {
            f.im->SetAccessibleDescription(description);
            QCOMPARE(qt_widget(f.im)->accessibleDescription(), QString(description));
        }
    }
};

QTEST_MAIN(WidgetsTest)
#include "widgets_qtest.moc"
