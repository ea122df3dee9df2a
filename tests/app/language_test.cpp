// The game in the language the system asks for: the choice of language, and every control's text
// in each language on the headless front end.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/progress_window.h"
#include "app/startup.h"
#include "app/translate.h"
#include "app/unit1.h"
#include "app/unit2.h"
#include "app/unit3.h"
#include "app/unit4.h"
#include "po_file.h"
#include "widgets/application.h"
#include "widgets/error_box.h"
#include "widgets/headless/headless.h"
#include "widgets/posix_languages.h"

namespace {

TEST(Language, CatalogsAreCompiledIn) {
    EXPECT_EQ(catalog_languages(), (std::vector<std::string>{"de", "en", "uk"}));
}

struct ChoiceCase {
    std::vector<std::string> preferred;
    const char* chosen;
};

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FirstWithACatalogWins) {
    EXPECT_EQ(choose_language(GetParam().preferred), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, LanguageChoice,
    testing::Values(ChoiceCase{{}, "ru"}, ChoiceCase{{"C"}, "ru"}, ChoiceCase{{"POSIX"}, "ru"},
                    ChoiceCase{{"C.UTF-8"}, "ru"}, ChoiceCase{{"en_US.UTF-8"}, "en"},
                    ChoiceCase{{"de_AT.UTF-8@euro"}, "de"}, ChoiceCase{{"en-GB"}, "en"},
                    ChoiceCase{{"EN-us"}, "en"}, ChoiceCase{{"uk"}, "uk"},
                    // Languages without a catalog are passed over; none left gives Russian.
                    ChoiceCase{{"fr_FR.UTF-8", "uk_UA.UTF-8"}, "uk"},
                    ChoiceCase{{"fr", "pt-BR"}, "ru"},
                    // Russian asked for first is Russian, whatever follows.
                    ChoiceCase{{"ru_RU.UTF-8", "en"}, "ru"}, ChoiceCase{{"ru-RU", "de-DE"}, "ru"},
                    // The C locale ends the list as gettext ends it.
                    ChoiceCase{{"C", "en"}, "ru"}));

// The environment of one case, and the locale the program sets from it as it starts, put back
// afterwards.
class Environment {
public:
    explicit Environment(
        const std::vector<std::pair<const char*, std::optional<std::string>>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            kept_.emplace_back(name,
                               old != nullptr ? std::optional<std::string>(old) : std::nullopt);
            set(name, value);
        }
        std::setlocale(LC_ALL, "");
    }
    ~Environment() {
        for (const auto& [name, value] : kept_) {
            set(name, value);
        }
        std::setlocale(LC_ALL, "C");
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

struct PosixCase {
    std::optional<std::string> language, lc_all, lc_messages, lang;
    std::vector<std::string> listed;
    const char* chosen;
};

void PrintTo(const PosixCase& c, std::ostream* os) {
    const std::pair<const char*, const std::optional<std::string>*> variables[] = {
        {"LANGUAGE", &c.language},
        {"LC_ALL", &c.lc_all},
        {"LC_MESSAGES", &c.lc_messages},
        {"LANG", &c.lang}};
    const char* space = "";
    for (const auto& [name, value] : variables) {
        if (value->has_value()) {
            *os << space << name << '=' << **value;
            space = " ";
        }
    }
    if (*space == '\0') {
        *os << "nothing set";
    }
}

class PosixLanguages : public testing::TestWithParam<PosixCase> {};

TEST_P(PosixLanguages, FollowGettextsOrder) {
    const PosixCase& c = GetParam();
    const Environment set({{"LANGUAGE", c.language},
                           {"LC_ALL", c.lc_all},
                           {"LC_MESSAGES", c.lc_messages},
                           {"LANG", c.lang}});
    EXPECT_EQ(posix_preferred_languages(), c.listed);
    EXPECT_EQ(choose_language(posix_preferred_languages()), c.chosen);
}

const std::nullopt_t unset = std::nullopt;

// The locales that every glibc has (C, POSIX, C.UTF-8) and one that none has (xx_XX.UTF-8), so
// that no case depends on the locales a machine has made.
INSTANTIATE_TEST_SUITE_P(
    Environments, PosixLanguages,
    testing::Values(
        PosixCase{unset, unset, unset, unset, {}, "ru"},
        PosixCase{unset, unset, unset, "C", {"C"}, "ru"},
        PosixCase{unset, unset, unset, "POSIX", {"POSIX"}, "ru"},
        PosixCase{"en", unset, unset, "C.UTF-8", {"en", "C.UTF-8"}, "en"},
        PosixCase{"fr:de:en", unset, unset, "C.UTF-8", {"fr", "de", "en", "C.UTF-8"}, "de"},
        // In the C locale LANGUAGE is passed over, as gettext passes it over: when nothing sets
        // the locale, when it is set to C or POSIX, and when the one it names does not exist.
        PosixCase{"en", unset, unset, unset, {}, "ru"},
        PosixCase{"en", unset, unset, "C", {"C"}, "ru"},
        PosixCase{"de:en", "POSIX", unset, "C.UTF-8", {"POSIX"}, "ru"},
        PosixCase{"uk", unset, "C", "C.UTF-8", {"C"}, "ru"},
        PosixCase{"en", unset, unset, "xx_XX.UTF-8", {"xx_XX.UTF-8"}, "ru"},
        PosixCase{"", unset, unset, "uk_UA.UTF-8", {"uk_UA.UTF-8"}, "uk"},
        PosixCase{unset, "de_DE.UTF-8", "en_US.UTF-8", "uk_UA.UTF-8", {"de_DE.UTF-8"}, "de"},
        PosixCase{unset, "", "en_US.UTF-8", "uk_UA.UTF-8", {"en_US.UTF-8"}, "en"},
        PosixCase{unset, unset, unset, "fr_FR.UTF-8", {"fr_FR.UTF-8"}, "ru"}));

// Every control's text of every window, as a player reads them.
struct WindowTexts {
    std::vector<std::string> main;     // caption, then the four commands
    std::vector<std::string> size;     // caption, label, OK, Cancel, the three modes
    std::vector<std::string> scramble; // caption, label, OK, Cancel
    std::vector<std::string> help;     // caption, then the lines
    std::vector<std::string> progress; // caption, the line at the largest count, Cancel
    std::vector<std::string> errors;   // the model's two errors as the error box shows them
};

// The game's own Russian texts, as the player reads them.
const WindowTexts russian{
    {"Кубик Зорвана", "Запутать", "Размер (собрать)", "Случайные повороты", "Справка"},
    {"Собрать", "Новый размер:", "OK", "Cancel", "Двигать только ленту", "Стандартный",
     "Двигать только ленту но только на 1 квадратик"},
    {"Запутать", "Запутать числом поворотов :", "OK", "Cancel"},
    {"Справка", "Для поворота одного слоя кубика надо взять мышью любой ",
     "квадратик этого слоя и перетащить на другой квадратик того же ", "слоя, но на этой же грани.",
     "Для поворота кубика другой стороной надо перетащить квадратик ", "на другую грань мышкой."},
    {"Запутать", "Сделано поворотов: 2 147 483 647 из 2 147 483 647", "Cancel"},
    {"Неверная размерность", "Неверный номер слоя"},
};

struct LanguageCase {
    std::vector<std::string> preferred;
    const char* language;
    const char* largest_count; // 2147483647 with its digits grouped as the language groups them
};

// The texts a language's translators wrote in po/LL.po for the Russian ones: each window's text
// is a message, the help's lines one message a line apart, and the progress line's message takes
// the grouped count for both of its %s.
WindowTexts translated(const std::string& language, const std::string& largest_count) {
    const std::map<std::string, std::string> catalog =
        language == "ru" ? std::map<std::string, std::string>{}
                         : po_file::translations(std::string(PO_FOLDER) + "/" + language + ".po");
    const auto text = [&](const std::string& russian_text) {
        if (language == "ru") {
            return russian_text;
        }
        const auto found = catalog.find(russian_text);
        EXPECT_NE(found, catalog.end()) << "po/" << language << ".po has no " << russian_text;
        return found == catalog.end() ? std::string() : found->second;
    };
    const auto texts = [&](const std::vector<std::string>& russian_texts) {
        std::vector<std::string> out;
        for (const std::string& t : russian_texts) {
            out.push_back(text(t));
        }
        return out;
    };
    WindowTexts t{texts(russian.main),  texts(russian.size), texts(russian.scramble), {}, {},
                  texts(russian.errors)};

    t.help.push_back(text(russian.help[0]));
    std::string russian_lines;
    for (std::size_t k = 1; k < russian.help.size(); ++k) {
        russian_lines += (k > 1 ? "\n" : "") + russian.help[k];
    }
    std::stringstream lines(text(russian_lines));
    for (std::string line; std::getline(lines, line);) {
        t.help.push_back(line);
    }

    std::string progress = text("Сделано поворотов: %s из %s");
    for (std::size_t at = progress.find("%s"); at != std::string::npos;
         at = progress.find("%s", at + largest_count.size())) {
        progress.replace(at, 2, largest_count);
    }
    t.progress = {text(russian.progress[0]), progress, text(russian.progress[2])};
    return t;
}

class LanguageWindows : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        headless::reset();
        headless::set_preferred_languages(GetParam().preferred);
        app_ = std::make_unique<TApplication>();
        create_windows();
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->CreateForm(ProgressWindow);
        ProgressWindow->ShowProgress(2147483647, 2147483647);
    }
    void TearDown() override {
        app_.reset();
        headless::reset();
    }

    std::unique_ptr<TApplication> app_;
};

// Every control shows the text the language's catalog gives for its Russian one, and numbers are
// grouped as the language groups them.
TEST_P(LanguageWindows, EveryControlShowsItsText) {
    const WindowTexts expected = translated(GetParam().language, GetParam().largest_count);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(current_language(), GetParam().language);
    EXPECT_EQ(headless::language(), GetParam().language);

    std::vector<std::string> main{Form1->Native()->caption};
    for (const frontend::Command* command : Form1->Native()->menu->commands) {
        main.push_back(command->text);
    }
    EXPECT_EQ(main, expected.main);

    std::vector<std::string> size{Form2->Native()->caption, Form2->Label1->Native()->text,
                                  Form2->BitBtn1->Native()->text, Form2->BitBtn2->Native()->text};
    for (const std::string& item : Form2->stcb->Native()->items) {
        size.push_back(item);
    }
    EXPECT_EQ(size, expected.size);

    EXPECT_EQ(
        (std::vector<std::string>{Form3->Native()->caption, Form3->Label1->Native()->text,
                                  Form3->BitBtn1->Native()->text, Form3->BitBtn2->Native()->text}),
        expected.scramble);

    std::vector<std::string> help{Form4->Native()->caption};
    for (const std::string& line : Form4->Memo1->Lines()) {
        help.push_back(line);
    }
    EXPECT_EQ(help, expected.help);

    EXPECT_EQ((std::vector<std::string>{ProgressWindow->Native()->caption,
                                        ProgressWindow->DoneLabel->Native()->text,
                                        ProgressWindow->CancelButton->Native()->text}),
              expected.progress);

    show_error("Неверная размерность");
    show_error("Неверный номер слоя");
    EXPECT_EQ(headless::error_boxes(), expected.errors);
}

// The windows keep the design's sizes in every language: each text fits as designed.
TEST_P(LanguageWindows, WindowsKeepTheirSizes) {
    EXPECT_EQ((std::vector<int>{Form1->ClientWidth(), Form1->ClientHeight()}),
              (std::vector<int>{490, 301}));
    EXPECT_EQ((std::vector<int>{Form2->ClientWidth(), Form2->ClientHeight()}),
              (std::vector<int>{275, 108}));
    EXPECT_EQ((std::vector<int>{Form3->ClientWidth(), Form3->ClientHeight()}),
              (std::vector<int>{277, 81}));
    EXPECT_EQ((std::vector<int>{Form4->ClientWidth(), Form4->ClientHeight()}),
              (std::vector<int>{362, 236}));
    EXPECT_EQ((std::vector<int>{ProgressWindow->ClientWidth(), ProgressWindow->ClientHeight()}),
              (std::vector<int>{361, 81}));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageWindows,
    testing::Values(LanguageCase{{}, "ru", "2 147 483 647"},
                    LanguageCase{{"C"}, "ru", "2 147 483 647"},
                    LanguageCase{{"fr_FR.UTF-8"}, "ru", "2 147 483 647"},
                    LanguageCase{{"en_US.UTF-8"}, "en", "2,147,483,647"},
                    LanguageCase{{"de-DE", "en"}, "de", "2.147.483.647"},
                    // Ukrainian groups digits with no-break spaces.
                    LanguageCase{{"uk_UA.UTF-8"}, "uk", "2\u00a0147\u00a0483\u00a0647"}),
    [](const testing::TestParamInfo<LanguageCase>& info) {
        return std::string(info.param.language) + std::to_string(info.index);
    });

// A measure of text that leaves neither the Russian nor the German texts of the scramble dialog
// room: 10 units a letter, and a button's margins of 20.
int wide_letters(const frontend::Control* control, const std::string& text) {
    const auto letters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<int>(letters) * 10 + (control->kind == frontend::Kind::button ? 20 : 0);
}

struct Bounds {
    int left, top, width, height;
    bool operator==(const Bounds&) const = default;
};

Bounds bounds(const TControl* control) {
    return {control->Left(), control->Top(), control->Width(), control->Height()};
}

class GrownTexts : public testing::Test {
protected:
    void Start(std::vector<std::string> preferred) {
        headless::reset();
        headless::set_preferred_languages(std::move(preferred));
        headless::set_text_width(wide_letters);
        app_ = std::make_unique<TApplication>();
        create_windows();
        Application->CreateForm(Form3);
    }
    void TearDown() override {
        app_.reset();
        headless::reset();
    }

    std::unique_ptr<TApplication> app_;
};

// Russian keeps the design's sizes whatever the measure says.
TEST_F(GrownTexts, RussianKeepsTheDesign) {
    Start({"ru"});
    EXPECT_EQ(bounds(Form3->Label1), (Bounds{8, 16, 193, 16}));
    EXPECT_EQ(bounds(Form3->se), (Bounds{208, 16, 57, 22}));
    EXPECT_EQ(bounds(Form3->BitBtn1), (Bounds{8, 48, 75, 25}));
    EXPECT_EQ(bounds(Form3->BitBtn2), (Bounds{88, 48, 75, 25}));
    EXPECT_EQ(Form3->ClientWidth(), 277);
}

// "Anzahl der Drehungen:" takes 210 of the label's 193: it grows by 17, the field beside it moves
// along by as much, and the window widens by as much, its right margin kept. "Abbrechen" takes 110
// of its button's 75; "OK" fits.
TEST_F(GrownTexts, AnotherLanguageGrowsJustEnough) {
    Start({"de"});
    EXPECT_EQ(bounds(Form3->Label1), (Bounds{8, 16, 210, 16}));
    EXPECT_EQ(bounds(Form3->se), (Bounds{225, 16, 57, 22}));
    EXPECT_EQ(bounds(Form3->BitBtn1), (Bounds{8, 48, 75, 25}));
    EXPECT_EQ(bounds(Form3->BitBtn2), (Bounds{88, 48, 110, 25}));
    EXPECT_EQ(Form3->ClientWidth(), 277 + 17);
    EXPECT_EQ(Form3->ClientHeight(), 81);
}

} // namespace
