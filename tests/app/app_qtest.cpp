// The program's windows and commands, started as main starts them, under the offscreen platform.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "interact/turn_phase.h"
#include "model/cube.h"
#include "model/random_source.h"
#include "model/thecube.h"
#include "support/cell_centres.h"
#include "support/cube_compare.h"
#include "support/face_quads.h"
#include "support/random_turns.h"
#include "support/redraws.h"
#include "widgets/application.h"
#include "widgets/error_box.h"
#include "widgets/qt/native.h"

namespace {

constexpr int none = INT_MIN;

// The generator's state after start-up in every test, instead of the clock's: a scramble makes
// the same turns in every run. Failure messages of the random turns name it.
constexpr std::uint64_t seed = 20240611u;

// "" when the cubes agree, else the first difference, for QVERIFY2.
QByteArray difference(const cube& actual, const cube& expected) {
    return QByteArray::fromStdString(first_difference(actual, expected));
}
QByteArray difference_after_seed(const cube& actual, const cube& expected) {
    const std::string d = first_difference(actual, expected);
    return QByteArray::fromStdString(d.empty() ? d : d + " (seed " + std::to_string(seed) + ")");
}

bool solved(const cube& c) {
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < c.n; ++i) {
            for (int j = 0; j < c.n; ++j) {
                if (c.cells[f][i][j] != cube::solved_colours[f]) {
                    return false;
                }
            }
        }
    }
    return true;
}

QWidget* focus_of(TForm* form) {
    return qt_window(form)->focusWidget();
}

void type_into_se(const QString& text) {
    QWidget* field = qt_widget(Form3->se);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    } else {
        QTest::keyClicks(field, text);
    }
}

} // namespace

class AppTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> app_;
    std::vector<std::string> shown_;
    std::vector<TCanvasOp> ops_;

    int redraws() const { return redraws_in(ops_); }

    // Chooses "Запутать" and does `in_dialog` once the dialog runs its modal loop.
    void scramble(const std::function<void()>& in_dialog) {
        QTimer::singleShot(0, in_dialog);
        qt_action(Form1->N1)->trigger();
    }

    QPoint cell(int face, int i, int j) const {
        const layout_pos p = cell_centre(face_quads[face], 3, i, j);
        return {p.x, p.y};
    }

private slots:
    // Start-up as the program does it; the message loop is the test's.
    void init() {
        shown_.clear();
        error_reporter = [this](const std::string& m) { shown_.push_back(m); };
        app_ = std::make_unique<TApplication>();
        create_windows();
        random_detail::state = seed;
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form1)));
        ops_.clear();
        Form1->im->Canvas()->Trace = &ops_;
    }
    void cleanup() {
        app_.reset();
        error_reporter = nullptr;
    }

    void startsWithASolvedCubeDrawn() {
        QVERIFY(thecube != nullptr);
        QCOMPARE(thecube->n, 3);
        QCOMPARE(thecube->mode, cube::mode_standard);
        QVERIFY(solved(*thecube));
        QCOMPARE(phase, 1);
        QVERIFY(!Form1->Timer1->Enabled());
        QCOMPARE(Form1->Timer1->Interval(), 1000);
        QVERIFY(Form1->Visible());
        // The other windows are built when first opened.
        QVERIFY(Form2 == nullptr);
        QVERIFY(Form3 == nullptr);
        QVERIFY(Form4 == nullptr);
        QCOMPARE(Form1->im->Width(), 490);
        QCOMPARE(Form1->im->Height(), 301);
        QCOMPARE(view_image, Form1->im->View());
        TBitmap* bitmap = Form1->im->Picture()->Bitmap();
        QCOMPARE(bitmap->Width(), 490);
        QCOMPARE(bitmap->Height(), 301);
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    const QPoint p = cell(f, i, j);
                    QCOMPARE(bitmap->GetPixel(p.x(), p.y()), cube::solved_colours[f]);
                }
            }
        }
        QCOMPARE(Form1->downx + Form1->downy + Form1->upx + Form1->upy, 0);
        QVERIFY(shown_.empty());
    }

    void mainWindowSettings() {
        QCOMPARE(Form1->Caption(), std::string("Кубик Зорвана"));
        const QList<QAction*> items = qt_menu_bar(Form1->MainMenu1)->actions();
        QStringList captions;
        for (QAction* item : items) {
            QCOMPARE(item->menu(), nullptr);
            captions << item->text();
        }
        QCOMPARE(captions,
                 QStringList({"Запутать", "Размер (собрать)", "Случайные повороты", "Справка"}));
        QCOMPARE(qt_window(Form1)->font().family(), QString("MS Sans Serif"));
        QCOMPARE(qt_window(Form1)->font().pixelSize(), 11);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((qt_window(Form1)->frameGeometry().center() - centre).manhattanLength() <= 2);
    }

    // Each row: what is done in the dialog, the count confirmed (none: nothing changes),
    // and the field's text afterwards.
    void scrambleDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("close");
        QTest::addColumn<int>("turns");
        QTest::addColumn<QString>("field");
        enum { ok_click, enter, cancel_click, close_box, esc };
        QTest::newRow("Enter takes the default") << "<keep>" << int(enter) << 10000 << "10000";
        QTest::newRow("OK takes the default") << "<keep>" << int(ok_click) << 10000 << "10000";
        QTest::newRow("typed count") << "25" << int(ok_click) << 25 << "25";
        QTest::newRow("typed count, Enter") << "7" << int(enter) << 7 << "7";
        QTest::newRow("zero") << "0" << int(ok_click) << 0 << "0";
        QTest::newRow("negative") << "-5" << int(ok_click) << -5 << "-5";
        QTest::newRow("minus zero") << "-0" << int(ok_click) << 0 << "-0";
        QTest::newRow("empty reads 0") << "" << int(ok_click) << 0 << "0";
        QTest::newRow("letters read 0") << "abc" << int(ok_click) << 0 << "0";
        QTest::newRow("digits and letters read 0") << "12abc" << int(ok_click) << 0 << "0";
        QTest::newRow("beyond 32 bits reads 0") << "99999999999" << int(ok_click) << 0 << "0";
        QTest::newRow("Cancel") << "25" << int(cancel_click) << none << "25";
        QTest::newRow("close box") << "<keep>" << int(close_box) << none << "10000";
        QTest::newRow("Esc") << "<keep>" << int(esc) << none << "10000";
    }
    void scrambleDialog() {
        QFETCH(QString, typed);
        QFETCH(int, close);
        QFETCH(int, turns);
        QFETCH(QString, field);
        phase = 2;
        const cube before = *thecube;
        const std::uint64_t state = random_detail::state;
        bool focus_on_ok = false;
        scramble([&] {
            focus_on_ok = focus_of(Form3) == qt_widget(Form3->BitBtn1);
            if (typed != "<keep>") {
                type_into_se(typed);
            }
            switch (close) {
            case 0:
                QTest::mouseClick(qt_widget(Form3->BitBtn1), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(focus_of(Form3), Qt::Key_Return);
                break;
            case 2:
                QTest::mouseClick(qt_widget(Form3->BitBtn2), Qt::LeftButton);
                break;
            case 3:
                qt_window(Form3)->close();
                break;
            default:
                QTest::keyClick(focus_of(Form3), Qt::Key_Escape);
                break;
            }
        });
        QVERIFY(focus_on_ok);
        QVERIFY(!Form3->Visible());
        QCOMPARE(QString::fromStdString(Form3->se->Text()), field);
        if (turns == none) {
            QVERIFY(Form3->ModalResult() != mrOk);
            QVERIFY2(difference(*thecube, before).isEmpty(),
                     difference(*thecube, before).constData());
            QCOMPARE(phase, 2);
            QCOMPARE(redraws(), 0);
        } else {
            QCOMPARE(Form3->ModalResult(), mrOk);
            {
                const cube expected = after_random_turns(before, state, turns);
                QVERIFY2(difference(*thecube, expected).isEmpty(),
                         difference_after_seed(*thecube, expected).constData());
            }
            QCOMPARE(solved(*thecube), turns <= 0);
            QCOMPARE(phase, 1);
            QCOMPARE(redraws(), 1);
        }
        QVERIFY(shown_.empty());
    }

    // OK, Cancel, then the count: Tab goes round them in that order.
    void scrambleDialogTabOrder() {
        std::vector<QWidget*> visited;
        scramble([&] {
            QVERIFY(QTest::qWaitForWindowActive(qt_window(Form3)));
            // The dialog belongs to the main window; the focus may reach its first control a
            // moment after the dialog counts as active.
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            for (int k = 0; k < 4; ++k) {
                visited.push_back(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::mouseClick(qt_widget(Form3->BitBtn2), Qt::LeftButton);
        });
        QWidget* const se = qt_widget(Form3->se);
        QCOMPARE(visited.size(), 4u);
        QCOMPARE(visited[0], qt_widget(Form3->BitBtn1));
        QCOMPARE(visited[1], qt_widget(Form3->BitBtn2));
        QVERIFY(visited[2] == se || visited[2]->parentWidget() == se);
        QCOMPARE(visited[3], qt_widget(Form3->BitBtn1));
    }

    void typedCountIsKeptAfterCancel() {
        scramble([] {
            type_into_se("25");
            QTest::mouseClick(qt_widget(Form3->BitBtn2), Qt::LeftButton);
        });
        QString reopened;
        scramble([&] {
            reopened = QString::fromStdString(Form3->se->Text());
            QTest::mouseClick(qt_widget(Form3->BitBtn2), Qt::LeftButton);
        });
        QCOMPARE(reopened, QString("25"));
    }

    void resetAfterScramble() {
        scramble([] { QTest::mouseClick(qt_widget(Form3->BitBtn1), Qt::LeftButton); });
        QVERIFY(!solved(*thecube));
        phase = 2;
        ops_.clear();
        qt_action(Form1->N2)->trigger();
        QVERIFY(solved(*thecube));
        QCOMPARE(thecube->n, 3);
        QCOMPARE(thecube->mode, cube::mode_standard);
        QCOMPARE(phase, 1);
        QCOMPARE(redraws(), 1);
        QVERIFY(Form2 == nullptr);
    }

    void resetKeepsRandomTurnsRunning() {
        qt_action(Form1->N3)->trigger();
        qt_action(Form1->N2)->trigger();
        QVERIFY(Form1->Timer1->Enabled());
        QVERIFY(solved(*thecube));
        const cube before = *thecube;
        const std::uint64_t state = random_detail::state;
        Form1->Timer1->Tick();
        {
            const cube expected = after_random_turns(before, state, 1);
            QVERIFY2(difference(*thecube, expected).isEmpty(),
                     difference_after_seed(*thecube, expected).constData());
        }
    }

    void randomTurnsOnAndOff() {
        phase = 2;
        const cube before = *thecube;
        qt_action(Form1->N3)->trigger();
        QVERIFY(Form1->Timer1->Enabled());
        QVERIFY(qt_timer(Form1->Timer1)->isActive());
        QCOMPARE(qt_timer(Form1->Timer1)->interval(), 1000);
        QCoreApplication::processEvents();
        // The first turn comes one interval later, not at once.
        QVERIFY2(difference(*thecube, before).isEmpty(), difference(*thecube, before).constData());
        QCOMPARE(redraws(), 0);
        QCOMPARE(phase, 2);

        const std::uint64_t state = random_detail::state;
        Form1->Timer1->Tick();
        {
            const cube expected = after_random_turns(before, state, 1);
            QVERIFY2(difference(*thecube, expected).isEmpty(),
                     difference_after_seed(*thecube, expected).constData());
        }
        QCOMPARE(redraws(), 1);
        QCOMPARE(phase, 2);

        ops_.clear();
        qt_action(Form1->N3)->trigger();
        QVERIFY(!Form1->Timer1->Enabled());
        QVERIFY(!qt_timer(Form1->Timer1)->isActive());
        QCOMPARE(phase, 1);
        QCOMPARE(redraws(), 0);
    }

    void helpIsShownAndBroughtToFront() {
        qt_action(Form1->N4)->trigger();
        QVERIFY(Form4->Visible());
        QVERIFY(QTest::qWaitForWindowActive(qt_window(Form4)));
        qt_window(Form1)->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(Form1)));
        // The main window stays usable while help is open.
        qt_action(Form1->N2)->trigger();
        QCOMPARE(redraws(), 1);
        qt_action(Form1->N4)->trigger();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(Form4)));
        QVERIFY(Form4->Visible());
    }

    void resizeRescalesAndRedraws() {
        const int menu = qt_window(Form1)->height() - Form1->ClientHeight();
        qt_window(Form1)->resize(800, 600 + menu);
        QCOMPARE(Form1->im->Width(), 800);
        QCOMPARE(Form1->im->Height(), 600);
        QCOMPARE(screen_point(pt_top).x, 399);
        QCOMPARE(screen_point(pt_top).y, 14);
        QCOMPARE(redraws(), 1);
        QCOMPARE(Form1->im->Picture()->Bitmap()->Width(), 800);
        const QPoint p = cell(1, 1, 1);
        QCOMPARE(Form1->im->Picture()->Bitmap()->GetPixel(p.x(), p.y()), clBlue);
    }

    void extremeWindowSizes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("minimum") << QSize(0, 0);
        QTest::newRow("one pixel") << QSize(1, 1);
        QTest::newRow("huge") << QSize(4000, 3000);
    }
    void extremeWindowSizes() {
        QFETCH(QSize, size);
        qt_window(Form1)->resize(size.expandedTo(qt_window(Form1)->minimumSize()));
        QCOMPARE(Form1->im->View()->Width(), Form1->im->Width());
        QCOMPARE(Form1->im->View()->Height(), Form1->im->Height());
        QCOMPARE(Form1->im->Height(), Form1->ClientHeight());
        QCOMPARE(Form1->im->Picture()->Bitmap()->Width(), Form1->im->Width());
        QCOMPARE(Form1->im->Picture()->Bitmap()->Height(), Form1->im->Height());
        QVERIFY(shown_.empty());
    }

    // A press and release on the picture, with a real mouse button, turn the top layer.
    void dragOnThePictureTurnsALayer_data() {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
    }
    void dragOnThePictureTurnsALayer() {
        QFETCH(int, button);
        cube expected = *thecube;
        expected.twist15(2, 3);
        const QPoint from = cell(0, 0, 2);
        const QPoint to = cell(0, 0, 0);
        QTest::mousePress(qt_widget(Form1->im), Qt::MouseButton(button), Qt::NoModifier, from);
        QCOMPARE(QPoint(Form1->downx, Form1->downy), from);
        QCOMPARE(redraws(), 0);
        QTest::mouseRelease(qt_widget(Form1->im), Qt::MouseButton(button), Qt::NoModifier, to);
        QCOMPARE(QPoint(Form1->upx, Form1->upy), to);
        QVERIFY2(difference(*thecube, expected).isEmpty(),
                 difference(*thecube, expected).constData());
        QCOMPARE(phase, 2);
        QCOMPARE(lastaxis, 'v');
        QCOMPARE(redraws(), 1);
    }

    void releaseOffTheFacesDrawsNothing() {
        QTest::mousePress(qt_widget(Form1->im), Qt::LeftButton, Qt::NoModifier, cell(0, 1, 1));
        QTest::mouseRelease(qt_widget(Form1->im), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(redraws(), 0);
        QVERIFY(solved(*thecube));
    }

    void sizeWindowIsBuiltWithItsRange() {
        Application->CreateForm(Form2);
        QVERIFY(!Form2->Visible());
        QCOMPARE(Form2->Caption(), std::string("Собрать"));
        QCOMPARE(Form2->ClientWidth(), 275);
        QCOMPARE(Form2->ClientHeight(), 108);
        QCOMPARE(Form2->Label1->Caption(), std::string("Новый размер:"));
        QCOMPARE(Form2->se->MinValue, 2);
        QCOMPARE(Form2->se->MaxValue, 50);
        QCOMPARE(Form2->se->Text(), std::string("3"));
        QCOMPARE(Form2->stcb->ItemCount(), 3);
        QCOMPARE(Form2->stcb->Item(0), std::string("Двигать только ленту"));
        QCOMPARE(Form2->stcb->Item(1), std::string("Стандартный"));
        QCOMPARE(Form2->stcb->Item(2),
                 std::string("Двигать только ленту но только на 1 квадратик"));
        QCOMPARE(Form2->stcb->ItemIndex(), -1);
        QCOMPARE(Form2->BitBtn1->Kind(), bkOK);
        QCOMPARE(Form2->BitBtn2->Kind(), bkCancel);
        QCOMPARE(Form2->se->Left(), 128);
        QCOMPARE(Form2->stcb->Width(), 259);
    }

    void sizeWindowSpinEditStaysIn2To50_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("Up at 50") << "50" << int(Qt::Key_Up) << "50";
        QTest::newRow("Down at 2") << "2" << int(Qt::Key_Down) << "2";
        QTest::newRow("Up from 10, past the designed limit") << "10" << int(Qt::Key_Up) << "11";
        QTest::newRow("Up from 99") << "99" << int(Qt::Key_Up) << "50";
    }
    void sizeWindowSpinEditStaysIn2To50() {
        Application->CreateForm(Form2);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        Form2->se->SetText(text.toStdString());
        QTest::keyClick(qt_widget(Form2->se), Qt::Key(key));
        QCOMPARE(QString::fromStdString(Form2->se->Text()), after);
    }

    void scrambleDialogIsBuilt() {
        Application->CreateForm(Form3);
        QCOMPARE(Form3->Caption(), std::string("Запутать"));
        QCOMPARE(Form3->ClientWidth(), 277);
        QCOMPARE(Form3->ClientHeight(), 81);
        QCOMPARE(Form3->Label1->Caption(), std::string("Запутать числом поворотов :"));
        QCOMPARE(Form3->se->MinValue, 0);
        QCOMPARE(Form3->se->MaxValue, 0);
        QCOMPARE(Form3->se->Text(), std::string("10000"));
        QCOMPARE(Form3->BitBtn1->Caption(), std::string("OK"));
        QCOMPARE(Form3->BitBtn2->Caption(), std::string("Cancel"));
        QCOMPARE(
            QRect(Form3->se->Left(), Form3->se->Top(), Form3->se->Width(), Form3->se->Height()),
            QRect(208, 16, 57, 22));
    }

    void helpWindowHoldsTheFiveLines() {
        Application->CreateForm(Form4);
        QCOMPARE(Form4->Caption(), std::string("Справка"));
        QCOMPARE(Form4->Memo1->Lines(),
                 (std::vector<std::string>{
                     "Для поворота одного слоя кубика надо взять мышью любой ",
                     "квадратик этого слоя и перетащить на другой квадратик того же ",
                     "слоя, но на этой же грани.",
                     "Для поворота кубика другой стороной надо перетащить квадратик ",
                     "на другую грань мышкой."}));
        QVERIFY(Form4->Memo1->ReadOnly());
        QCOMPARE(Form4->Memo1->Width(), 362);
        QCOMPARE(Form4->Memo1->Height(), 236);
        Form4->Show();
        qt_window(Form4)->resize(200, 300);
        QCOMPARE(Form4->Memo1->Width(), 200);
        QCOMPARE(Form4->Memo1->Height(), 300);
    }

    // The resize handler goes first, so a resize during the rest of the teardown draws nothing.
    void formDestroyDetachesResizeThenDeletesTheCube() {
        Form1->FormDestroy();
        QVERIFY(!Form1->OnResize);
        QCOMPARE(thecube, nullptr);
        qt_window(Form1)->resize(600, 400);
        QCOMPARE(redraws(), 0);
        QVERIFY(shown_.empty());
    }

    void closingTheProgramDeletesTheCube() {
        Form1->im->Canvas()->Trace = nullptr;
        app_.reset();
        QCOMPARE(thecube, nullptr);
        QCOMPARE(Application, nullptr);
    }
};

QTEST_MAIN(AppTest)
#include "app_qtest.moc"
