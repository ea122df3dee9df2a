// The cells' symbols in the game on the headless front end: asked for by the start option, switched
// by Space, and named in the picture's description.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/start_options.h"
#include "app/startup.h"
#include "app/unit1.h"
#include "interact/cursor_keys.h"
#include "model/cube.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "raster/picture_view.h"
#include "view/cursor_frame.h"
#include "view/draw.h"
#include "view/layout.h"
#include "view/symbols.h"
#include "widgets/application.h"
#include "widgets/headless/headless.h"

namespace {

using frontend::Key;

struct options_case {
    std::vector<const char*> arguments; // after the program's name
    bool help;
    bool symbols;
    std::string unknown;
};

void PrintTo(const options_case& c, std::ostream* out) {
    *out << "zorvan_cube";
    for (const char* a : c.arguments)
        *out << " '" << a << "'";
}

class StartOptions : public testing::TestWithParam<options_case> {};

TEST_P(StartOptions, AreReadFromWhatTheToolkitLeft) {
    std::vector<const char*> argv{"zorvan_cube"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const start_options read = read_start_options(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(read.help, GetParam().help);
    EXPECT_EQ(read.symbols, GetParam().symbols);
    EXPECT_EQ(read.unknown, GetParam().unknown);
}

INSTANTIATE_TEST_SUITE_P(Table, StartOptions,
                         testing::Values(options_case{{}, false, false, ""},
                                         options_case{{"--symbols"}, false, true, ""},
                                         options_case{{"--help"}, true, false, ""},
                                         options_case{{"--symbols", "--help"}, true, true, ""},
                                         options_case{{"--symbol"}, false, false, "--symbol"},
                                         options_case{{"-symbols"}, false, false, "-symbols"},
                                         options_case{{"symbols"}, false, false, "symbols"},
                                         options_case{
                                             {"--SYMBOLS", "--x"}, false, false, "--SYMBOLS"},
                                         options_case{{"--symbols", ""}, false, true, ""}));

TEST(StartOptionsText, TheRefusalIsOneLineNamingHelp) {
    const std::string line = unknown_option_text("--colours");
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("--colours"), std::string::npos);
    EXPECT_NE(line.find("--help"), std::string::npos);
    EXPECT_NE(std::string(help_text).find("--symbols"), std::string::npos);
}

// The game started as run_game starts it, with these arguments after the program's name.
class SymbolsInTheGame : public testing::Test {
protected:
    void Start(std::vector<const char*> arguments) {
        headless::reset();
        phase = 0;
        lastaxis = 0;
        symbols_shown = false;
        app_ = std::make_unique<TApplication>();
        arguments.insert(arguments.begin(), "zorvan_cube");
        ended_ = take_start_options(static_cast<int>(arguments.size()), arguments.data());
        if (!ended_) {
            create_windows();
            Form1->Show();
        }
    }
    void TearDown() override {
        app_.reset();
        headless::reset();
        symbols_shown = false;
    }

    // Whether the window's picture is the game's drawing of its cube, with or without the symbols.
    static bool Shows(bool symbols) {
        const TBitmap* shown = Form1->im->Picture()->Bitmap();
        TPictureView native(shown->Width(), shown->Height());
        const bool asked = symbols_shown;
        symbols_shown = symbols;
        draw_cube(native, thecube);
        symbols_shown = asked;
        const TBitmap* drawn = native.Picture()->Bitmap();
        const std::size_t count = static_cast<std::size_t>(shown->Width()) * shown->Height();
        return std::equal(shown->Pixels(), shown->Pixels() + count, drawn->Pixels());
    }
    static bool Space(TShiftState shift = 0) {
        return headless::key_down(Form1->Native(), Key::space, shift);
    }
    static std::string Description() { return Form1->im->Native()->accessible_description; }

    std::unique_ptr<TApplication> app_;
    std::optional<int> ended_;
};

TEST_F(SymbolsInTheGame, OffWithoutTheOptionAndSpaceSwitchesThem) {
    Start({});
    ASSERT_FALSE(ended_);
    EXPECT_FALSE(symbols_shown);
    EXPECT_TRUE(Shows(false));
    EXPECT_FALSE(Shows(true));
    ASSERT_TRUE(Space());
    EXPECT_TRUE(symbols_shown);
    EXPECT_TRUE(Shows(true));
    EXPECT_EQ(Description().rfind("Значки на клетках показаны. ", 0), 0u) << Description();
    ASSERT_TRUE(Space());
    EXPECT_FALSE(symbols_shown);
    EXPECT_TRUE(Shows(false));
    EXPECT_EQ(Description().rfind("Значки на клетках скрыты. ", 0), 0u) << Description();
    // The cursor stays put away: Space is no cursor key.
    EXPECT_FALSE(cursor_shown);
}

TEST_F(SymbolsInTheGame, TheOptionShowsThemInTheFirstPicture) {
    Start({"--symbols"});
    ASSERT_FALSE(ended_);
    EXPECT_TRUE(Shows(true));
    ASSERT_TRUE(Space());
    EXPECT_TRUE(Shows(false));
}

TEST_F(SymbolsInTheGame, SpaceWithCtrlOrAltIsLeftToTheSystem) {
    Start({});
    ASSERT_TRUE(Space(ssCtrl));
    ASSERT_TRUE(Space(ssAlt));
    EXPECT_FALSE(symbols_shown);
    EXPECT_TRUE(Shows(false));
    ASSERT_TRUE(Space(ssShift));
    EXPECT_TRUE(symbols_shown);
}

TEST_F(SymbolsInTheGame, TheKeysInTheDescriptionNameSpace) {
    Start({});
    EXPECT_NE(Description().find("Пробел показывает и прячет значки на клетках."),
              std::string::npos)
        << Description();
}

TEST_F(SymbolsInTheGame, AnUnknownArgumentIsRefusedInOneLineBeforeAnyWindow) {
    testing::internal::CaptureStderr();
    Start({"--symbols", "--colours"});
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended_);
    EXPECT_EQ(*ended_, 2);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(said, unknown_option_text("--colours") + "\n");
}

} // namespace
