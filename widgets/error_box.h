#pragma once
// Shows an error message to the user. The reporter can be replaced, so that tests on a screenless
// platform see the message instead of a box that would wait for a click.

#include <functional>
#include <string>

using TErrorReporter = std::function<void(const std::string& message)>;

// The current reporter; an empty one means the modal error box.
extern TErrorReporter error_reporter;

void show_error(const std::string& message);
