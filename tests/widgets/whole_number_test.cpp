#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "widgets/whole_number.h"

namespace {

struct Case {
    std::string text;
    std::optional<int> value;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class WholeNumber : public testing::TestWithParam<Case> {};

TEST_P(WholeNumber, ReadsTheNumberOrNothing) {
    EXPECT_EQ(parse_whole_number(GetParam().text), GetParam().value)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeNumber,
    testing::Values(Case{"0", 0}, Case{"25", 25}, Case{"10000", 10000}, Case{"-5", -5},
                    Case{"+7", 7}, Case{"-0", 0}, Case{"007", 7}, Case{" 12 ", 12},
                    Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1},
                    Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
                    Case{"99999999999", std::nullopt},
                    Case{"99999999999999999999999999", std::nullopt}, Case{"", std::nullopt},
                    Case{" ", std::nullopt}, Case{"-", std::nullopt}, Case{"+", std::nullopt},
                    Case{"abc", std::nullopt}, Case{"12abc", std::nullopt},
                    Case{"1 2", std::nullopt}, Case{"--1", std::nullopt}, Case{"1.5", std::nullopt},
                    Case{"0x10", std::nullopt}, Case{"١٢", std::nullopt}));

} // namespace
