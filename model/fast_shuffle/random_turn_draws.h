#pragma once
// The draws of one random turn - axis, count, layer, in this order - from a copy of the
// generator's state, for loops that keep the state in a register and draw ahead.

#include <cstdint>

#include "model/exact_divisor.h"
#include "model/random_source.h"

// The generator's state after `turns` more random turns from state s: each turn draws three values.
constexpr std::uint64_t state_after_turns(std::uint64_t s, std::uint64_t turns) {
    return s + 3 * turns * wyrand::step;
}

// The turn's index in a turn_permutations::table, for edge Edge and Steps possible counts;
// advances s by three draws, as draw_random would advance the generator's state.
template <int Edge, int Steps> inline int next_turn_index(std::uint64_t& s) {
    // Divisors known at compile time: each remainder is a multiplication by a constant.
    constexpr exact_divisor by_axes(3);
    constexpr exact_divisor by_steps(Steps);
    constexpr exact_divisor by_layers(Edge);
    // Three values of one Weyl sequence: none waits for another's mixing.
    const std::uint64_t s0 = s + wyrand::step;
    const std::uint64_t s1 = s + 2 * wyrand::step;
    const std::uint64_t s2 = s + 3 * wyrand::step;
    s = s2;
    const auto axis = by_axes.remainder(static_cast<std::uint32_t>(wyrand::value_at(s0)));
    const auto steps = by_steps.remainder(static_cast<std::uint32_t>(wyrand::value_at(s1)));
    const auto layer = by_layers.remainder(static_cast<std::uint32_t>(wyrand::value_at(s2)));
    return static_cast<int>((axis * Steps + steps) * Edge + layer);
}
