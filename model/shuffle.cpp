// Random layer turns: axis, count and layer drawn in this order for every turn.

#include "model/cube.h"
#include "model/exact_divisor.h"
#include "model/layer_turns.h"
#include "model/random_source.h"

namespace {

// Indexed by the drawn axis.
constexpr const axes::axis* drawn_axes[3] = {&axes::axis03, &axes::axis24, &axes::axis15};

// randbelow(d) for a divisor fixed in advance.
std::uint32_t draw_below(const exact_divisor& d) {
    return d.remainder(static_cast<std::uint32_t>(draw_random()));
}

} // namespace

void cube::shuffle(int count) {
    // Never a whole cycle: up to three quarter turns, or 4N-1 one-cell steps of a band.
    const int largest_steps = mode == mode_band_step ? 4 * n - 1 : 3;
    const exact_divisor axis_count(3);
    const exact_divisor step_count(static_cast<std::uint32_t>(largest_steps));
    const exact_divisor layer_count(static_cast<std::uint32_t>(n));
    for (int t = 0; t < count; ++t) {
        const std::uint32_t a = draw_below(axis_count);
        const auto steps = static_cast<int>(draw_below(step_count)) + 1;
        const auto layer = static_cast<int>(draw_below(layer_count));
        turn_layer(*this, *drawn_axes[a], layer, steps);
    }
}
