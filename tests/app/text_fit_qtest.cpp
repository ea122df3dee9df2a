// Every text of the windows fits its control in the font that the machine really resolves for the
// windows' narrow sans-serif face: a missing font fails here instead of in a player's eyes. It runs
// in every language of the catalogs (LANGUAGE, with SHOWN naming it too), and names each control
// that grew to its text.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/progress_window.h"
#include "app/startup.h"
#include "app/translate.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "support/qt_access.h"
#include "widgets/application.h"

namespace {

QString font_of(const QWidget* widget) {
    const QFontInfo info(widget->font());
    return QStringLiteral("%1 %2px").arg(info.family()).arg(info.pixelSize());
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> app_;

private slots:
    void init() {
        app_ = std::make_unique<TApplication>();
        create_windows();
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        // The progress window with its longest text.
        Application->CreateForm(ProgressWindow);
        ProgressWindow->ShowProgress(2147483647, 2147483647);
    }
    void cleanup() { app_.reset(); }

    // The windows are in the language SHOWN names, Russian when it names none: a test of another
    // language that fell back to Russian would judge the Russian texts twice.
    void windowsShowTheLanguageAskedFor() {
        const char* shown = std::getenv("SHOWN");
        QCOMPARE(current_language(), std::string(shown != nullptr ? shown : "ru"));
    }

    // What grew beyond the design, for the record: in Russian nothing does.
    void reportGrowth() {
        for (TForm* form : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
                            static_cast<TForm*>(ProgressWindow)}) {
            qInfo("\"%s\": %d x %d", form->Caption().c_str(), form->ClientWidth(),
                  form->ClientHeight());
            for (const TControl* control : form->Controls()) {
                qInfo("  \"%s\" at %d, %d: %d x %d", frontend::text(control->Native()).c_str(),
                      control->Left(), control->Top(), control->Width(), control->Height());
            }
        }
    }

    void labelsFitTheirBounds() {
        for (TForm* form : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3),
                            static_cast<TForm*>(ProgressWindow)}) {
            const auto labels = qt_window(form)->findChildren<QLabel*>();
            QVERIFY(!labels.isEmpty());
            for (const QLabel* label : labels) {
                qInfo("\"%s\" in %s", qPrintable(label->text()), qPrintable(font_of(label)));
                const QSize text = label->fontMetrics().size(Qt::TextSingleLine, label->text());
                const QRect room = label->contentsRect();
                QVERIFY2(text.width() <= room.width() && text.height() <= room.height(),
                         qPrintable(QStringLiteral("\"%1\" needs %2 x %3 in %4, has %5 x %6")
                                        .arg(label->text())
                                        .arg(text.width())
                                        .arg(text.height())
                                        .arg(font_of(label))
                                        .arg(room.width())
                                        .arg(room.height())));
            }
        }
    }

    void buttonCaptionsFitTheirButtons() {
        const std::pair<TForm*, qsizetype> windows[] = {
            {Form2, 2}, {Form3, 2}, {ProgressWindow, 1}};
        for (const auto& [form, count] : windows) {
            const auto buttons = qt_window(form)->findChildren<QPushButton*>();
            QCOMPARE(buttons.size(), count);
            for (const QPushButton* button : buttons) {
                // The caption and its glyph, with the style's margin on either side.
                QSize content = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
                if (!button->icon().isNull()) {
                    content.rwidth() += button->iconSize().width() + 4;
                }
                const int margin =
                    button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                const QSize needed(content.width() + 2 * margin, content.height());
                QVERIFY2(needed.width() <= button->width() && content.height() <= button->height(),
                         qPrintable(QStringLiteral("\"%1\" needs %2 px wide in %3, has %4")
                                        .arg(button->text())
                                        .arg(needed.width())
                                        .arg(font_of(button))
                                        .arg(button->width())));
            }
        }
    }

    // Each of the help's five lines fits the window's width: none wraps.
    void helpLinesDoNotWrap() {
        Form4->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form4)));
        const auto* memo = qt_window(Form4)->findChild<QPlainTextEdit*>();
        QVERIFY(memo != nullptr);
        int blocks = 0;
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            ++blocks;
            QVERIFY2(block.layout()->lineCount() == 1,
                     qPrintable(QStringLiteral("\"%1\" wraps into %2 lines in %3")
                                    .arg(block.text())
                                    .arg(block.layout()->lineCount())
                                    .arg(font_of(memo))));
        }
        QCOMPARE(blocks, 5);
    }

    // The four commands stand side by side in one row of the bar, each wide enough for its text.
    void menuCommandsFitInOneRow() {
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(qt_window(Form1)));
        const auto* bar = qt_window(Form1)->findChild<QMenuBar*>();
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->actions().size(), 4);
        int right = 0;
        for (QAction* action : bar->actions()) {
            const QRect item = bar->actionGeometry(action);
            const int text = bar->fontMetrics().horizontalAdvance(action->text());
            QVERIFY2(item.top() == bar->actionGeometry(bar->actions().front()).top() &&
                         item.left() >= right && item.right() < bar->width() &&
                         text <= item.width(),
                     qPrintable(QStringLiteral("\"%1\" (%2 px in %3) is drawn at %4..%5 of %6")
                                    .arg(action->text())
                                    .arg(text)
                                    .arg(font_of(bar))
                                    .arg(item.left())
                                    .arg(item.right())
                                    .arg(bar->width())));
            right = item.right();
        }
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_qtest.moc"
