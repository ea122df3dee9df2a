// The desktop storm: the program on a virtual X display with a real window manager, driven by a
// seeded random mix of real input (pointer, buttons, drags, keys, the menu, window-manager
// actions), and checked at checkpoints: alive, no sanitizer report, no error box, a valid cube,
// a prompt redraw and bounded memory.
//
//   desktop_storm [--seed N] [--events N] [--every N] [--long] [--minutes M] [--pace F]
//                 [--program PATH] [--launcher PATH] [--memory-limit KIB] [--asan OPTIONS]
//
// --launcher starts the program through another one, as `wine` starts the Windows program.
// The seed is --seed's, else CUBE_STORM_SEED's, else a fresh one; the suite gives a fixed one. It
// prints its seed and the command that replays it. --long runs 100000 events; --minutes stops
// sooner, after the checkpoint that follows so many minutes. --pace scales the pauses between
// events: 0 sends each event as soon as the one before has been sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

#include "cube_picture.h"
#include "storm_events.h"
#include "support/child_process.h"
#include "support/x_server.h"
#include "x_screen.h"
#include "x_session.h"

namespace {

using namespace std::chrono_literals;
using clock_type = std::chrono::steady_clock;

struct storm_options {
    std::uint64_t seed = 0;
    int events = 600;
    int every = 100;
    double minutes = 0; // when more than 0: no new events after so long
    double pace = 1;    // the pauses between events are so many times the drawn ones
    std::string program = ZORVAN_CUBE;
    std::string launcher; // when not empty: the program runs as `launcher program`
    // How far resident memory may grow from the first checkpoint. Under Wine it is 16 MiB: Wine's
    // own heap and window surfaces follow the sizes the storm goes through and come back, but not
    // at once (seed 431365699 reads +9.4 MiB after 400 events checked every 100, and stays within
    // 2 MiB of the first when checked every 10).
    long memory_limit_kib = 2048;
    // The sanitizer options of the program. AddressSanitizer holds freed memory back in a
    // quarantine of up to 256 MiB before reusing it, which alone would grow the resident memory
    // by megabytes over a few dozen events: the storm runs without it, so that what it measures
    // is the program's own memory.
    std::string asan = "detect_leaks=1:quarantine_size_mb=0";
    std::string command; // how this storm was started, for the replay line
};
storm_options options;

const std::string main_title = "Кубик Зорвана";
// The windows the program opens besides the main one: the scramble dialog, the progress window
// of a long scramble (both "Запутать") and the help window. Anything else is an error box.
const std::set<std::string> secondary_titles = {"Запутать", "Справка"};

constexpr double redraw_limit = 0.25; // seconds from a resize to the new picture

long resident_kib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// What the sanitizers wrote to the program's output.
std::string sanitizer_reports(const std::string& log) {
    std::ifstream in(log);
    std::ostringstream found;
    bool reporting = false;
    for (std::string line; std::getline(in, line);) {
        const bool starts = line.find("ERROR: AddressSanitizer") != std::string::npos ||
                            line.find("ERROR: LeakSanitizer") != std::string::npos ||
                            line.find("runtime error:") != std::string::npos;
        reporting = reporting || starts;
        if (reporting) {
            found << line << '\n';
        }
    }
    return found.str();
}

class DesktopStorm : public testing::Test {
protected:
    void SetUp() override {
        log_ = testing::TempDir() + "desktop_storm_" + std::to_string(getpid()) + ".log";
        session_ = std::make_unique<XSession>(OPENBOX, OPENBOX_RC, 1280, 1024);
        ASSERT_FALSE(session_->Display().empty()) << "no display with a window manager";
        screen_ = std::make_unique<XScreen>(session_->Display());
        ASSERT_TRUE(screen_->Connected());
        child_options run = qt_program_on(session_->Display());
        run.environment.insert(run.environment.end(),
                               {"ASAN_OPTIONS=" + options.asan,
                                "LSAN_OPTIONS=suppressions=" LSAN_SUPPRESSIONS
                                ":print_suppressions=0",
                                "UBSAN_OPTIONS=print_stacktrace=1"});
        run.output = log_;
        std::vector<std::string> argv{options.program};
        if (!options.launcher.empty()) {
            argv.insert(argv.begin(), options.launcher);
        }
        program_ = std::make_unique<ChildProcess>(argv, run);
        for (int k = 0; k < 600 && !main_; ++k) {
            if (const auto found = screen_->Find(main_title); found && found->viewable) {
                main_ = found->id;
            } else {
                std::this_thread::sleep_for(50ms);
            }
        }
        ASSERT_NE(main_, 0u) << "the main window did not appear";
        const std::optional<x_client> first = screen_->Client(main_);
        ASSERT_TRUE(first.has_value());
        start_width_ = first->width;
        start_height_ = first->height;
    }
    void TearDown() override {
        program_.reset();
        screen_.reset();
        session_.reset();
        std::filesystem::remove(log_);
    }

    bool Alive() { return program_->Running(); }

    void Xdotool(const std::vector<std::string>& args) {
        std::vector<std::string> argv{XDOTOOL};
        argv.insert(argv.end(), args.begin(), args.end());
        child_options on_display;
        on_display.display = session_->Display();
        ChildProcess xdotool(argv, on_display);
        xdotool.Wait(30s);
    }

    std::pair<int, int> Place(const storm_point& p) {
        if (!p.on_window) {
            return {static_cast<int>(p.fx * (screen_->Width() - 1)),
                    static_cast<int>(p.fy * (screen_->Height() - 1))};
        }
        const std::optional<x_client> w = screen_->Client(main_);
        if (!w) {
            return {0, 0};
        }
        const int x = w->x + static_cast<int>(p.fx * w->width);
        const int y = w->y + static_cast<int>(p.fy * w->height);
        return {std::clamp(x, 0, screen_->Width() - 1), std::clamp(y, 0, screen_->Height() - 1)};
    }
    std::vector<std::string> MoveTo(const storm_point& p) {
        const auto [x, y] = Place(p);
        return {"mousemove", std::to_string(x), std::to_string(y)};
    }

    std::vector<x_client> Secondaries() {
        std::vector<x_client> found;
        for (const x_client& c : screen_->Clients()) {
            if (c.id != main_) {
                found.push_back(c);
            }
        }
        return found;
    }

    void Run(const storm_event& e) {
        std::vector<std::string> args;
        const auto add = [&](const std::vector<std::string>& more) {
            args.insert(args.end(), more.begin(), more.end());
        };
        const std::string button = std::to_string(e.button);
        switch (e.action) {
        case storm_action::move:
            add(MoveTo(e.at));
            break;
        case storm_action::press:
            add(MoveTo(e.at));
            add({"mousedown", button});
            pressed_.insert(e.button);
            break;
        case storm_action::release:
            add(MoveTo(e.at));
            // A button that is up is clicked: no real mouse lets go of a button it does not hold.
            if (pressed_.erase(e.button) == 0) {
                add({"mousedown", button});
            }
            add({"mouseup", button});
            break;
        case storm_action::drag:
            add(MoveTo(e.at));
            if (pressed_.count(e.button) == 0) {
                add({"mousedown", button});
            }
            for (const storm_point& p : e.path) {
                add(MoveTo(p));
                add({"sleep", "0.02"});
            }
            add({"mouseup", button});
            pressed_.erase(e.button);
            break;
        case storm_action::key:
            add({"key", e.key});
            break;
        case storm_action::hold_key:
            add({"keydown", e.key, "sleep", std::to_string(e.milliseconds / 1000.0), "keyup",
                 e.key});
            break;
        case storm_action::menu:
            add({"key", "Alt_L", "sleep", "0.15"});
            for (int k = 0; k < e.steps; ++k) {
                add({"key", "Right"});
            }
            add({"key", "Return"});
            break;
        case storm_action::minimise:
            if (const std::vector<x_client> open = Secondaries(); e.secondary && !open.empty()) {
                screen_->Minimise(open.back().id);
            } else {
                screen_->Minimise(main_);
            }
            break;
        case storm_action::maximise:
            screen_->Maximise(main_, true);
            break;
        case storm_action::restore:
            screen_->Maximise(main_, false);
            screen_->Activate(main_);
            if (const std::vector<x_client> open = Secondaries(); e.secondary && !open.empty()) {
                screen_->Activate(open.back().id);
            }
            break;
        case storm_action::resize:
            screen_->Resize(main_, e.width, e.height);
            break;
        case storm_action::close_secondary:
            if (const std::vector<x_client> open = Secondaries(); !open.empty()) {
                screen_->Close(open.back().id);
            }
            break;
        }
        if (!args.empty()) {
            Xdotool(args);
        }
        screen_->Sync();
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(e.pause_ms) *
                                    options.pace);
    }

    void ReleaseButtons() {
        std::vector<std::string> args;
        for (const int b : pressed_) {
            args.insert(args.end(), {"mouseup", std::to_string(b)});
        }
        pressed_.clear();
        if (!args.empty()) {
            Xdotool(args);
        }
    }

    // Waits until the window with this title is open (or closed) and returns its id.
    std::uint32_t AwaitWindow(const std::string& title, bool open, std::chrono::seconds limit) {
        const auto until = clock_type::now() + limit;
        while (clock_type::now() < until) {
            std::uint32_t id = 0;
            for (const x_client& c : Secondaries()) {
                if (c.title == title && c.viewable) {
                    id = c.id;
                }
            }
            if ((id != 0) == open) {
                return open ? id : 1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return 0;
    }

    // Chooses the menu command at that place from the keyboard and waits for the window it
    // opens; returns its id, or 0. A window that has only just appeared may not have the keyboard
    // yet, so the main window is activated and the keys sent again, up to three times.
    std::uint32_t OpenFromMenu(int command, const std::string& title) {
        // Right, not Left: on Windows, Left from the first command goes to the system menu.
        std::vector<std::string> keys{"key", "Alt_L", "sleep", "0.3"};
        for (int k = 0; k < command; ++k) {
            keys.insert(keys.end(), {"key", "Right"});
        }
        keys.insert(keys.end(), {"key", "Return"});
        for (int attempt = 0; attempt < 3; ++attempt) {
            screen_->Activate(main_);
            Xdotool(keys);
            if (const std::uint32_t id = AwaitWindow(title, true, 5s); id != 0) {
                return id;
            }
            Xdotool({"key", "Escape"}); // a menu left open
        }
        return 0;
    }

    // Every window opened once: the scramble dialog, the progress window of a long scramble
    // (cancelled), the help window; the timer on and off; the largest and the smallest size.
    void WarmUp() {
        ASSERT_NE(OpenFromMenu(0, "Запутать"), 0u) << "the scramble dialog did not open";
        Xdotool({"key", "Escape"});
        ASSERT_NE(AwaitWindow("Запутать", false, 10s), 0u) << "Escape did not close it";

        const std::uint32_t help = OpenFromMenu(3, "Справка");
        ASSERT_NE(help, 0u) << "the help window did not open";
        screen_->Close(help);
        ASSERT_NE(AwaitWindow("Справка", false, 10s), 0u) << "the help window did not close";

        // The count field comes third in the dialog's focus order.
        ASSERT_NE(OpenFromMenu(0, "Запутать"), 0u) << "the scramble dialog did not open again";
        Xdotool({"key", "Tab", "key", "Tab", "key", "ctrl+a", "type", "2000000000"});
        Xdotool({"key", "Return"});
        std::this_thread::sleep_for(1500ms);
        const std::uint32_t progress = AwaitWindow("Запутать", true, 10s);
        ASSERT_NE(progress, 0u) << "no progress window for a long scramble";
        Xdotool({"key", "Escape"});
        if (AwaitWindow("Запутать", false, 5s) == 0) {
            screen_->Close(progress);
        }
        ASSERT_NE(AwaitWindow("Запутать", false, 10s), 0u) << "the long scramble went on";

        Xdotool({"key", "Alt_L", "sleep", "0.3", "key", "Right", "key", "Right", "key", "Return"});
        std::this_thread::sleep_for(2500ms);
        Xdotool({"key", "Alt_L", "sleep", "0.3", "key", "Right", "key", "Right", "key", "Return"});

        // The keyboard's cursor, a turn by a key stroke, and the menu bar from F10.
        Xdotool({"key", "Left", "key", "shift+Up", "key", "F10", "sleep", "0.3", "key", "Escape"});
        std::this_thread::sleep_for(500ms);

        screen_->Maximise(main_, true);
        std::this_thread::sleep_for(1s);
        screen_->Maximise(main_, false);
        screen_->Minimise(main_);
        std::this_thread::sleep_for(500ms);
        screen_->Activate(main_);
        screen_->Resize(main_, 1, 1);
        std::this_thread::sleep_for(500ms);
        screen_->Resize(main_, start_width_, start_height_);
        std::this_thread::sleep_for(500ms);
    }

    // Closes the secondary windows, brings the main window back to a readable size and checks
    // it. Returns false when the storm cannot go on.
    bool Checkpoint(int done, StormEvents& events) {
        ReleaseButtons();
        if (!Alive()) {
            ADD_FAILURE() << "the program ended after " << done << " events" << History();
            return false;
        }
        // The main window back from minimised first: on Windows the windows it owns hide while it
        // is minimised and come back with it, and one minimised while maximised comes back
        // maximised, and only then is it made ordinary again.
        // It may also have been dragged partly off the screen, where its pixels cannot be read:
        // it goes back to a place where the largest checked size fits.
        screen_->Activate(main_);
        screen_->Maximise(main_, false);
        screen_->Move(main_, 40, 60);
        std::this_thread::sleep_for(200ms);
        for (int k = 0; k < 100; ++k) {
            const std::vector<x_client> open = Secondaries();
            if (open.empty()) {
                break;
            }
            for (const x_client& c : open) {
                if (secondary_titles.count(c.title) == 0 && reported_.insert(c.id).second) {
                    ADD_FAILURE() << "after " << done << " events an unexpected window is open: \""
                                  << c.title << '"' << History();
                }
                screen_->Close(c.id);
            }
            std::this_thread::sleep_for(100ms);
        }
        EXPECT_TRUE(Secondaries().empty()) << "a secondary window would not close";

        // A redraw: a new size, and the picture drawn for it. The machine may be busy with other
        // work for a moment: a slow redraw is tried twice more before it counts.
        double took = 1e9;
        for (int attempt = 0; attempt < 3 && took > redraw_limit; ++attempt) {
            const auto [width, height] = events.CheckSize();
            const double once = Redraw(width, height, done);
            worst_redraw_ = std::max(worst_redraw_, once);
            took = std::min(took, once);
        }
        EXPECT_LE(took, redraw_limit) << "after " << done << " events three redraws took " << took
                                      << " s or more" << History();

        // Memory, compared at one size: the picture and the toolkit's backing store follow it.
        Redraw(start_width_, start_height_, done);
        std::this_thread::sleep_for(300ms);
        const long rss = resident_kib(program_->Pid());
        if (baseline_kib_ < 0) {
            baseline_kib_ = rss;
        }
        std::printf("checkpoint %6d events: redraw %.3f s, resident %ld KiB (%+ld since the "
                    "first)\n",
                    done, took, rss, rss - baseline_kib_);
        std::fflush(stdout);
        if (bound_memory_) {
            EXPECT_LE(rss - baseline_kib_, options.memory_limit_kib)
                << "after " << done << " events resident memory grew by " << rss - baseline_kib_
                << " KiB" << History();
        }
        const std::string reports = sanitizer_reports(log_);
        EXPECT_EQ(reports, "") << "after " << done << " events" << History();
        return Alive() && reports.empty();
    }

    // Resizes the main window's client area and waits for the picture of that size to show a
    // valid cube; returns the seconds that took, or a large number when it never did.
    double Redraw(int width, int height, int done) {
        const auto start = clock_type::now();
        screen_->Resize(main_, width, height);
        cube_picture seen;
        while (clock_type::now() - start < 10s) {
            const x_image shot = screen_->Grab(main_);
            if (shot.width == width && shot.height == height) {
                seen = read_cube_picture(shot);
                if (seen.Valid()) {
                    return std::chrono::duration<double>(clock_type::now() - start).count();
                }
            }
            std::this_thread::sleep_for(5ms);
        }
        const std::string saved = SaveShot(done, width, height);
        const std::optional<x_client> w = screen_->Client(main_);
        ADD_FAILURE() << "after " << done << " events the picture at " << width << 'x' << height
                      << " shows no valid cube: " << seen.Describe() << " (saved as " << saved
                      << "; the window "
                      << (w ? (w->viewable ? "at " : "not viewable, at ") + std::to_string(w->x) +
                                  ',' + std::to_string(w->y)
                            : std::string("gone"))
                      << ")" << History();
        return 1e9;
    }

    // What the main window shows, as a PPM file in the temporary folder; returns its name.
    std::string SaveShot(int done, int width, int height) {
        const x_image shot = screen_->Grab(main_);
        const std::string name = testing::TempDir() + "desktop_storm_" + std::to_string(getpid()) +
                                 "_" + std::to_string(done) + "_" + std::to_string(width) + "x" +
                                 std::to_string(height) + ".ppm";
        std::ofstream out(name, std::ios::binary);
        out << "P6\n" << shot.width << ' ' << shot.height << "\n255\n";
        for (const std::uint32_t p : shot.pixels) {
            const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8),
                                 static_cast<char>(p)};
            out.write(rgb, 3);
        }
        return name;
    }

    std::string History() const {
        std::string text = "\nthe last events:";
        for (const std::string& e : recent_) {
            text += "\n  " + e;
        }
        text += "\nreplay: " + options.command;
        return text;
    }

    void Remember(const std::string& e) {
        recent_.push_back(e);
        if (recent_.size() > 30) {
            recent_.pop_front();
        }
    }

    std::string log_;
    std::unique_ptr<XSession> session_;
    std::unique_ptr<XScreen> screen_;
    std::unique_ptr<ChildProcess> program_;
    std::uint32_t main_ = 0;
    std::set<int> pressed_;
    std::set<std::uint32_t> reported_;
    std::deque<std::string> recent_;
    int start_width_ = 0;
    int start_height_ = 0;
    long baseline_kib_ = -1;
    // Whether a checkpoint holds the program's memory to the bound. Over two checkpoints a moment
    // apart after the start, the growth is the toolkit's first allocations, not a leak.
    bool bound_memory_ = true;
    double worst_redraw_ = 0;
};

TEST_F(DesktopStorm, LeavesTheProgramAliveWithAValidCubeAndBoundedMemory) {
    WarmUp();
    ASSERT_FALSE(HasFatalFailure());
    StormEvents events(options.seed);
    const auto start = clock_type::now();
    ASSERT_TRUE(Checkpoint(0, events));
    int done = 0;
    const auto until = start + std::chrono::duration<double>(options.minutes * 60);
    while (done < options.events && (options.minutes <= 0 || clock_type::now() < until)) {
        const storm_event e = events.Next();
        Remember(std::to_string(done) + ": " + e.Describe());
        Run(e);
        ++done;
        if (!Alive()) {
            ADD_FAILURE() << "the program ended after " << done << " events" << History();
            break;
        }
        if (done % options.every == 0 || done == options.events ||
            (options.minutes > 0 && clock_type::now() >= until)) {
            if (!Checkpoint(done, events)) {
                break;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(clock_type::now() - start).count();
    std::printf("storm: %d events in %.0f s; slowest redraw %.3f s\n", done, seconds,
                worst_redraw_);
    std::fflush(stdout);

    // The close box ends the program normally, and the leak check at its exit finds nothing.
    screen_->Close(main_);
    EXPECT_EQ(program_->Wait(60s), std::optional(0)) << "the program did not end normally";
    EXPECT_EQ(sanitizer_reports(log_), "") << History();
}

// A player may drag the window partly off the screen by its title bar. The checkpoint still reads
// the whole picture.
TEST_F(DesktopStorm, ChecksAWindowDraggedPartlyOffTheScreen) {
    StormEvents events(options.seed);
    bound_memory_ = false;
    ASSERT_TRUE(Checkpoint(0, events));
    screen_->Move(main_, -300, -200);
    // The window manager moves it when it gets to the request.
    std::optional<x_client> moved;
    for (const auto until = clock_type::now() + 10s;
         clock_type::now() < until && (!moved || moved->x >= 0);) {
        std::this_thread::sleep_for(50ms);
        moved = screen_->Client(main_);
    }
    ASSERT_TRUE(moved.has_value());
    ASSERT_LT(moved->x, 0) << "the window did not move";
    EXPECT_TRUE(Checkpoint(1, events));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const char* seed_variable = std::getenv("CUBE_STORM_SEED");
    std::string seed_source = "fresh";
    if (seed_variable != nullptr && *seed_variable != '\0') {
        options.seed = std::stoull(seed_variable);
        seed_source = "from CUBE_STORM_SEED";
    } else {
        options.seed = std::random_device{}();
    }
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        const bool has_value = k + 1 < argc;
        if (a == "--seed" && has_value) {
            options.seed = std::stoull(argv[++k]);
            seed_source = "from --seed";
        } else if (a == "--events" && has_value) {
            options.events = std::stoi(argv[++k]);
        } else if (a == "--every" && has_value) {
            options.every = std::max(1, std::stoi(argv[++k]));
        } else if (a == "--minutes" && has_value) {
            options.minutes = std::stod(argv[++k]);
        } else if (a == "--pace" && has_value) {
            options.pace = std::max(0.0, std::stod(argv[++k]));
        } else if (a == "--long") {
            options.events = 100000;
            options.every = 1000;
        } else if (a == "--program" && has_value) {
            options.program = argv[++k];
        } else if (a == "--launcher" && has_value) {
            options.launcher = argv[++k];
        } else if (a == "--memory-limit" && has_value) {
            options.memory_limit_kib = std::stol(argv[++k]);
        } else if (a == "--asan" && has_value) {
            options.asan = argv[++k];
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--seed N] [--events N] [--every N] [--long] [--minutes M] "
                "[--pace F] [--program P] [--launcher L] [--memory-limit KIB] [--asan O]\n",
                argv[0]);
            return 2;
        }
    }
    options.command = std::string(argv[0]) + " --seed " + std::to_string(options.seed) +
                      " --events " + std::to_string(options.events) + " --every " +
                      std::to_string(options.every);
    if (options.pace != 1) {
        std::ostringstream pace;
        pace << options.pace;
        options.command += " --pace " + pace.str();
    }
    if (options.program != ZORVAN_CUBE) {
        options.command += " --program " + options.program;
    }
    if (!options.launcher.empty()) {
        options.command += " --launcher " + options.launcher;
    }
    options.command += " --memory-limit " + std::to_string(options.memory_limit_kib);
    options.command += " --asan " + options.asan;
    std::printf("desktop storm, seed %llu (%s): %d events\nreplay: %s\n",
                static_cast<unsigned long long>(options.seed), seed_source.c_str(), options.events,
                options.command.c_str());
    std::fflush(stdout);
    return RUN_ALL_TESTS();
}
