#pragma once
// The axes of random turns, indexed by the drawn value.

#include "model/axes.h"

inline constexpr const axes::axis* drawn_axes[3] = {&axes::axis03, &axes::axis24, &axes::axis15};
