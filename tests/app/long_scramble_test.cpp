// A long scramble under its progress window: the events go on being handled, other input is
// refused instead of queued, it can be cancelled, and the random-turn timer's ticks are left out.
#include <string>

#include "app/long_scramble.h"
#include "app/progress_window.h"
#include "app/unit3.h"
#include "headless_game.h"
#include "model/fast_shuffle/shuffle_threads.h"
#include "model/thecube.h"
#include "model/turn_phase.h"
#include "support/random_turns.h"

namespace {

using frontend::Key;

// Every colour of the solved cube still on n * n cells.
bool valid_colouring(const cube& c) {
    for (const TColor colour : cube::solved_colours) {
        int cells = 0;
        for (int f = 0; f < 6; ++f) {
            for (int i = 0; i < c.n; ++i) {
                for (int j = 0; j < c.n; ++j) {
                    cells += c.cells[f][i][j] == colour ? 1 : 0;
                }
            }
        }
        if (cells != c.n * c.n) {
            return false;
        }
    }
    return true;
}

// The number of turns done, as the progress window shows it: the digits before " из ".
long long shown_done() {
    const std::string text = ProgressWindow->DoneLabel->Caption();
    const std::string prefix = "Сделано поворотов: ";
    std::string digits;
    for (std::size_t k = prefix.size(); k < text.size() && text[k] != '\xd0'; ++k) {
        if (text[k] >= '0' && text[k] <= '9') {
            digits += text[k];
        }
    }
    return std::stoll(digits);
}

class LongScramble : public HeadlessGame {
protected:
    // Chooses "Запутать", confirms count in the dialog, and does meanwhile when the program
    // next lets the events through.
    static void scramble(const std::string& count, std::function<void()> meanwhile) {
        headless::when_waiting([count] {
            headless::type(Form3->se->Native(), count);
            headless::press(Form3->Native(), Key::enter);
        });
        headless::when_waiting(std::move(meanwhile));
        ASSERT_TRUE(choose("Запутать"));
    }
};

// The default count looks as it always did: no progress window, one redraw.
TEST_F(LongScramble, ShortScrambleShowsNoProgress) {
    const cube before = *thecube;
    const std::uint64_t state = random_detail::state;
    bool let_through = false;
    scramble("10000", [&] { let_through = true; });
    EXPECT_FALSE(let_through);
    EXPECT_EQ(ProgressWindow, nullptr);
    EXPECT_EQ(difference_after_seed(*thecube, after_random_turns(before, state, 10000)), "");
    EXPECT_EQ(redraws(), 1);
}

// How the player cancels: the button, Esc, or the close box.
enum class Cancel { button, esc, close_box };

class LongScrambleCancel : public LongScramble, public testing::WithParamInterface<Cancel> {};

TEST_P(LongScrambleCancel, ShowsProgressRefusesOtherInputAndCancels) {
    bool progress_shown = false;
    bool modal = false;
    std::string label;
    bool drag_taken = true;
    bool command_taken = true;
    scramble("2000000000", [&] {
        progress_shown = ProgressWindow != nullptr && ProgressWindow->Visible();
        if (!progress_shown) {
            return;
        }
        modal = ProgressWindow->Native()->modal;
        label = ProgressWindow->DoneLabel->Caption();
        // Input to the main window goes nowhere while the scramble runs.
        drag_taken = headless::drag(Form1->im->Native(), mbLeft, 160, 90, 220, 90);
        command_taken = choose("Размер (собрать)");
        switch (GetParam()) {
        case Cancel::button:
            headless::click(ProgressWindow->CancelButton->Native());
            break;
        case Cancel::esc:
            headless::press(ProgressWindow->Native(), Key::escape);
            break;
        case Cancel::close_box:
            headless::close(ProgressWindow->Native());
            break;
        }
    });
    ASSERT_TRUE(progress_shown);
    EXPECT_TRUE(modal);
    EXPECT_EQ(label.rfind("Сделано поворотов: ", 0), 0u) << label;
    EXPECT_TRUE(label.ends_with(" из 2 000 000 000")) << label;
    EXPECT_FALSE(drag_taken);
    EXPECT_FALSE(command_taken);
    EXPECT_EQ(Form1->downx, 0);
    // Cancelled where it was: a valid cube, phase 1, one redraw, the window gone.
    EXPECT_FALSE(ProgressWindow->Visible());
    EXPECT_FALSE(ProgressWindow->Native()->modal);
    EXPECT_FALSE(solved(*thecube));
    EXPECT_TRUE(valid_colouring(*thecube));
    EXPECT_EQ(phase, 1);
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(scramble_running());
    EXPECT_TRUE(headless::error_boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LongScrambleCancel,
                         testing::Values(Cancel::button, Cancel::esc, Cancel::close_box));

// The random-turn timer's ticks are left out while a long scramble runs, and turn the cube
// again afterwards: the cube is exactly the scramble's turns so far.
TEST_F(LongScramble, TimerTicksWaitForTheScramble) {
    const cube before = *thecube;
    const std::uint64_t state = random_detail::state;
    ASSERT_TRUE(choose("Случайные повороты"));
    long long done = 0;
    int ticked = 0;
    scramble("2000000000", [&] {
        for (int k = 0; k < 5; ++k) {
            ticked += headless::tick();
        }
        done = shown_done();
        headless::click(ProgressWindow->CancelButton->Native());
    });
    EXPECT_EQ(ticked, 5);
    ASSERT_GT(done, 0);
    EXPECT_EQ(
        difference_after_seed(*thecube, after_random_turns(before, state, static_cast<int>(done))),
        "");
    const cube scrambled = *thecube;
    EXPECT_EQ(headless::tick(), 1);
    EXPECT_NE(first_difference(*thecube, scrambled), "");
}

// Cancelled while its turns are shared among seven threads, a scramble leaves the cube that the
// turns the window counted give, one after another on the calling thread.
TEST_F(LongScramble, CancelAmidThreadsLeavesTheTurnsSoFar) {
    const cube before = *thecube;
    const std::uint64_t state = random_detail::state;
    use_shuffle_threads(7);
    long long done = 0;
    headless::when_waiting([] {
        headless::type(Form3->se->Native(), "2000000000");
        headless::press(Form3->Native(), Key::enter);
    });
    // The first slice is short and made here; the next ones are long enough to be shared.
    headless::when_waiting([] {});
    headless::when_waiting([&] {
        done = shown_done();
        headless::click(ProgressWindow->CancelButton->Native());
    });
    ASSERT_TRUE(choose("Запутать"));
    use_shuffle_threads(1);
    ASSERT_GE(done, 2 * least_thread_turns);
    EXPECT_TRUE(valid_colouring(*thecube));
    EXPECT_EQ(
        difference_after_seed(*thecube, after_random_turns(before, state, static_cast<int>(done))),
        "");
    use_shuffle_threads(0);
    EXPECT_FALSE(scramble_running());
}

} // namespace
