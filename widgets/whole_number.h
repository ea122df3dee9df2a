#pragma once
// Reading a whole number typed by the user.

#include <optional>
#include <string_view>

// The 32-bit whole number that text spells: optional blanks, an optional sign, decimal digits,
// optional blanks. Nothing for any other text or a number beyond the 32-bit range.
std::optional<int> parse_whole_number(std::string_view text);
