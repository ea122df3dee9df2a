// The menu bar's commands light up under the pointer and when chosen with the keyboard, though
// they open no menu.
#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "support/qt_access.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/menu.h"

namespace {

struct MenuForm : TForm {
    MenuForm() {
        menu = new TMainMenu(this);
        for (const char* caption : {"Запутать", "Размер (собрать)", "Справка"}) {
            items.push_back(new TMenuItem(menu));
            items.back()->SetCaption(caption);
        }
        SetClientSize(400, 100);
    }
    TMainMenu* menu;
    std::vector<TMenuItem*> items;
};

} // namespace

class MenuHighlight : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        application_ = std::make_unique<TApplication>();
        application_->Initialize();
        application_->CreateForm(form_);
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(form_)));
        bar_ = qt_menu_bar(form_->menu);
    }
    void cleanupTestCase() { application_.reset(); }

    void theItemUnderThePointerIsLit() {
        MoveTo(bar_, ItemRect(1).center());
        QVERIFY(IsLit(1));
        QVERIFY(!IsLit(0));
        QVERIFY(!IsLit(2));
        MoveTo(bar_, ItemRect(2).center());
        QVERIFY(IsLit(2));
        QVERIFY(!IsLit(1));
        // Away from the bar nothing is lit.
        MoveTo(qt_client_area(form_), QPoint(200, 50));
        QVERIFY(!IsLit(2));
    }

    // Alt lights the first command, the arrows move the light, Esc puts it out.
    void theItemChosenWithTheKeyboardIsLit() {
        QWidget* window = qt_window(form_);
        QTest::keyClick(window, Qt::Key_Alt);
        QVERIFY(IsLit(0));
        QTest::keyClick(bar_, Qt::Key_Right);
        QVERIFY(IsLit(1));
        QVERIFY(!IsLit(0));
        QTest::keyClick(bar_, Qt::Key_Escape);
        QVERIFY(!IsLit(1));
    }

private:
    // The pointer moves over the window as the platform reports it.
    void MoveTo(QWidget* widget, QPoint at) const {
        QWidget* window = qt_window(form_);
        QTest::mouseMove(window->windowHandle(), widget->mapTo(window, at));
    }

    QRect ItemRect(int k) const { return bar_->actionGeometry(qt_action(form_->items[k])); }

    // Lit: the item's inside, away from its text and edges, has the highlight colour.
    bool IsLit(int k) const {
        const QImage shot = bar_->grab().toImage();
        const QRect r = ItemRect(k);
        const QColor inside = shot.pixelColor(r.left() + 3, r.top() + r.height() / 2);
        return inside == bar_->palette().color(QPalette::Highlight);
    }

    std::unique_ptr<TApplication> application_;
    MenuForm* form_ = nullptr;
    QMenuBar* bar_ = nullptr;
};

QTEST_MAIN(MenuHighlight)
#include "menu_highlight_qtest.moc"
