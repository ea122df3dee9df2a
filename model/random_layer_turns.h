#pragma once
// Random layer turns made cell by cell, for any edge: each turn's axis, count and layer are drawn
// in this order, each as randbelow would choose it from the value that `draw` gives.

#include <cstdint>

#include "model/cube.h"
#include "model/drawn_axes.h"
#include "model/exact_divisor.h"
#include "model/largest_steps.h"
#include "model/layer_turns.h"

namespace random_layer_turns_detail {

// Edge: as in turn_layer. Draw: a callable giving values 0 .. 2^31-1.
template <int Edge, class Draw> void turns(cube& c, int count, Draw& draw) {
    struct random_turn {
        const axes::axis* axis;
        int steps;
        int layer;
    };
    const int n = moves::edge_of<Edge>(c);
    const exact_divisor axis_count(3);
    const exact_divisor step_count(static_cast<std::uint32_t>(largest_steps(n, c.mode)));
    const exact_divisor layer_count(static_cast<std::uint32_t>(n));
    const auto below = [&](const exact_divisor& d) {
        return static_cast<int>(d.remainder(static_cast<std::uint32_t>(draw())));
    };
    const auto draw_turn = [&] {
        const int a = below(axis_count);
        const int steps = below(step_count) + 1;
        const int layer = below(layer_count);
        return random_turn{drawn_axes[a], steps, layer};
    };
    // Each turn is drawn while the one before it is made: the moves branch on the drawn count
    // and layer, and values ready in time make those branches cheap when they go the other
    // way. The draws keep their order, and none is made past the last turn.
    random_turn next = draw_turn();
    for (int t = 1; t <= count; ++t) {
        const random_turn now = next;
        if (t < count) {
            next = draw_turn();
        }
        turn_layer<Edge>(c, *now.axis, now.layer, now.steps);
    }
}

} // namespace random_layer_turns_detail

// count random layer turns; a count of 0 or less draws nothing and changes nothing.
template <class Draw> void random_layer_turns(cube& c, int count, Draw&& draw) {
    if (count <= 0) {
        return;
    }
    // The program's own cube gets moves laid out for its edge.
    if (c.n == 3) {
        random_layer_turns_detail::turns<3>(c, count, draw);
    } else {
        random_layer_turns_detail::turns<0>(c, count, draw);
    }
}
