#pragma once
// The program as the desktop knows it: the application id that names its desktop entry and icon,
// and the window icon.

// Called once the toolkit's application exists.
void announce_desktop_identity();
