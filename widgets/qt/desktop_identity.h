#pragma once
// The program as the desktop knows it: the application id that names its desktop entry and icon,
// and the window icon.

#include <string>

// Called once the toolkit's application exists, with the id the application gives; an empty id
// announces no desktop entry.
void announce_desktop_identity(const std::string& id);
