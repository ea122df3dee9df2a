#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "widgets/error_box.h"
#include "widgets/exception.h"
#include "widgets/handler_guard.h"

namespace {

// Collects the messages that would go to the error box.
class HandlerGuard : public testing::Test {
protected:
    void SetUp() override {
        error_reporter = [this](const std::string& m) { shown.push_back(m); };
    }
    void TearDown() override { error_reporter = nullptr; }

    std::vector<std::string> shown;
};

TEST_F(HandlerGuard, RunsTheHandlerAndShowsNothingWhenItReturns) {
    int runs = 0;
    run_handler([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HandlerGuard, AnEmptyHandlerIsNoEvent) {
    run_handler(nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HandlerGuard, ShowsThePlatformExceptionMessage) {
    run_handler([] { throw Exception("Нет места"); });
    EXPECT_EQ(shown, std::vector<std::string>{"Нет места"});
}

TEST_F(HandlerGuard, ShowsAStandardExceptionMessage) {
    run_handler([] { throw std::out_of_range("index"); });
    EXPECT_EQ(shown, std::vector<std::string>{"index"});
}

TEST_F(HandlerGuard, ShowsAPlainMessageString) {
    run_handler([] { throw "Неверный номер слоя"; });
    EXPECT_EQ(shown, std::vector<std::string>{"Неверный номер слоя"});
}

TEST_F(HandlerGuard, ShowsSomethingForAnyOtherThrow) {
    run_handler([] { throw 42; });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown.front().empty());
}

TEST_F(HandlerGuard, GoesOnAfterAnError) {
    int runs = 0;
    run_handler([] { throw "first"; });
    run_handler([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"first"});
}

} // namespace
