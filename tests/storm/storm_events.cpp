#include "storm_events.h"

#include <array>
#include <sstream>

namespace {

// The keys the player may press: the dialogs' keys, the menu key, the arrows alone and with Shift,
// which move the keyboard's cursor and turn from it, digits and letters.
const std::array<const char*, 20> named_keys = {
    "Return", "Escape", "Tab",      "space",      "Alt_L",      "Up",         "Down",
    "Left",   "Right",  "KP_Enter", "BackSpace",  "minus",      "Home",       "ISO_Left_Tab",
    "Delete", "End",    "shift+Up", "shift+Down", "shift+Left", "shift+Right"};

const char* action_name(storm_action a) {
    switch (a) {
    case storm_action::move:
        return "move";
    case storm_action::press:
        return "press";
    case storm_action::release:
        return "release";
    case storm_action::drag:
        return "drag";
    case storm_action::key:
        return "key";
    case storm_action::hold_key:
        return "hold";
    case storm_action::menu:
        return "menu";
    case storm_action::minimise:
        return "minimise";
    case storm_action::maximise:
        return "maximise";
    case storm_action::restore:
        return "restore";
    case storm_action::resize:
        return "resize";
    case storm_action::close_secondary:
        return "close-secondary";
    }
    return "?";
}

} // namespace

std::string storm_event::Describe() const {
    std::ostringstream out;
    out << action_name(action);
    const auto point = [&](const storm_point& p) {
        out << (p.on_window ? " window(" : " screen(") << p.fx << ',' << p.fy << ')';
    };
    switch (action) {
    case storm_action::move:
        point(at);
        break;
    case storm_action::press:
    case storm_action::release:
        out << " button " << button;
        point(at);
        break;
    case storm_action::drag:
        out << " button " << button;
        point(at);
        for (const storm_point& p : path) {
            point(p);
        }
        break;
    case storm_action::key:
        out << ' ' << key;
        break;
    case storm_action::hold_key:
        out << ' ' << key << ' ' << milliseconds << " ms";
        break;
    case storm_action::menu:
        out << " command " << steps;
        break;
    case storm_action::resize:
        out << ' ' << width << 'x' << height;
        break;
    case storm_action::minimise:
    case storm_action::restore:
        out << (secondary ? " secondary" : " main");
        break;
    default:
        break;
    }
    return out.str();
}

int StormEvents::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

storm_point StormEvents::Point() {
    storm_point p;
    p.on_window = Uniform(0, 9) < 7;
    // On the window: a tenth beyond each edge reaches the frame and the title bar.
    const double low = p.on_window ? -0.1 : 0.0;
    const double high = p.on_window ? 1.1 : 1.0;
    std::uniform_real_distribution<double> along(low, high);
    p.fx = along(random_);
    p.fy = along(random_);
    return p;
}

storm_event StormEvents::Next() {
    storm_event e;
    const int roll = Uniform(0, 999);
    if (roll < 230) {
        e.action = storm_action::move;
        e.at = Point();
    } else if (roll < 340) {
        e.action = storm_action::press;
        e.button = Uniform(1, 5);
        e.at = Point();
    } else if (roll < 450) {
        e.action = storm_action::release;
        e.button = Uniform(1, 5);
        e.at = Point();
    } else if (roll < 560) {
        e.action = storm_action::drag;
        e.button = Uniform(1, 3);
        e.at = Point();
        for (int k = Uniform(1, 5); k > 0; --k) {
            e.path.push_back(Point());
        }
    } else if (roll < 780) {
        e.action = storm_action::key;
        const int which = Uniform(0, 2);
        if (which == 0) {
            e.key = named_keys[static_cast<std::size_t>(Uniform(0, named_keys.size() - 1))];
        } else if (which == 1) {
            e.key = std::string(1, static_cast<char>('0' + Uniform(0, 9)));
        } else {
            e.key = std::string(1, static_cast<char>('a' + Uniform(0, 25)));
        }
    } else if (roll < 800) {
        e.action = storm_action::hold_key;
        e.key = Uniform(0, 2) == 0 ? "Return" : "Escape";
        e.milliseconds = Uniform(100, 800);
    } else if (roll < 900) {
        e.action = storm_action::menu;
        e.steps = Uniform(0, 3); // scramble, reset, random turns, help
    } else if (roll < 920) {
        e.action = storm_action::minimise;
        e.secondary = Uniform(0, 1) == 0;
    } else if (roll < 940) {
        e.action = storm_action::maximise;
    } else if (roll < 960) {
        e.action = storm_action::restore;
        e.secondary = Uniform(0, 1) == 0;
    } else if (roll < 985) {
        e.action = storm_action::resize;
        // Tiny sizes as often as ordinary ones.
        if (Uniform(0, 1) == 0) {
            e.width = Uniform(1, 40);
            e.height = Uniform(1, 40);
        } else {
            e.width = Uniform(41, 1200);
            e.height = Uniform(41, 900);
        }
    } else {
        e.action = storm_action::close_secondary;
    }
    e.pause_ms = Uniform(0, 3) == 0 ? Uniform(50, 300) : Uniform(0, 30);
    return e;
}

std::pair<int, int> StormEvents::CheckSize() {
    return {Uniform(490, 900), Uniform(330, 700)};
}
