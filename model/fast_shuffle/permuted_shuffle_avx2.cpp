// The permuted scramble on AVX2, for processors without AVX-512 VBMI: each half of the 64 slots
// in one 32-byte register. vpshufb looks up 16 bytes within each 16-byte lane, so every quarter a
// result half can come from is first copied into both lanes (vpermq); then one vpshufb per such
// quarter and their OR give the half: four look-ups per turn where the slots' layout is by halves,
// eight where not. The masks are those of quarter_masks.h, each result half's two quarters side by
// side.

#include <immintrin.h>

#include <cstdint>

#include "model/fast_shuffle/permuted_shuffle.h"
#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"

#define CUBE_AVX2 __attribute__((target("avx2")))

namespace permuted_shuffle {

namespace {

using quarter_masks::half;
using quarter_masks::quarter;
using quarter_masks::quarters;

template <int Edge, int Mode> struct follow_avx2 {
    using masks = quarter_masks::masks<Edge, Mode>;
    static constexpr int steps = masks::steps;
    static constexpr int halves = 2;

    // For every turn, result half and source quarter: the masks of the half's two quarters.
    struct wide_masks {
        quarter_masks::layout slots;
        alignas(half) std::uint8_t of[masks::turns][halves][quarters][half];

        static wide_masks make(const turn_permutations::table& table) {
            const masks m = masks::make(table);
            wide_masks w{};
            w.slots = m.slots;
            for (int t = 0; t < masks::turns; ++t) {
                for (int h = 0; h < halves; ++h) {
                    for (int k = 0; k < masks::sources(m.slots.halves); ++k) {
                        for (int lane = 0; lane < 2; ++lane) {
                            for (int b = 0; b < quarter; ++b) {
                                w.of[t][h][k][lane * quarter + b] = m.of[t][2 * h + lane][k][b];
                            }
                        }
                    }
                }
            }
            return w;
        }
    };

    template <bool ByHalves>
    CUBE_AVX2 static void turns(const wide_masks& all, __m256i (&at)[halves], std::uint64_t& s,
                                int count) {
        constexpr int sources = masks::sources(ByHalves);
        for (int t = 0; t < count; ++t) {
            const auto& turn = all.of[next_turn_index<Edge, steps>(s)];
            __m256i next[halves];
            for (int h = 0; h < halves; ++h) {
                __m256i picked[sources];
                for (int k = 0; k < sources; ++k) {
                    // Quarter j of the slots in both lanes.
                    const int j = masks::window_start(ByHalves, 2 * h, k);
                    const __m256i source = j % 2 == 0 ? _mm256_permute4x64_epi64(at[j / 2], 0x44)
                                                      : _mm256_permute4x64_epi64(at[j / 2], 0xEE);
                    picked[k] = _mm256_shuffle_epi8(
                        source, _mm256_load_si256(reinterpret_cast<const __m256i*>(turn[h][k])));
                }
                for (int width = 1; width < sources; width *= 2) {
                    for (int k = 0; k + width < sources; k += 2 * width) {
                        picked[k] = _mm256_or_si256(picked[k], picked[k + width]);
                    }
                }
                next[h] = picked[0];
            }
            at[0] = next[0];
            at[1] = next[1];
        }
    }

    CUBE_AVX2 static void run(std::uint8_t* from, const turn_permutations::table& table, int count,
                              std::uint64_t& s) {
        // One set per edge and mode, as is the table it is made from.
        static const auto all = wide_masks::make(table);
        std::uint64_t state = s; // in a register, whatever the stores touch
        alignas(half) std::uint8_t laid[turn_permutations::slots];
        quarter_masks::lay(all.slots, from, laid);
        __m256i at[halves];
        for (int h = 0; h < halves; ++h) {
            at[h] = _mm256_load_si256(reinterpret_cast<const __m256i*>(laid + h * half));
        }
        if (all.slots.halves) {
            turns<true>(all, at, state, count);
        } else {
            turns<false>(all, at, state, count);
        }
        for (int h = 0; h < halves; ++h) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(laid + h * half), at[h]);
        }
        quarter_masks::gather(all.slots, laid, from);
        s = state;
    }
};

} // namespace

void follow_turns_avx2(const cube& c, turn_permutations::permutation& p, int count,
                       std::uint64_t& s) {
    follow_turns<follow_avx2>(c, p, count, s);
}

} // namespace permuted_shuffle
