#pragma once
// The model reports bad arguments by throwing the message text itself.

#include <string>

// The text thrown by `action`, or "" when it throws nothing.
template <typename Action> std::string thrown_message(Action action) {
    try {
        action();
    } catch (const char* message) {
        return message;
    }
    return "";
}
