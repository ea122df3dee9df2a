#pragma once
// The languages a POSIX system asks for, in gettext's order.

#include <string>
#include <vector>

// The list of LANGUAGE (colon-separated), then the first set of LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> posix_preferred_languages();
