#pragma once
// The random input of a desktop storm, drawn from a seeded generator: the same seed gives the same
// events in the same order. Points are fractions of the main window's client area (a little
// beyond it, to reach the frame) or of the whole screen, so that a replay aims at the same places
// whatever the window's size is by then.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

enum class storm_action {
    move,            // the pointer moves to `at`
    press,           // `button` goes down at `at`
    release,         // `button` goes up at `at`
    drag,            // `button` down at `at`, through `path`, up at the last point of `path`
    key,             // `key` pressed and released
    hold_key,        // `key` held down for `milliseconds`
    menu,            // the menu bar by keyboard: Alt, Right `steps` times, Enter
    minimise,        // the main window, or with `secondary` the newest other window
    maximise,        // the main window
    restore,         // the main window out of maximised, then it and with `secondary` the newest
                     // other window out of minimised, raised and focused
    resize,          // the main window's client area to `width` x `height`
    close_secondary, // the close request to the newest secondary window
};

struct storm_point {
    bool on_window = true; // a fraction of the window's client area, else of the screen
    double fx = 0;
    double fy = 0;
};

struct storm_event {
    storm_action action = storm_action::move;
    storm_point at;
    std::vector<storm_point> path;
    int button = 1; // 1 left, 2 middle, 3 right, 4 and 5 the wheel
    std::string key;
    int milliseconds = 0;
    int steps = 0;
    int width = 0;
    int height = 0;
    bool secondary = false;
    int pause_ms = 0; // before the next event

    std::string Describe() const;
};

class StormEvents {
public:
    explicit StormEvents(std::uint64_t seed) : random_(seed) {}
    storm_event Next();
    // A size for the picture at a checkpoint: large enough to read every cell.
    std::pair<int, int> CheckSize();

private:
    storm_point Point();
    int Uniform(int low, int high);
    std::mt19937_64 random_;
};
