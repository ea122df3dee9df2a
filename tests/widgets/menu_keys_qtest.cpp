// The menu bar from the keyboard: F10 takes the focus to its first command, the arrows, Home and
// End move between the commands, Enter or Space chooses one, and Esc or F10 gives the focus back.
#include <QApplication>
#include <QMenuBar>
#include <QtTest>
#include <memory>
#include <vector>

#include "support/qt_access.h"
#include "widgets/application.h"
#include "widgets/bitbtn.h"
#include "widgets/form.h"
#include "widgets/menu.h"

namespace {

// Takes every key its widget gets, as a picture that acts on keys may.
class KeyEater : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    }
};

struct MenuForm : TForm {
    MenuForm() {
        button = new TBitBtn(this);
        button->SetBounds(8, 8, 75, 25);
        button->SetKind(bkOK);
        menu = new TMainMenu(this);
        for (const char* caption :
             {"Запутать", "Размер (собрать)", "Случайные повороты", "Справка"}) {
            items.push_back(new TMenuItem(menu));
            items.back()->SetCaption(caption);
            const int k = static_cast<int>(items.size()) - 1;
            items.back()->OnClick = [this, k] { chosen.push_back(k); };
        }
        SetClientSize(400, 100);
    }
    TBitBtn* button;
    TMainMenu* menu;
    std::vector<TMenuItem*> items;
    std::vector<int> chosen;
};

} // namespace

class MenuKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = std::make_unique<TApplication>();
        application_->Initialize();
        application_->CreateForm(form_);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowActive(qt_window(form_)));
        bar_ = qt_menu_bar(form_->menu);
    }
    void init() {
        form_->button->SetFocus();
        form_->chosen.clear();
        QTRY_VERIFY(qt_widget(form_->button)->hasFocus());
    }
    void cleanupTestCase() { application_.reset(); }

    // Each key from where the last left the bar: the command lit, or -1 once the bar is left.
    void theKeysMoveBetweenTheCommands() {
        const std::vector<std::pair<Qt::Key, int>> steps = {
            {Qt::Key_F10, 0},  {Qt::Key_Right, 1}, {Qt::Key_End, 3},   {Qt::Key_Right, 0},
            {Qt::Key_Left, 3}, {Qt::Key_Home, 0},  {Qt::Key_Right, 1}, {Qt::Key_Escape, -1},
            {Qt::Key_F10, 0},  {Qt::Key_Left, 3},  {Qt::Key_F10, -1},
        };
        for (const auto& [key, lit] : steps) {
            Press(key);
            QCOMPARE(Lit(), lit);
            QCOMPARE(bar_->hasFocus(), lit >= 0);
            if (lit < 0) {
                QVERIFY(qt_widget(form_->button)->hasFocus());
            }
        }
        QVERIFY(form_->chosen.empty());
    }

    void enterAndSpaceChooseTheLitCommand_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("chosen");
        QTest::newRow("Enter") << QList<int>{Qt::Key_F10, Qt::Key_Return} << 0;
        QTest::newRow("Right, Enter")
            << QList<int>{Qt::Key_F10, Qt::Key_Right, Qt::Key_Return} << 1;
        QTest::newRow("keypad Enter")
            << QList<int>{Qt::Key_F10, Qt::Key_End, Qt::Key_Left, Qt::Key_Enter} << 2;
        QTest::newRow("End, Space") << QList<int>{Qt::Key_F10, Qt::Key_End, Qt::Key_Space} << 3;
    }
    void enterAndSpaceChooseTheLitCommand() {
        QFETCH(QList<int>, keys);
        QFETCH(int, chosen);
        for (const int key : keys) {
            Press(static_cast<Qt::Key>(key));
        }
        QCOMPARE(form_->chosen, std::vector<int>{chosen});
        // The focus is back where it was before the bar, nothing lit.
        QVERIFY(qt_widget(form_->button)->hasFocus());
        QCOMPARE(Lit(), -1);
    }

    // F10 reaches the bar from a widget that takes every key, and Esc gives the focus back to it.
    void f10ReachesTheBarFromAWidgetThatTakesEveryKey() {
        KeyEater eater;
        qt_widget(form_->button)->installEventFilter(&eater);
        Press(Qt::Key_F10);
        QCOMPARE(Lit(), 0);
        Press(Qt::Key_Escape);
        QCOMPARE(Lit(), -1);
        QVERIFY(qt_widget(form_->button)->hasFocus());
        qt_widget(form_->button)->removeEventFilter(&eater);
    }

private:
    // The key to whichever widget has the focus, as the keyboard sends it.
    static void Press(Qt::Key key) {
        QWidget* to = QApplication::focusWidget();
        QVERIFY(to != nullptr);
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(to, key, modifiers);
    }

    // The command lit in the bar, or -1.
    int Lit() const {
        for (std::size_t k = 0; k < form_->items.size(); ++k) {
            if (bar_->activeAction() == qt_action(form_->items[k])) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    std::unique_ptr<TApplication> application_;
    MenuForm* form_ = nullptr;
    QMenuBar* bar_ = nullptr;
};

QTEST_MAIN(MenuKeysTest)
#include "menu_keys_qtest.moc"
