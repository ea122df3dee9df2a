// The progress window of a long scramble under a real window manager (openbox on Xvfb, with the
// settings it is installed with): while it is up, Esc and its Cancel button reach it, whatever the
// player clicked on the main window, which it blocks, meanwhile.
//
// The program scrambles on one core, and the largest count: the scramble then outlasts the wait for
// the window to go by far, and a window that goes has answered the player, not finished its turns.
#include <gtest/gtest.h>
#include <sched.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "storm/x_screen.h"
#include "storm/x_session.h"
#include "support/child_process.h"
#include "support/x_server.h"

namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

const std::string main_title = "Кубик Зорвана";
const std::string scramble_title = "Запутать"; // the scramble dialog's and the progress window's

enum class Clicks { none, left_then_right, right_then_left };
enum class Answer { escape, cancel_button };

struct Case {
    Clicks clicks;
    Answer answer;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << (c.clicks == Clicks::none              ? "NoClick"
            : c.clicks == Clicks::left_then_right ? "LeftThenRightClick"
                                                  : "RightThenLeftClick")
        << (c.answer == Answer::escape ? "ThenEscape" : "ThenCancel");
}

class ProgressWindow : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        session_ = std::make_unique<XSession>(OPENBOX, OPENBOX_RC, 1280, 1024);
        ASSERT_FALSE(session_->Display().empty()) << "no display with a window manager";
        screen_ = std::make_unique<XScreen>(session_->Display());
        ASSERT_TRUE(screen_->Connected());
        program_ = std::make_unique<ChildProcess>(std::vector<std::string>{ZORVAN_CUBE},
                                                  qt_program_on(session_->Display()));
        // The helpers of a scramble share the CPUs of the thread that starts it, the main one.
        ASSERT_TRUE(OnOneCore(program_->Pid())) << "the program could not be kept to one core";
        main_ = AwaitWindow(main_title, 0);
        ASSERT_NE(main_, 0u) << "the main window did not appear";
    }
    void TearDown() override {
        program_.reset();
        screen_.reset();
        session_.reset();
    }

    // Keeps the process to the first CPU this test may use.
    static bool OnOneCore(pid_t pid) {
        cpu_set_t ours;
        CPU_ZERO(&ours);
        if (sched_getaffinity(0, sizeof ours, &ours) != 0) {
            return false;
        }
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &ours)) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                return sched_setaffinity(pid, sizeof one, &one) == 0;
            }
        }
        return false;
    }

    void Xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv{XDOTOOL};
        argv.insert(argv.end(), args.begin(), args.end());
        child_options on_display;
        on_display.display = session_->Display();
        ChildProcess xdotool(argv, on_display);
        xdotool.Wait(30s);
    }

    // A viewable window of that title other than `other`, once there is one; 0 after ten seconds.
    std::uint32_t AwaitWindow(const std::string& title, std::uint32_t other) {
        const auto until = clock_type::now() + 10s;
        while (clock_type::now() < until) {
            for (const x_client& c : screen_->Clients()) {
                if (c.title == title && c.viewable && c.id != other) {
                    return c.id;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        return 0;
    }

    // Whether the window is gone from the screen within five seconds.
    bool AwaitGone(std::uint32_t id) {
        const auto until = clock_type::now() + 5s;
        while (clock_type::now() < until) {
            const std::optional<x_client> c = screen_->Client(id);
            if (!c || !c->viewable) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // A point of the window's client area, from its top left corner, on the screen.
    std::vector<std::string> At(std::uint32_t id, int x, int y) {
        const std::optional<x_client> c = screen_->Client(id);
        const int left = c ? c->x + x : 0;
        const int top = c ? c->y + y : 0;
        return {"mousemove", std::to_string(left), std::to_string(top)};
    }

    // Starts the longest scramble, from the keyboard: the count field comes third in the dialog's
    // focus order. Returns the progress window.
    std::uint32_t StartLongScramble() {
        std::uint32_t dialog = 0;
        for (int attempt = 0; attempt < 3 && dialog == 0; ++attempt) {
            screen_->Activate(main_);
            Xdotool({"sleep", "0.3", "key", "Alt_L", "sleep", "0.3", "key", "Return"});
            dialog = AwaitWindow(scramble_title, 0);
        }
        if (dialog == 0) {
            return 0;
        }
        Xdotool({"key", "Tab", "key", "Tab", "key", "ctrl+a", "type", "2147483647"});
        Xdotool({"key", "Return"});
        return AwaitWindow(scramble_title, dialog);
    }

    std::unique_ptr<XSession> session_;
    std::unique_ptr<XScreen> screen_;
    std::unique_ptr<ChildProcess> program_;
    std::uint32_t main_ = 0;
};

TEST_P(ProgressWindow, TakesEscapeAndCancelWhateverWasClickedBehindIt) {
    const std::uint32_t progress = StartLongScramble();
    ASSERT_NE(progress, 0u) << "no progress window for a long scramble";

    // The bottom left of the main window's picture, which the centred progress window leaves
    // uncovered.
    const std::optional<x_client> main = screen_->Client(main_);
    ASSERT_TRUE(main.has_value());
    std::vector<std::string> clicks = At(main_, 20, main->height - 20);
    const std::vector<std::string> left{"click", "1", "sleep", "0.3"};
    const std::vector<std::string> right{"click", "3", "sleep", "0.3"};
    if (GetParam().clicks == Clicks::left_then_right) {
        clicks.insert(clicks.end(), left.begin(), left.end());
        clicks.insert(clicks.end(), right.begin(), right.end());
    } else if (GetParam().clicks == Clicks::right_then_left) {
        clicks.insert(clicks.end(), right.begin(), right.end());
        clicks.insert(clicks.end(), left.begin(), left.end());
    }
    Xdotool(clicks);
    ASSERT_TRUE(screen_->Client(progress).has_value() && screen_->Client(progress)->viewable)
        << "the scramble ended by itself";

    if (GetParam().answer == Answer::escape) {
        Xdotool({"key", "Escape"});
    } else {
        // Cancel is centred below the line of progress: 143, 48, 75 x 25 of the client area.
        std::vector<std::string> cancel = At(progress, 180, 60);
        cancel.insert(cancel.end(), {"click", "1"});
        Xdotool(cancel);
    }
    EXPECT_TRUE(AwaitGone(progress)) << "the long scramble went on";
}

INSTANTIATE_TEST_SUITE_P(Clicked, ProgressWindow,
                         testing::Values(Case{Clicks::none, Answer::escape},
                                         Case{Clicks::none, Answer::cancel_button},
                                         Case{Clicks::left_then_right, Answer::escape},
                                         Case{Clicks::left_then_right, Answer::cancel_button},
                                         Case{Clicks::right_then_left, Answer::escape},
                                         Case{Clicks::right_then_left, Answer::cancel_button}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return testing::PrintToString(info.param);
                         });

} // namespace
