// The built program when its display cannot be opened or goes away while it runs: it ends with a
// failing status and one line of its own, never by a signal (a crash, an abort, a core dump).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/child_process.h"
#include "support/x_server.h"
#include "widgets/display.h"

namespace {

using namespace std::chrono_literals;

// A file of this process's own for the program's output: other tests may run meanwhile.
std::string output_file(const std::string& name) {
    return testing::TempDir() + "zorvan_cube_" + name + "_" + std::to_string(getpid()) + ".txt";
}

std::string contents(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A display name that no server of this machine has: no lock file and no socket of that number.
std::string display_with_no_server() {
    for (int number = 4000;; ++number) {
        const std::string n = std::to_string(number);
        if (!std::filesystem::exists("/tmp/.X" + n + "-lock") &&
            !std::filesystem::exists("/tmp/.X11-unix/X" + n)) {
            return ":" + n;
        }
    }
}

struct UnopenedCase {
    const char* name;
    bool server_missing; // DISPLAY names a display with no server
    const char* platform;
};

void PrintTo(const UnopenedCase& c, std::ostream* os) {
    *os << c.name;
}

class DisplayNotOpened : public testing::TestWithParam<UnopenedCase> {};

// The same line as for a machine with no display named at all, and status 1.
TEST_P(DisplayNotOpened, EndsWithTheNoDisplayLine) {
    const UnopenedCase& c = GetParam();
    child_options options;
    options.display = c.server_missing ? display_with_no_server() : "";
    options.environment = {std::string("QT_QPA_PLATFORM=") + c.platform};
    options.output = output_file("unopened");
    ChildProcess program({ZORVAN_CUBE}, options);
    EXPECT_EQ(program.Wait(30s), std::optional(1));
    EXPECT_EQ(contents(options.output), std::string(no_display_message) + "\n");
    std::filesystem::remove(options.output);
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayNotOpened,
                         testing::Values(UnopenedCase{"NoServer", true, "xcb"},
                                         UnopenedCase{"NoSuchPlatform", false, "nonexistent"}),
                         [](const testing::TestParamInfo<UnopenedCase>& info) {
                             return info.param.name;
                         });

enum class Loss { server_ends, window_killed };

void PrintTo(Loss loss, std::ostream* os) {
    *os << (loss == Loss::server_ends ? "ServerEnds" : "WindowKilled");
}

class DisplayLost : public testing::TestWithParam<Loss> {};

// The connection ends from the far side: the X server ends (as when an ssh -X session drops), or
// the server drops the program's connection (as xkill makes it).
TEST_P(DisplayLost, EndsWithALineOfItsOwn) {
    auto server = std::make_unique<XServer>();
    const std::string display = server->Display();
    ASSERT_FALSE(display.empty()) << "no display could be started";
    child_options options = qt_program_on(display);
    // The sanitizer build looks for leaks as the program ends: those of the system's libraries,
    // whose objects the program leaves to exit, are not the game's.
    options.environment.push_back("LSAN_OPTIONS=suppressions=" LSAN_SUPPRESSIONS
                                  ":print_suppressions=0");
    options.output = output_file("lost");
    ChildProcess program({ZORVAN_CUBE}, options);
    const auto found = output_of("DISPLAY=" + display + " timeout 30 " + XDOTOOL +
                                 " search --sync --onlyvisible --name '^Кубик Зорвана$'");
    ASSERT_TRUE(found.has_value()) << "the window did not appear";
    if (GetParam() == Loss::server_ends) {
        server.reset();
    } else {
        const std::string window = found->substr(0, found->find('\n'));
        ASSERT_TRUE(output_of("DISPLAY=" + display + " " + XDOTOOL + " windowkill " + window));
    }

    const std::optional<int> status = program.Wait(30s);
    ASSERT_TRUE(status.has_value()) << "the program did not end";
    EXPECT_NE(*status, 0);
    EXPECT_LT(*status, 128) << "ended by signal " << *status - 128;
    const std::string output = contents(options.output);
    const std::string line = std::string(display_lost_message) + "\n";
    EXPECT_TRUE(output.size() >= line.size() && output.ends_with(line)) << output;
    std::filesystem::remove(options.output);
}

INSTANTIATE_TEST_SUITE_P(Losses, DisplayLost,
                         testing::Values(Loss::server_ends, Loss::window_killed),
                         [](const testing::TestParamInfo<Loss>& info) {
                             return testing::PrintToString(info.param);
                         });

} // namespace
