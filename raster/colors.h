#pragma once
// Colours as the program stores and draws them: 32-bit values in 0x00BBGGRR form,
// red in the low byte. Plain C++, shared by the model, the drawing and the windows.

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
