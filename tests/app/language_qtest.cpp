// The desktop program in the language its environment asks for: run under LANGUAGE=en it shows
// English, under C or a language without a catalog its own Russian. SHOWN names the language
// expected.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/startup.h"
#include "app/translate.h"
#include "app/unit1.h"
#include "app/unit3.h"
#include "support/qt_access.h"
#include "widgets/application.h"

class LanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TApplication> app_;

    static QString shown() { return QString::fromLocal8Bit(std::getenv("SHOWN")); }

private slots:
    void init() {
        app_ = std::make_unique<TApplication>();
        create_windows();
        Application->CreateForm(Form3);
    }
    void cleanup() { app_.reset(); }

    void theWindowsShowTheLanguage() {
        QCOMPARE(QString::fromStdString(current_language()), shown());
        QStringList commands;
        for (const QAction* action : qt_window(Form1)->findChild<QMenuBar*>()->actions()) {
            commands << action->text();
        }
        QStringList dialog;
        dialog << qt_window(Form3)->windowTitle() << qt_window(Form3)->findChild<QLabel*>()->text();
        for (const QPushButton* button : qt_window(Form3)->findChildren<QPushButton*>()) {
            dialog << button->text();
        }
        if (shown() == "en") {
            QCOMPARE(qt_window(Form1)->windowTitle(), QStringLiteral("Zorvan's Cube"));
            QCOMPARE(commands, (QStringList{"Scramble", "Size (solved)", "Random turns", "Help"}));
            QCOMPARE(dialog, (QStringList{"Scramble", "Number of random turns:", "OK", "Cancel"}));
        } else {
            QCOMPARE(shown(), QStringLiteral("ru"));
            QCOMPARE(qt_window(Form1)->windowTitle(), QStringLiteral("Кубик Зорвана"));
            QCOMPARE(commands, (QStringList{"Запутать", "Размер (собрать)", "Случайные повороты",
                                            "Справка"}));
            QCOMPARE(dialog,
                     (QStringList{"Запутать", "Запутать числом поворотов :", "OK", "Cancel"}));
        }
    }
};

QTEST_MAIN(LanguageTest)
#include "language_qtest.moc"
