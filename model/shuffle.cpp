// Random layer turns: axis, count and layer drawn in this order for every turn.

#include "model/cube.h"
#include "model/drawn_axes.h"
#include "model/exact_divisor.h"
#include "model/layer_turns.h"
#include "model/permuted_shuffle.h"
#include "model/random_source.h"
#include "model/shuffle_path.h"
#include "model/turn_permutations.h"

namespace {

// randbelow(d) for a divisor fixed in advance.
int draw_below(const exact_divisor& d) {
    return static_cast<int>(d.remainder(static_cast<std::uint32_t>(draw_random())));
}

struct random_turn {
    const axes::axis* axis;
    int steps;
    int layer;
};

// Edge: as in turn_layer.
template <int Edge> void random_turns(cube& c, int count) {
    if (count <= 0) {
        return;
    }
    const int n = moves::edge_of<Edge>(c);
    // Never a whole cycle: up to three quarter turns, or 4N-1 one-cell steps of a band.
    const int largest_steps = c.mode == cube::mode_band_step ? 4 * n - 1 : 3;
    const exact_divisor axis_count(3);
    const exact_divisor step_count(static_cast<std::uint32_t>(largest_steps));
    const exact_divisor layer_count(static_cast<std::uint32_t>(n));
    auto draw_turn = [&] {
        const int a = draw_below(axis_count);
        const int steps = draw_below(step_count) + 1;
        const int layer = draw_below(layer_count);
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

} // namespace

void cube::shuffle(int count) {
    // Small cubes follow cell indices instead of colours, unless tests script the draws.
    const bool known_mode = mode == mode_band || mode == mode_standard || mode == mode_band_step;
    if (count > 0 && known_mode && turn_permutations::fits(n) && random_detail::script == nullptr) {
        switch (shuffle_path_in_use()) {
        case shuffle_path::vbmi_permutes:
            permuted_shuffle::random_turns_vbmi(*this, count);
            return;
        case shuffle_path::ssse3_permutes:
            permuted_shuffle::random_turns_ssse3(*this, count);
            return;
        case shuffle_path::simd128_permutes:
#ifdef __wasm__
            permuted_shuffle::random_turns_simd128(*this, count);
            return;
#else
            break; // only WebAssembly runs it
#endif
        case shuffle_path::cell_turns:
            break;
        }
    }
    // The program's own cube gets moves laid out for its edge.
    if (n == 3) {
        random_turns<3>(*this, count);
    } else {
        random_turns<0>(*this, count);
    }
}
