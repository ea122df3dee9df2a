// The slots' layout for the 16-byte shuffles of quarter_masks.h. Made once per edge and mode,
// and applied once per run of turns: plain loops.

#include "model/fast_shuffle/quarter_masks.h"

#include <algorithm>
#include <numeric>

namespace quarter_masks {

layout lay_out(const turn_permutations::table& table, int turns) {
    constexpr int slots = turn_permutations::slots;
    std::uint8_t group[slots];
    std::iota(group, group + slots, 0);
    const auto root = [&group](int d) {
        while (group[d] != d) {
            d = group[d] = group[group[d]];
        }
        return d;
    };
    for (int t = 0; t < turns; ++t) {
        for (int d = 0; d < slots; ++d) {
            group[root(d)] = static_cast<std::uint8_t>(root(table.turns[t].from[d]));
        }
    }
    int size[slots] = {};
    int order[slots];
    for (int d = 0; d < slots; ++d) {
        ++size[root(d)];
        order[d] = d;
    }
    // Largest groups first, each group's slots together and in their order.
    const auto key = [&](int d) {
        return (slots - size[root(d)]) * slots * slots + root(d) * slots + d;
    };
    std::sort(order, order + slots, [&](int a, int b) { return key(a) < key(b); });
    int filled[2] = {0, 0};
    int half_of[slots];
    for (const int d : order) {
        if (root(d) == d) {
            const int h = filled[0] + size[d] <= half ? 0 : 1;
            half_of[d] = h;
            filled[h] += size[d];
        }
    }
    layout l{};
    l.halves = filled[1] <= half;
    for (const int d : order) {
        const int h = half_of[root(d)];
        l.place[d] = static_cast<std::uint8_t>(l.halves ? h * half + --filled[h] : d);
    }
    return l;
}

void lay(const layout& l, const std::uint8_t* from, std::uint8_t* laid) {
    for (int d = 0; d < turn_permutations::slots; ++d) {
        laid[l.place[d]] = from[d];
    }
}

void gather(const layout& l, const std::uint8_t* laid, std::uint8_t* from) {
    for (int d = 0; d < turn_permutations::slots; ++d) {
        from[d] = laid[l.place[d]];
    }
}

} // namespace quarter_masks
