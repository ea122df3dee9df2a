// What only the browser's front end has, beside the table: its windows over the page are laid out
// in CSS pixels, so their pictures follow the page's pixel density by themselves.
#include <gtest/gtest.h>

#include <memory>

#include "contract/driver.h"
#include "widgets/frontend.h"

namespace {

using contract::driver;

struct Scales final : frontend::Listener {
    int changes = 0;
    void ScaleChanged() override { ++changes; }
};

// Makes a picture on the window when the page is resized: after the browser has the new density
// and before it tells the page of it, which comes after the resize.
struct MakesAPicture final : frontend::Listener {
    frontend::Window* window = nullptr;
    Scales* scales = nullptr;
    frontend::Control* made = nullptr;
    void Resized() override {
        if (made == nullptr) {
            made = frontend::create_control(window, frontend::Kind::picture, scales);
            frontend::set_bounds(made, 0, 0, 60, 40);
        }
    }
};

TEST(BrowserPictures, APictureMadeAtTheNewDensityHearsOfNoChange) {
    MakesAPicture page_events;
    frontend::Window* page = frontend::create_window(&page_events);
    frontend::set_client_size(page, 320, 200);
    frontend::set_main_window(page);
    frontend::show_window(page);
    Scales window_events;
    frontend::Window* window = frontend::create_window(&window_events);
    frontend::set_client_size(window, 120, 80);
    Scales before;
    frontend::Control* picture = frontend::create_control(window, frontend::Kind::picture, &before);
    frontend::set_bounds(picture, 0, 0, 120, 80);
    frontend::show_window(window);
    Scales after;
    page_events.window = window;
    page_events.scales = &after;

    ASSERT_TRUE(driver().move_to_scale(window, 2));
    EXPECT_TRUE(driver().wait_until([&] { return before.changes == 1; }));
    ASSERT_NE(page_events.made, nullptr);
    EXPECT_EQ(frontend::device_scale(page_events.made), 2);
    EXPECT_EQ(after.changes, 0);

    frontend::destroy_control(page_events.made);
    frontend::destroy_control(picture);
    frontend::destroy_window(window);
    frontend::destroy_window(page);
}

} // namespace
