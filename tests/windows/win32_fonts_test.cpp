// The Windows front end's fonts and texts under Wine: a window and its controls show the text they
// are given in any script, in the font the window asks for (with the default character set, so
// that the system picks glyphs for any language), and in the system's own font before it asks.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "widgets/frontend.h"
#include "widgets/win32/native.h"

namespace {

struct Quiet : frontend::Listener {};

// Texts in Latin with accents, in Cyrillic and in Greek.
struct Sample {
    const char* script;
    const char* utf8;
    const wchar_t* utf16;
};
constexpr std::array samples{
    Sample{"Latin", "Élan Ñandú Øre", L"Élan Ñandú Øre"},
    Sample{"Cyrillic", "Съешь ещё булок", L"Съешь ещё булок"},
    Sample{"Greek", "Κύβος", L"Κύβος"},
};

// The kinds of control that show a text of their own.
constexpr std::array text_kinds{frontend::Kind::label, frontend::Kind::button,
                                frontend::Kind::memo};

std::wstring window_text(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The font the control draws with, as the system holds it.
LOGFONTW control_font(const frontend::Control* control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control->hwnd, WM_GETFONT, 0, 0));
    EXPECT_NE(handle, nullptr) << "the control has the system's font, not one the window made";
    if (handle != nullptr) {
        EXPECT_EQ(GetObjectW(handle, sizeof font, &font), static_cast<int>(sizeof font));
    }
    return font;
}

// The characters of text that the control's font, as the system chose it, has no glyph for.
int missing_glyphs(const frontend::Control* control, const std::wstring& text) {
    HDC dc = GetDC(control->hwnd);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control->hwnd, WM_GETFONT, 0, 0));
    const HGDIOBJ old = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(control->hwnd, dc);
    int missing = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] != L' ' && glyphs[k] == 0xffff) {
            ++missing;
        }
    }
    return missing;
}

class Fonts : public testing::Test {
protected:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "win32_fonts_test";
        static char* argv[] = {name, nullptr};
        frontend::start(argc, argv);
        window_ = frontend::create_window(&quiet_);
        frontend::set_client_size(window_, 400, 200);
        for (const frontend::Kind kind : text_kinds) {
            frontend::Control* control = frontend::create_control(window_, kind, &quiet_);
            frontend::set_bounds(control, 10, 10 + 40 * static_cast<int>(controls_.size()), 300,
                                 30);
            controls_.push_back(control);
        }
        frontend::show_window(window_);
        frontend::process_events(false);
    }
    void TearDown() override {
        for (frontend::Control* control : controls_) {
            frontend::destroy_control(control);
        }
        frontend::destroy_window(window_);
        frontend::stop();
    }

    Quiet quiet_;
    frontend::Window* window_ = nullptr;
    std::vector<frontend::Control*> controls_;
};

// Before the window asks for a font its controls take the system's default font for its windows
// and dialogs, in the system's character set choice, not a face the front end names itself.
TEST_F(Fonts, BeforeTheWindowAsksItsControlsUseTheSystemsFont) {
    LOGFONTW system{};
    ASSERT_EQ(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof system, &system),
              static_cast<int>(sizeof system));
    for (const frontend::Control* control : controls_) {
        const LOGFONTW font = control_font(control);
        EXPECT_STREQ(font.lfFaceName, system.lfFaceName);
        // Wine's screen has 96 dots per inch, where the window's units are pixels.
        EXPECT_EQ(std::abs(font.lfHeight), std::abs(system.lfHeight));
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    }
}

// The caption and every control's text come back from the system as they were given, in each
// script, and the control draws them in the window's face and height with the default character
// set, which has a glyph for every letter.
TEST_F(Fonts, TextsInEveryScriptShowInTheWindowsFont) {
    constexpr int pixels = 15;
    const std::string face = "Tahoma";
    frontend::set_window_font(window_, face, pixels);
    frontend::process_events(false);
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.script);
        frontend::set_caption(window_, sample.utf8);
        EXPECT_EQ(window_text(window_->hwnd), sample.utf16);
        for (frontend::Control* control : controls_) {
            frontend::set_text(control, sample.utf8);
            frontend::process_events(false);
            EXPECT_EQ(window_text(control->hwnd), sample.utf16);
            EXPECT_EQ(frontend::text(control), sample.utf8);
            const LOGFONTW font = control_font(control);
            EXPECT_STREQ(font.lfFaceName, L"Tahoma");
            EXPECT_EQ(font.lfHeight, -pixels);
            EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
            EXPECT_EQ(missing_glyphs(control, sample.utf16), 0);
        }
    }
    // The glyph check finds a character that no text face draws (one of private use).
    EXPECT_EQ(missing_glyphs(controls_.front(), L"\uE000"), 1);
}

// A control with a height of its own keeps the window's face and the default character set.
TEST_F(Fonts, AControlsOwnHeightKeepsTheWindowsFace) {
    frontend::set_window_font(window_, "Tahoma", 11);
    frontend::Control* label = controls_.front();
    frontend::set_font_height(label, 20);
    frontend::set_text(label, samples[2].utf8);
    frontend::process_events(false);
    const LOGFONTW font = control_font(label);
    EXPECT_STREQ(font.lfFaceName, L"Tahoma");
    EXPECT_EQ(font.lfHeight, -20);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(missing_glyphs(label, samples[2].utf16), 0);
}

} // namespace
