#pragma once
// The two colour forms of the program: TColor (0x00BBGGRR, as the cube and the drawing hold them)
// and the bitmap's pixel words, in the order the front end shows without converting them: the
// desktop's 0xFFRRGGBB words, or the browser's R, G, B, A bytes (CUBE_PIXELS_RGBA), which a
// little-endian word holds as 0xFFBBGGRR.

#include <cstdint>

#include "raster/colors.h"

inline constexpr std::uint32_t opaque_alpha = 0xFF000000u;

#ifdef CUBE_PIXELS_RGBA
inline constexpr std::uint32_t to_pixel(TColor c) {
    return opaque_alpha | (c & 0xFFFFFFu);
}

inline constexpr TColor to_color(std::uint32_t pixel) {
    return pixel & 0xFFFFFFu;
}
#else
inline constexpr std::uint32_t to_pixel(TColor c) {
    return opaque_alpha | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

inline constexpr TColor to_color(std::uint32_t pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}
#endif
