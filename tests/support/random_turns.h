#pragma once
// What random turns make of a cube, worked out apart from the current cube and without moving the
// program's generator on.

#include <cstdint>

#include "model/cube.h"

// The cube `turns` random turns make of `before`, drawn from generator state `state`.
cube after_random_turns(cube before, std::uint64_t state, int turns);
