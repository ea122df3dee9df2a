#pragma once
// The languages a POSIX system asks for, in gettext's order.

#include <string>
#include <vector>

// The list of LANGUAGE (colon-separated), then the first set of LC_ALL, LC_MESSAGES and LANG. As
// in gettext, LANGUAGE counts only when the locale of messages, as the program has set it from
// the environment (setlocale(LC_ALL, ""), which QCoreApplication calls), is not the C locale.
std::vector<std::string> posix_preferred_languages();
