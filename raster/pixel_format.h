#pragma once
// The two colour forms of the program: TColor (0x00BBGGRR, as the cube and the drawing hold them)
// and the bitmap's pixel words (0xFFRRGGBB, as the window shows them without conversion).

#include <cstdint>

#include "raster/colors.h"

inline constexpr std::uint32_t opaque_alpha = 0xFF000000u;

inline constexpr std::uint32_t to_pixel(TColor c) {
    return opaque_alpha | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

inline constexpr TColor to_color(std::uint32_t pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}
