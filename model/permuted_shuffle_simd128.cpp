// The permuted scramble on WebAssembly's 128-bit vectors: i8x16.swizzle is the byte shuffle that
// the SSSE3 path makes with pshufb, picking within one 16-byte quarter and giving 0 for an index
// of 16 or more. So the same masks serve: each quarter of the result is put together from one
// swizzle per source quarter, whose mask keeps the bytes that come from that quarter (0x80
// elsewhere, which gives 0).

#include <wasm_simd128.h>

#include "model/permuted_shuffle.h"
#include "model/random_turn_draws.h"

namespace permuted_shuffle {

namespace {

constexpr int quarters = 4;
constexpr int quarter = turn_permutations::slots / quarters;

template <int Edge, int Mode> struct follow_simd128 {
    static constexpr int steps = turn_permutations::largest_steps(Edge, Mode);
    static constexpr int turns = 3 * steps * Edge;

    // For every turn, result quarter and source quarter: the swizzle mask.
    struct masks {
        alignas(quarter) std::uint8_t of[turns][quarters][quarters][quarter];
    };

    static masks make(const turn_permutations::table& table) {
        masks m{};
        for (int t = 0; t < turns; ++t) {
            for (int d = 0; d < turn_permutations::slots; ++d) {
                const int from = table.turns[t].from[d];
                for (int source = 0; source < quarters; ++source) {
                    const bool here = from / quarter == source;
                    m.of[t][d / quarter][source][d % quarter] =
                        static_cast<std::uint8_t>(here ? from % quarter : 0x80);
                }
            }
        }
        return m;
    }

    // The bytes of one source quarter that the mask keeps, in their places in the result.
    static v128_t pick(v128_t source, const std::uint8_t* mask) {
        return wasm_i8x16_swizzle(source, wasm_v128_load(mask));
    }

    static void run(std::uint8_t* from, const turn_permutations::table& table, int count) {
        // One set per edge and mode, as is the table it is made from.
        static const masks all = make(table);
        std::uint64_t s = random_detail::state;
        v128_t at[quarters];
        for (int q = 0; q < quarters; ++q) {
            at[q] = wasm_v128_load(from + q * quarter);
        }
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            v128_t next[quarters];
            for (int q = 0; q < quarters; ++q) {
                next[q] =
                    wasm_v128_or(wasm_v128_or(pick(at[0], turn[q][0]), pick(at[1], turn[q][1])),
                                 wasm_v128_or(pick(at[2], turn[q][2]), pick(at[3], turn[q][3])));
            }
            for (int q = 0; q < quarters; ++q) {
                at[q] = next[q];
            }
        }
        for (int q = 0; q < quarters; ++q) {
            wasm_v128_store(from + q * quarter, at[q]);
        }
        random_detail::state = s;
    }
};

} // namespace

void random_turns_simd128(cube& c, int count) {
    random_turns<follow_simd128>(c, count);
}

} // namespace permuted_shuffle
