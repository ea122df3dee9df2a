#pragma once
// The program's icon: the three visible faces of a cube in play, drawn by the game's own layout
// and drawing code, so that the icon and the window show the same cube.

#include <cstdint>
#include <string>
#include <vector>

class cube;

// The cube the icon shows: solved, then its top layer turned a quarter, so that two faces show
// two colours each, as a puzzle in play does.
cube icon_cube();

// A size x size picture of 0xAARRGGBB pixels, row after row: the hexagon of the visible faces as
// draw_cube paints it, centred, with everything around it transparent. Small sizes are drawn
// larger and reduced, so that the cells still show.
std::vector<std::uint32_t> icon_pixels(int size);

// A size x size picture for launchers that cut icons to their own shape: opaque `background`
// (0xAARRGGBB) everywhere, with the hexagon inside the central circle of 80% of the size, which
// every such shape keeps.
std::vector<std::uint32_t> maskable_icon_pixels(int size, std::uint32_t background);

// The same hexagon as a scalable picture: one polygon per cell, in the design units of the
// layout, with the frame drawn as the game draws it (a black line on a white one).
std::string icon_svg();
