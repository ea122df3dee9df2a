#pragma once
// Runs an event handler so that nothing it throws reaches the toolkit's event loop: the message
// is shown in the error box and the program goes on.

#include <functional>

// Runs handler if it is set. Catches the platform's Exception, standard exceptions, plain message
// strings (the model throws those) and anything else.
void run_handler(const std::function<void()>& handler);
