#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "widgets/display.h"

namespace {

struct Case {
    const char* x11;
    const char* wayland;
    const char* platform;
    bool available;
};

const char* shown(const char* value) {
    return value != nullptr ? value : "unset";
}

void PrintTo(const Case& c, std::ostream* os) {
    *os << shown(c.x11) << ' ' << shown(c.wayland) << ' ' << shown(c.platform);
}

class Display : public testing::TestWithParam<Case> {};

TEST_P(Display, IsAvailableWhenAnyIsNamed) {
    const Case& c = GetParam();
    EXPECT_EQ(display_available(c.x11, c.wayland, c.platform), c.available);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Display,
    testing::Values(Case{nullptr, nullptr, nullptr, false}, Case{"", "", "", false},
                    Case{":0", nullptr, nullptr, true}, Case{nullptr, "wayland-0", nullptr, true},
                    Case{nullptr, nullptr, "offscreen", true}, Case{"", nullptr, "xcb", true}));

TEST(DisplayMessage, IsOneLineThatNamesAVirtualDisplay) {
    const std::string message = no_display_message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_NE(message.find("xvfb-run ./run.sh"), std::string::npos);
}

} // namespace
