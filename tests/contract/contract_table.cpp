// The behaviours every front end promises the widgets, one row each, run on every front end by its
// own driver with the player's input. A row that a front end cannot do as written says what the
// front end does instead, in the row itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contract/driver.h"
#include "widgets/bitbtn.h"
#include "widgets/cspinedit.h"
#include "widgets/form.h"
#include "widgets/frontend.h"
#include "widgets/label.h"
#include "widgets/widget_forms.h"

namespace {

using namespace std::chrono_literals;
using contract::driver;
using contract::Rect;
using contract::Size;
using contract::Stroke;
using frontend::Key;
using frontend::Kind;

std::string key_name(Key key) {
    switch (key) {
    case Key::enter:
        return "enter";
    case Key::escape:
        return "escape";
    case Key::up:
        return "up";
    case Key::down:
        return "down";
    case Key::left:
        return "left";
    case Key::right:
        return "right";
    case Key::space:
        return "space";
    }
    return "?";
}

std::string button_name(TMouseButton button) {
    return button == mbLeft ? "left" : button == mbRight ? "right" : "other";
}

// Every event a front end object reports, in words, in the order it came.
struct Events final : frontend::Listener {
    std::vector<std::string> seen;

    void Command() override { seen.push_back("command"); }
    void Click() override { seen.push_back("click"); }
    void KeyPressed(Key key, frontend::Control* focus) override {
        seen.push_back("key " + key_name(key) + (focus == nullptr ? "" : " on a control"));
    }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
        seen.push_back("down " + button_name(button) + " " + std::to_string(shift) + " at " +
                       std::to_string(x) + "," + std::to_string(y));
    }
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
        seen.push_back("up " + button_name(button) + " " + std::to_string(shift & ssShift) +
                       " at " + std::to_string(x) + "," + std::to_string(y));
    }
    void Resized() override { seen.push_back("resized"); }
    void CloseRequested() override { seen.push_back("close"); }
    void Tick() override { seen.push_back("tick"); }
    void ScaleChanged() override { seen.push_back("scale"); }
    void FocusLost() override { seen.push_back("focus lost"); }
    void KeyDown(Key key, TShiftState shift) override {
        seen.push_back("arrow " + key_name(key) + " " + std::to_string(shift));
    }

    long count(const std::string& what) const { return std::count(seen.begin(), seen.end(), what); }
    bool saw(const std::string& what) const { return count(what) > 0; }
};

// Waits for an event; false after the timeout.
bool wait_for(const Events& events, const std::string& what, long times = 1) {
    return driver().wait_until([&] { return events.count(what) >= times; });
}

// A window of the front end with its listener.
struct Window {
    Events events;
    frontend::Window* native;

    explicit Window(int width = 320, int height = 200) : native(frontend::create_window(&events)) {
        frontend::set_caption(native, "Window");
        frontend::set_client_size(native, width, height);
    }
    ~Window() { frontend::destroy_window(native); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void show() {
        frontend::show_window(native);
        ASSERT_TRUE(driver().wait_until([&] { return driver().shown(native); }));
    }
};

// A control of the front end with its listener; it goes before its window.
struct Control {
    Events events;
    frontend::Control* native;

    Control(Window& window, Kind kind, Rect bounds)
        : native(frontend::create_control(window.native, kind, &events)) {
        frontend::set_bounds(native, bounds.left, bounds.top, bounds.width, bounds.height);
    }
    ~Control() { frontend::destroy_control(native); }
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
};

// A menu bar with one command.
struct Menu {
    Events events;
    frontend::MenuBar* bar;
    frontend::Command* command;

    Menu(Window& window, const std::string& text)
        : bar(frontend::create_menu_bar(window.native)),
          command(frontend::add_command(bar, &events)) {
        frontend::set_command_text(command, text);
    }
    ~Menu() {
        frontend::destroy_command(command);
        frontend::destroy_menu_bar(bar);
    }
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
};

// Windows.

TEST(Windows, TheCaptionShowsTheTextGivenInAnyScript) {
    Window window;
    window.show();
    for (const std::string caption :
         {"Window", "Élan, Ñandú, Øre", "Съешь же ещё этих булок", "Κύβος"}) {
        frontend::set_caption(window.native, caption);
        EXPECT_TRUE(driver().wait_until([&] { return driver().caption(window.native) == caption; }))
            << "shown: " << driver().caption(window.native) << ", given: " << caption;
    }
}

TEST(Windows, TheClientAreaHasTheSizeAskedForWithAndWithoutAMenuBar) {
    Window plain(277, 81);
    plain.show();
    EXPECT_EQ(driver().client_size(plain.native), (Size{277, 81}));

    Window menued(490, 301);
    const Menu menu(menued, "Command");
    menued.show();
    EXPECT_EQ(driver().client_size(menued.native), (Size{490, 301}));
    frontend::set_client_size(menued.native, 400, 250);
    EXPECT_TRUE(driver().wait_until([&] {
        return driver().client_size(menued.native) == Size{400, 250};
    }));
    EXPECT_EQ(frontend::client_width(menued.native), 400);
    EXPECT_EQ(frontend::client_height(menued.native), 250);
}

TEST(Windows, AFixedSizeWindowKeepsItsSizeAndAnotherTakesThePlayersSize) {
    Window fixed(277, 81);
    frontend::set_fixed_size(fixed.native, true);
    fixed.show();
    EXPECT_FALSE(driver().resizable(fixed.native));
    EXPECT_EQ(driver().client_size(fixed.native), (Size{277, 81}));

    // The main window: in a browser, the page's window, which the viewport sizes. The new size
    // is of the designed shape, which a browser's page keeps for its client area.
    Window sizeable(320, 200);
    frontend::set_main_window(sizeable.native);
    sizeable.show();
    EXPECT_TRUE(driver().resizable(sizeable.native));
    driver().resize(sizeable.native, 480, 300);
    EXPECT_TRUE(wait_for(sizeable.events, "resized"));
    EXPECT_TRUE(driver().wait_until([&] {
        return driver().client_size(sizeable.native) == Size{480, 300};
    }));
    EXPECT_EQ(frontend::client_width(sizeable.native), 480);
    EXPECT_EQ(frontend::client_height(sizeable.native), 300);
}

// A desktop centres the window on the screen's work area; a browser page, which has no screen to
// speak of, centres it in the page's viewport.
TEST(Windows, ACentredWindowSitsInTheMiddle) {
    Window window(277, 81);
    frontend::set_fixed_size(window.native, true);
    frontend::set_screen_centre(window.native);
    window.show();
    const Size off = driver().off_centre(window.native);
    EXPECT_LE(std::abs(off.width), 1) << driver().name();
    EXPECT_LE(std::abs(off.height), 16) << "the frame's caption may sit above";
}

TEST(Windows, ShowingAndHidingAreSeen) {
    Window window;
    EXPECT_FALSE(frontend::window_visible(window.native));
    window.show();
    EXPECT_TRUE(frontend::window_visible(window.native));
    frontend::hide_window(window.native);
    EXPECT_TRUE(driver().wait_until([&] { return !driver().shown(window.native); }));
    EXPECT_FALSE(frontend::window_visible(window.native));
    window.show();
    EXPECT_TRUE(frontend::window_visible(window.native));
}

// The close box asks; the window stays until the program closes it.
TEST(Windows, TheCloseBoxAsksTheWindowsListener) {
    Window main;
    frontend::set_main_window(main.native);
    main.show();
    Window other(200, 100);
    frontend::set_window_owner(other.native, main.native);
    other.show();

    driver().close(other.native);
    EXPECT_TRUE(wait_for(other.events, "close"));
    if (driver().has_close_box(main.native)) {
        driver().close(main.native);
        EXPECT_TRUE(wait_for(main.events, "close"));
    } else {
        // A browser's page: only the browser closes it, and the page is not asked.
        EXPECT_FALSE(main.events.saw("close")) << driver().name();
    }
    EXPECT_TRUE(driver().shown(main.native));
    EXPECT_TRUE(driver().shown(other.native));
}

// Controls.

TEST(Controls, EveryKindSitsAtItsBoundsAndShowsItsText) {
    Window window(400, 300);
    frontend::set_window_font(window.native, "MS Sans Serif", 11);
    const Rect label_bounds{8, 16, 193, 16};
    const Rect button_bounds{8, 48, 75, 25};
    const Rect spin_bounds{208, 16, 57, 22};
    const Rect select_bounds{8, 90, 145, 21};
    const Rect memo_bounds{8, 120, 300, 80};
    const Rect picture_bounds{8, 210, 120, 80};
    Control label(window, Kind::label, label_bounds);
    Control button(window, Kind::button, button_bounds);
    Control spin(window, Kind::spin, spin_bounds);
    Control select(window, Kind::select, select_bounds);
    Control memo(window, Kind::memo, memo_bounds);
    Control picture(window, Kind::picture, picture_bounds);
    frontend::set_text(label.native, "Сделано: Κύβος");
    frontend::set_text(button.native, "Отмена");
    frontend::set_text(spin.native, "10000");
    frontend::set_text(memo.native, "Первая строка\nSecond line");
    window.show();

    EXPECT_EQ(driver().bounds(label.native), label_bounds);
    EXPECT_EQ(driver().bounds(button.native), button_bounds);
    EXPECT_EQ(driver().bounds(spin.native), spin_bounds);
    EXPECT_EQ(driver().bounds(select.native), select_bounds);
    EXPECT_EQ(driver().bounds(memo.native), memo_bounds);
    EXPECT_EQ(driver().bounds(picture.native), picture_bounds);
    for (const Control* control : {&label, &button, &spin, &memo}) {
        EXPECT_EQ(driver().shown_text(control->native), frontend::text(control->native));
    }
    EXPECT_EQ(frontend::text(label.native), "Сделано: Κύβος");
    EXPECT_EQ(frontend::text(button.native), "Отмена");
    EXPECT_EQ(frontend::text(spin.native), "10000");
    EXPECT_EQ(frontend::text(memo.native), "Первая строка\nSecond line");

    frontend::set_bounds(button.native, 100, 60, 83, 27);
    EXPECT_EQ(driver().bounds(button.native), (Rect{100, 60, 83, 27}));
}

TEST(Controls, TextTypedIntoAFieldIsItsText) {
    Window window(277, 81);
    Control spin(window, Kind::spin, {8, 16, 57, 22});
    frontend::set_text(spin.native, "1");
    window.show();
    driver().click(spin.native);
    ASSERT_TRUE(driver().wait_until([&] { return driver().has_focus(spin.native); }));
    frontend::set_text(spin.native, "");
    driver().type("2048");
    EXPECT_TRUE(driver().wait_until([&] { return frontend::text(spin.native) == "2048"; }))
        << frontend::text(spin.native);
    EXPECT_EQ(driver().shown_text(spin.native), "2048");
}

TEST(Controls, TheWindowsFontIsEveryControlsUntilAControlAsksForAHeight) {
    Window window(277, 81);
    Control label(window, Kind::label, {8, 16, 193, 16});
    Control button(window, Kind::button, {8, 48, 75, 25});
    frontend::set_window_font(window.native, "MS Sans Serif", 11);
    frontend::set_text(label.native, "Сделано");
    frontend::set_text(button.native, "OK");
    window.show();
    for (const Control* control : {&label, &button}) {
        const contract::Font font = driver().font(control->native);
        EXPECT_EQ(font.name, "MS Sans Serif");
        EXPECT_EQ(font.pixels, 11);
    }
    frontend::set_font_height(label.native, 16);
    EXPECT_EQ(driver().font(label.native).pixels, 16);
    EXPECT_EQ(driver().font(label.native).name, "MS Sans Serif");
    EXPECT_EQ(driver().font(button.native).pixels, 11);
}

TEST(Controls, AHiddenOrDisabledButtonTakesNoClick) {
    Window window(277, 81);
    Control hidden(window, Kind::button, {8, 8, 75, 25});
    Control disabled(window, Kind::button, {8, 40, 75, 25});
    Control marker(window, Kind::button, {100, 40, 75, 25});
    window.show();

    frontend::set_enabled(disabled.native, false);
    EXPECT_TRUE(driver().wait_until([&] { return !driver().enabled(disabled.native); }));
    driver().click(disabled.native);
    driver().click(marker.native);
    ASSERT_TRUE(wait_for(marker.events, "click"));
    EXPECT_FALSE(disabled.events.saw("click"));

    frontend::set_enabled(disabled.native, true);
    EXPECT_TRUE(driver().wait_until([&] { return driver().enabled(disabled.native); }));
    driver().click(disabled.native);
    EXPECT_TRUE(wait_for(disabled.events, "click"));

    // Where it was, a hidden button leaves the window's own area.
    driver().click(hidden.native);
    ASSERT_TRUE(wait_for(hidden.events, "click"));
    frontend::set_visible(hidden.native, false);
    EXPECT_TRUE(driver().wait_until([&] { return !driver().shown(hidden.native); }));
    driver().click(hidden.native);
    driver().click(marker.native);
    ASSERT_TRUE(wait_for(marker.events, "click", 2));
    EXPECT_EQ(hidden.events.count("click"), 1);
    frontend::set_visible(hidden.native, true);
    EXPECT_TRUE(driver().wait_until([&] { return driver().shown(hidden.native); }));
}

// Focus and the keys of a window.

bool focused(const TControl* control) {
    return driver().has_focus(control->Native()) &&
           frontend::focused_control(control->Owner()->Native()) == control->Native();
}

TEST(Focus, TheFirstInTheTabOrderHasItAndTabGoesRoundTheOrder) {
    Dialog dialog;
    dialog.Show();
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.ok); }));
    driver().key(Stroke::tab);
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.cancel); }));
    driver().key(Stroke::tab);
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.se); }));
    driver().key(Stroke::tab);
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.ok); }));
    driver().key(Stroke::tab, ssShift);
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.se); }));
    driver().key(Stroke::tab, ssShift);
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.cancel); }));

    // Shown again, the window keeps the focus where the player left it.
    frontend::hide_window(dialog.Native());
    ASSERT_TRUE(driver().wait_until([&] { return !driver().shown(dialog.Native()); }));
    dialog.Show();
    ASSERT_TRUE(driver().wait_until([&] { return driver().shown(dialog.Native()); }));
    EXPECT_TRUE(driver().wait_until([&] { return focused(dialog.cancel); }));
}

TEST(Focus, AFieldLeftIsToldAndLimitsItsValue) {
    Dialog dialog;
    dialog.se->MinValue = 1;
    dialog.se->MaxValue = 100;
    dialog.Show();
    driver().click(dialog.se->Native());
    ASSERT_TRUE(driver().wait_until([&] { return focused(dialog.se); }));
    dialog.se->SetText("");
    driver().type("500");
    ASSERT_TRUE(driver().wait_until([&] { return dialog.se->Text() == "500"; }));
    driver().key(Stroke::tab);
    EXPECT_TRUE(driver().wait_until([&] { return dialog.se->Text() == "100"; }))
        << dialog.se->Text();
    EXPECT_TRUE(focused(dialog.ok));
}

// How a modal dialog ends, and the result the way gives.
struct Ending {
    const char* way;
    int result;
};

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, EnterAndEscPressTheDefaultAndCancelButtons) {
    Dialog dialog;
    dialog.BeginModal();
    ASSERT_TRUE(driver().wait_until([&] { return focused(dialog.ok); }));
    const std::string way = GetParam().way;
    if (way == "enter") {
        driver().key(Stroke::enter);
    } else if (way == "enter in the field") {
        driver().click(dialog.se->Native());
        ASSERT_TRUE(driver().wait_until([&] { return focused(dialog.se); }));
        driver().key(Stroke::enter);
    } else if (way == "enter on cancel") {
        driver().key(Stroke::tab);
        ASSERT_TRUE(driver().wait_until([&] { return focused(dialog.cancel); }));
        driver().key(Stroke::enter);
    } else if (way == "escape") {
        driver().key(Stroke::escape);
    } else if (way == "escape in the field") {
        driver().click(dialog.se->Native());
        ASSERT_TRUE(driver().wait_until([&] { return focused(dialog.se); }));
        driver().key(Stroke::escape);
    } else if (way == "click on ok") {
        driver().click(dialog.ok->Native());
    } else if (way == "click on cancel") {
        driver().click(dialog.cancel->Native());
    } else if (way == "close box") {
        driver().close(dialog.Native());
    }
    EXPECT_TRUE(driver().wait_until([&] { return dialog.ModalResult() != mrNone; }));
    EXPECT_EQ(dialog.ModalResult(), GetParam().result) << way;
    // The result alone leaves the window up: the caller ends the modal state.
    EXPECT_TRUE(driver().shown(dialog.Native()));
    dialog.EndModal();
    EXPECT_TRUE(driver().wait_until([&] { return !driver().shown(dialog.Native()); }));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Endings,
    testing::Values(Ending{"enter", mrOk}, Ending{"enter in the field", mrOk},
                    Ending{"enter on cancel", mrCancel}, Ending{"escape", mrCancel},
                    Ending{"escape in the field", mrCancel}, Ending{"click on ok", mrOk},
                    Ending{"click on cancel", mrCancel}, Ending{"close box", mrCancel}),
    [](const testing::TestParamInfo<Ending>& info) {
        std::string name = info.param.way;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Keys, EscInAFormWithoutACancelButtonDoesNothing) {
    TForm form;
    TBitBtn* button = new TBitBtn(&form);
    button->SetBounds(8, 48, 75, 25);
    TCSpinEdit* field = new TCSpinEdit(&form);
    field->SetBounds(208, 16, 57, 22);
    form.SetClientSize(277, 81);
    form.SetTabOrder({button, field});
    form.BeginModal();
    ASSERT_TRUE(driver().wait_until([&] { return focused(button); }));
    driver().key(Stroke::escape);
    // Keys come in order: once Tab has moved the focus, Esc has been handled.
    driver().key(Stroke::tab);
    ASSERT_TRUE(driver().wait_until([&] { return focused(field); }));
    EXPECT_EQ(form.ModalResult(), mrNone);
    EXPECT_TRUE(driver().shown(form.Native()));
    driver().close(form.Native());
    EXPECT_TRUE(driver().wait_until([&] { return form.ModalResult() == mrCancel; }));
    form.EndModal();
}

TEST(Keys, EscInAWindowWithoutACancelButtonIsOnlyReported) {
    Window window(277, 81);
    Control button(window, Kind::button, {8, 48, 75, 25});
    frontend::set_default_button(button.native);
    window.show();
    frontend::focus(button.native);
    ASSERT_TRUE(driver().wait_until([&] { return driver().has_focus(button.native); }));
    driver().key(Stroke::escape);
    EXPECT_TRUE(wait_for(window.events, "key escape on a control"));
    driver().key(Stroke::enter);
    EXPECT_TRUE(wait_for(window.events, "key enter on a control"));
    EXPECT_FALSE(button.events.saw("click"));
    EXPECT_TRUE(driver().shown(window.native));
}

TEST(Keys, UpAndDownInAFieldStepItsValue) {
    Dialog dialog;
    dialog.se->MinValue = 1;
    dialog.se->MaxValue = 10;
    dialog.se->SetValue(5);
    dialog.Show();
    driver().click(dialog.se->Native());
    ASSERT_TRUE(driver().wait_until([&] { return focused(dialog.se); }));
    driver().key(Stroke::up);
    EXPECT_TRUE(driver().wait_until([&] { return dialog.se->Text() == "6"; })) << dialog.se->Text();
    driver().key(Stroke::down);
    driver().key(Stroke::down);
    EXPECT_TRUE(driver().wait_until([&] { return dialog.se->Text() == "4"; })) << dialog.se->Text();
    EXPECT_EQ(driver().shown_text(dialog.se->Native()), "4");
}

// Lists.

TEST(Lists, TheItemsAndTheSelectionAreShown) {
    Window window(277, 81);
    Control list(window, Kind::select, {8, 16, 145, 21});
    for (const char* item : {"Обычный", "Быстрый", "Κύβος"}) {
        frontend::add_item(list.native, item);
    }
    window.show();
    EXPECT_EQ(driver().items(list.native),
              (std::vector<std::string>{"Обычный", "Быстрый", "Κύβος"}));
    EXPECT_EQ(frontend::item_index(list.native), -1);
    EXPECT_EQ(driver().selected(list.native), -1);
    frontend::set_item_index(list.native, 1);
    EXPECT_EQ(driver().selected(list.native), 1);
    EXPECT_EQ(frontend::item_index(list.native), 1);
    frontend::set_item_index(list.native, 2);
    EXPECT_EQ(driver().selected(list.native), 2);
    frontend::set_item_index(list.native, -1);
    EXPECT_EQ(driver().selected(list.native), -1);
    EXPECT_EQ(frontend::item_index(list.native), -1);
}

// Modality.

TEST(Modality, InputOutsideTheModalWindowIsRefusedUntilItEnds) {
    Window main(320, 200);
    const Menu menu(main, "Command");
    Control outside(main, Kind::button, {8, 8, 75, 25});
    main.show();
    Window modal(200, 80);
    frontend::set_window_owner(modal.native, main.native);
    Control inside(modal, Kind::button, {8, 8, 75, 25});
    frontend::begin_modal(modal.native);
    ASSERT_TRUE(driver().wait_until([&] { return driver().shown(modal.native); }));

    driver().click(outside.native);
    driver().choose(menu.command);
    driver().close(main.native);
    driver().click(inside.native);
    ASSERT_TRUE(wait_for(inside.events, "click"));
    EXPECT_TRUE(outside.events.seen.empty());
    EXPECT_TRUE(menu.events.seen.empty());
    EXPECT_FALSE(main.events.saw("close"));

    frontend::end_modal(modal.native);
    EXPECT_TRUE(driver().wait_until([&] { return !driver().shown(modal.native); }));
    driver().click(outside.native);
    EXPECT_TRUE(wait_for(outside.events, "click"));
    driver().choose(menu.command);
    EXPECT_TRUE(wait_for(menu.events, "command"));
}

// Menus.

TEST(Menus, TwoQuickChoicesOfOneCommandAreTwoCommands) {
    Window window(320, 200);
    const Menu menu(window, "Случайные повороты");
    window.show();
    driver().choose(menu.command);
    driver().choose(menu.command);
    EXPECT_TRUE(wait_for(menu.events, "command", 2)) << menu.events.count("command");
    driver().choose(menu.command);
    EXPECT_TRUE(wait_for(menu.events, "command", 3));
}

// Timers.

TEST(Timers, TheFirstTickComesOneIntervalAfterTheStartAndNoneAfterTheStop) {
    Events events;
    const auto start = driver().now();
    frontend::Timer* timer = frontend::start_timer(200, &events);
    ASSERT_TRUE(wait_for(events, "tick"));
    EXPECT_GE(driver().now() - start, 200ms);
    ASSERT_TRUE(wait_for(events, "tick", 2));
    EXPECT_GE(driver().now() - start, 400ms);
    frontend::stop_timer(timer);
    const long ticks = events.count("tick");

    // A later timer of three intervals: the stopped one would have ticked twice by its tick.
    Events later;
    frontend::Timer* marker = frontend::start_timer(600, &later);
    EXPECT_TRUE(wait_for(later, "tick"));
    frontend::stop_timer(marker);
    EXPECT_EQ(events.count("tick"), ticks);
}

// Pictures.

// A pattern with a different colour in every pixel of a small picture.
std::vector<std::uint32_t> pattern(int width, int height) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(0xFF000000u |
                             static_cast<std::uint32_t>(x * 0x010307 + y * 0x0B0500) % 0x1000000u);
        }
    }
    return pixels;
}

// The scale of a session where the front end cannot change it is the session's, and the row checks
// that one.
TEST(Pictures, ThePixelsPresentedAreThePixelsShownAtScaleOneAndTwo) {
    Window window(120, 80);
    Control picture(window, Kind::picture, {0, 0, 120, 80});
    window.show();
    for (const double scale : {1.0, 2.0}) {
        if (driver().move_to_scale(window.native, scale)) {
            EXPECT_TRUE(driver().wait_until(
                [&] { return frontend::device_scale(picture.native) == scale; }));
        }
        const double shown_scale = frontend::device_scale(picture.native);
        const int width = static_cast<int>(120 * shown_scale);
        const int height = static_cast<int>(80 * shown_scale);
        const std::vector<std::uint32_t> pixels = pattern(width, height);
        frontend::present(picture.native, pixels.data(), width, height);
        std::vector<std::uint32_t> seen;
        EXPECT_TRUE(driver().wait_until([&] {
            seen = driver().grab(picture.native);
            return seen == pixels;
        })) << driver().name()
            << " at scale " << shown_scale << ": "
            << std::mismatch(seen.begin(), seen.end(), pixels.begin(), pixels.end()).first -
                   seen.begin()
            << " pixels match of " << pixels.size();
    }
}

TEST(Pictures, APictureHearsTheButtonsWithTheKeysHeldAtItsDevicePixels) {
    Window window(120, 80);
    Control picture(window, Kind::picture, {0, 0, 120, 80});
    window.show();
    driver().move_to_scale(window.native, 1);
    driver().drag(picture.native, mbLeft, 0, 10, 20, 50, 40);
    ASSERT_TRUE(driver().wait_until([&] { return picture.events.seen.size() >= 2; }));
    EXPECT_EQ(picture.events.seen[0], "down left " + std::to_string(ssLeft) + " at 10,20");
    EXPECT_EQ(picture.events.seen[1], "up left 0 at 50,40");

    driver().drag(picture.native, mbRight, ssShift, 30, 30, 31, 31);
    ASSERT_TRUE(driver().wait_until([&] { return picture.events.seen.size() >= 4; }));
    EXPECT_EQ(picture.events.seen[2],
              "down right " + std::to_string(ssRight | ssShift) + " at 30,30");
    EXPECT_EQ(picture.events.seen[3], "up right " + std::to_string(ssShift) + " at 31,31");
}

TEST(Pictures, TheFocusedPictureHearsTheArrowsAndSpaceWithTheKeysHeld) {
    Window window(120, 80);
    Control picture(window, Kind::picture, {0, 0, 120, 80});
    std::vector<frontend::Control*> order{picture.native};
    frontend::set_tab_order(window.native, order);
    window.show();
    frontend::focus(picture.native);
    ASSERT_TRUE(driver().wait_until([&] { return driver().has_focus(picture.native); }));
    driver().key(Stroke::left);
    driver().key(Stroke::up, ssShift);
    driver().key(Stroke::right, ssCtrl);
    driver().key(Stroke::down);
    driver().key(Stroke::space);
    ASSERT_TRUE(driver().wait_until([&] { return picture.events.seen.size() >= 5; }));
    EXPECT_EQ(picture.events.seen,
              (std::vector<std::string>{"arrow left 0", "arrow up " + std::to_string(ssShift),
                                        "arrow right " + std::to_string(ssCtrl), "arrow down 0",
                                        "arrow space 0"}));
}

// A picture that moves to a screen of another scale is told, and its device pixels follow.
TEST(Pictures, AMoveToAnotherScaleIsReported) {
    Window window(120, 80);
    Control picture(window, Kind::picture, {0, 0, 120, 80});
    window.show();
    if (!driver().move_to_scale(window.native, 2)) {
        // One scale for the whole session: no picture ever changes its scale. (Qt's move between
        // screens of two scales is tested on two offscreen screens, in
        // tests/interact/screen_change_qtest.cpp.)
        EXPECT_FALSE(picture.events.saw("scale")) << driver().name();
        return;
    }
    EXPECT_TRUE(wait_for(picture.events, "scale"));
    EXPECT_EQ(frontend::device_scale(picture.native), 2);
    driver().move_to_scale(window.native, 1);
    EXPECT_TRUE(wait_for(picture.events, "scale", 2));
    EXPECT_EQ(frontend::device_scale(picture.native), 1);
    EXPECT_EQ(driver().bounds(picture.native), (Rect{0, 0, 120, 80}));
}

} // namespace
