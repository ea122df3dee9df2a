// The widget classes over the headless front end: what they ask of it and how they answer input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_forms.h"
#include "widgets/application.h"
#include "widgets/bitbtn.h"
#include "widgets/cspinedit.h"
#include "widgets/form.h"
#include "widgets/headless/headless.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/menu.h"
#include "widgets/timer.h"

namespace {

using frontend::Key;

class Widgets : public testing::Test {
protected:
    void SetUp() override { headless::reset(); }
    void TearDown() override { headless::reset(); }
};

// How a modal window ends, and the result it gives.
enum class Ending { ok_click, cancel_click, close_box, esc, enter_on_first, enter_in_field };
struct EndingCase {
    Ending ending;
    int result;
};
class ModalResult : public Widgets, public testing::WithParamInterface<EndingCase> {};

TEST_P(ModalResult, IsTheResultOfTheWayTheWindowEnds) {
    Dialog d;
    headless::when_waiting([&] {
        switch (GetParam().ending) {
        case Ending::ok_click:
            headless::click(d.ok->Native());
            break;
        case Ending::cancel_click:
            headless::click(d.cancel->Native());
            break;
        case Ending::close_box:
            headless::close(d.Native());
            break;
        case Ending::esc:
            headless::press(d.Native(), Key::escape);
            break;
        case Ending::enter_on_first:
            headless::press(d.Native(), Key::enter);
            break;
        case Ending::enter_in_field:
            headless::focus(d.se->Native());
            headless::press(d.Native(), Key::enter);
            break;
        }
    });
    EXPECT_EQ(d.ShowModal(), GetParam().result);
    EXPECT_EQ(d.ModalResult(), GetParam().result);
    EXPECT_FALSE(d.Visible());
    EXPECT_FALSE(d.Native()->modal);
}

INSTANTIATE_TEST_SUITE_P(Endings, ModalResult,
                         testing::Values(EndingCase{Ending::ok_click, mrOk},
                                         EndingCase{Ending::cancel_click, mrCancel},
                                         EndingCase{Ending::close_box, mrCancel},
                                         EndingCase{Ending::esc, mrCancel},
                                         EndingCase{Ending::enter_on_first, mrOk},
                                         EndingCase{Ending::enter_in_field, mrOk}));

// A picture has the device pixels of its bounds at every scale a screen has (a part-covered
// pixel counts); where that would be more than 8192 x 8192, which every browser's canvas holds,
// it has the largest picture of the same shape within that.
struct ScaleCase {
    double scale;
    int width, height; // the device pixels of the 490 x 301 bounds
};
class PictureSize : public Widgets, public testing::WithParamInterface<ScaleCase> {};

TEST_P(PictureSize, IsTheDevicePixelsUpToTheMostAPictureHas) {
    PictureForm f;
    f.Show();
    headless::move_to_scale(f.im->Native(), GetParam().scale);
    const long long width = f.im->View()->Width();
    const long long height = f.im->View()->Height();
    const long long most = 8192LL * 8192;
    if (static_cast<long long>(GetParam().width) * GetParam().height <= most) {
        EXPECT_EQ(width, GetParam().width);
        EXPECT_EQ(height, GetParam().height);
    } else {
        EXPECT_LE(width * height, most);
        EXPECT_GT((width + 1) * (height + 1), most);
        EXPECT_NEAR(static_cast<double>(width) / static_cast<double>(height), 490.0 / 301.0,
                    1.0 / static_cast<double>(height));
    }
    EXPECT_TRUE(headless::error_boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureSize,
                         testing::Values(ScaleCase{1, 490, 301}, ScaleCase{1.25, 613, 377},
                                         ScaleCase{2, 980, 602}, ScaleCase{3, 1470, 903},
                                         ScaleCase{16, 7840, 4816}, ScaleCase{25, 12250, 7525},
                                         ScaleCase{100, 49000, 30100}));

// The arrows reach the picture that has the focus, with the modifiers held; they reach nothing
// while the focus is elsewhere or a modal window is above the picture's.
TEST_F(Widgets, ArrowKeysReachTheFocusedPicture) {
    PictureForm f;
    std::vector<std::pair<Key, TShiftState>> seen;
    f.im->OnKeyDown = [&](Key k, TShiftState s) { seen.emplace_back(k, s); };
    f.Show();
    EXPECT_EQ(f.Native()->focus, f.im->Native());
    EXPECT_TRUE(headless::key_down(f.Native(), Key::left, 0));
    EXPECT_TRUE(headless::key_down(f.Native(), Key::right, ssShift | ssCtrl));
    EXPECT_EQ(seen, (std::vector<std::pair<Key, TShiftState>>{{Key::left, 0},
                                                              {Key::right, ssShift | ssCtrl}}));
    Dialog d;
    d.BeginModal();
    EXPECT_FALSE(headless::key_down(f.Native(), Key::up, 0));
    EXPECT_FALSE(headless::key_down(d.Native(), Key::up, 0)); // the focus is on a button
    d.EndModal();
    EXPECT_TRUE(headless::key_down(f.Native(), Key::down, 0));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Widgets, TimerRunsOnlyWhileEnabledWithAnInterval) {
    TTimer timer(nullptr);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000);
    ASSERT_EQ(headless::timers().size(), 1u);
    EXPECT_EQ(headless::timers().front()->interval, 1000);
    timer.SetEnabled(false);
    EXPECT_TRUE(headless::timers().empty());
    timer.SetEnabled(true);
    timer.SetInterval(250);
    ASSERT_EQ(headless::timers().size(), 1u);
    EXPECT_EQ(headless::timers().front()->interval, 250);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    EXPECT_EQ(headless::tick(), 1);
    EXPECT_EQ(ticks, 1);
    timer.SetInterval(0);
    EXPECT_TRUE(headless::timers().empty());
}

// A part destroyed before its form leaves its owner: the owner no longer counts it, and
// destroying the form afterwards destroys each remaining part once.
enum class Part { label, button, spin_edit, picture, menu_item, menu, timer, component };
class PartDestroyedFirst : public Widgets, public testing::WithParamInterface<Part> {};

TEST_P(PartDestroyedFirst, LeavesItsOwner) {
    // Counts its own destruction, so that a second one shows.
    struct Counted : TComponent {
        Counted(TComponent* owner, int& count) : TComponent(owner), count_(count) {}
        ~Counted() override { ++count_; }
        int& count_;
    };
    int destroyed = 0;
    auto* form = new PictureForm;
    auto* ok = new TBitBtn(form);
    auto* label = new TLabel(form);
    auto* se = new TCSpinEdit(form);
    auto* timer = new TTimer(form);
    auto* counted = new Counted(form, destroyed);
    new Counted(form, destroyed);
    const int parts = form->ComponentCount();
    const int commands = form->menu->ComponentCount();
    TComponent* owner = form;
    TComponent* part = nullptr;
    switch (GetParam()) {
    case Part::label:
        part = label;
        break;
    case Part::button:
        part = ok;
        break;
    case Part::spin_edit:
        part = se;
        break;
    case Part::picture:
        part = form->im;
        break;
    case Part::menu_item:
        part = form->item;
        owner = form->menu;
        break;
    case Part::menu:
        part = form->menu;
        break;
    case Part::timer:
        part = timer;
        break;
    case Part::component:
        part = counted;
        break;
    }
    delete part;
    EXPECT_EQ(form->ComponentCount(), owner == form ? parts - 1 : parts);
    if (GetParam() != Part::menu) {
        EXPECT_EQ(form->menu->ComponentCount(), owner == form ? commands : commands - 1);
    }
    delete form;
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(headless::windows().empty());
    EXPECT_TRUE(headless::timers().empty());
}

INSTANTIATE_TEST_SUITE_P(Parts, PartDestroyedFirst,
                         testing::Values(Part::label, Part::button, Part::spin_edit, Part::picture,
                                         Part::menu_item, Part::menu, Part::timer,
                                         Part::component));

// Nothing a handler throws reaches the front end; the error box shows the message.
TEST_F(Widgets, HandlersThatThrowAreShownAndTheProgramGoesOn) {
    PictureForm form;
    form.Show();
    int clicks = 0;
    form.item->OnClick = [&] {
        if (++clicks == 1) {
            throw "Неверная размерность";
        }
    };
    EXPECT_TRUE(headless::choose(form.Native(), "Запутать"));
    EXPECT_TRUE(headless::choose(form.Native(), "Запутать"));
    EXPECT_EQ(clicks, 2);
    form.im->OnMouseDown = [](TMouseButton, TShiftState, int, int) { throw Exception("mouse"); };
    EXPECT_TRUE(headless::drag(form.im->Native(), mbLeft, 5, 5, 5, 5));
    TTimer timer(nullptr);
    timer.OnTimer = [] { throw std::runtime_error("timer"); };
    headless::tick();
    form.OnResize = [] { throw Exception("resize"); };
    headless::resize(form.Native(), 300, 200);
    EXPECT_EQ(form.im->Width(), 300);
    EXPECT_EQ(headless::error_boxes(),
              (std::vector<std::string>{"Неверная размерность", "mouse", "timer", "resize"}));
}

// Forms are created with OnCreate run at once, and destroyed newest first, each running its
// OnDestroy while still whole. The first is the main window; the others belong to it.
TEST_F(Widgets, ApplicationCreatesAndDestroysForms) {
    static std::vector<std::string> events;
    events.clear();
    // Logs its creation and destruction under the name given after creation.
    struct NamedForm : TForm {
        NamedForm() {
            OnCreate = [this] { events.push_back(name + " created"); };
            OnDestroy = [this] { events.push_back(name + " destroyed, caption " + Caption()); };
        }
        std::string name = "?";
    };
    {
        TApplication application;
        EXPECT_EQ(Application, &application);
        NamedForm* first = nullptr;
        NamedForm* second = nullptr;
        application.CreateForm(first);
        EXPECT_EQ(events, std::vector<std::string>{"? created"});
        first->name = "first";
        first->SetCaption("one");
        application.CreateForm(second);
        second->name = "second";
        second->SetCaption("two");
        EXPECT_EQ(application.MainForm(), first);
        EXPECT_TRUE(first->Native()->main);
        EXPECT_EQ(second->Native()->owner, first->Native());
        EXPECT_EQ(headless::windows().size(), 2u);
    }
    EXPECT_EQ(Application, nullptr);
    EXPECT_TRUE(headless::windows().empty());
    EXPECT_EQ(events,
              (std::vector<std::string>{"? created", "? created", "second destroyed, caption two",
                                        "first destroyed, caption one"}));
}

} // namespace
