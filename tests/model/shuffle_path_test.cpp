// Every way of making the random turns against the plain one: each value drawn by randbelow,
// each turn made by the public layer turn.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "cube_cells.h"
#include "model/cube.h"
#include "model/fast_shuffle/quarter_masks.h"
#include "model/fast_shuffle/random_turn_draws.h"
#include "model/fast_shuffle/shuffle_path.h"
#include "model/fast_shuffle/turn_permutations.h"
#include "model/random.h"
#include "model/random_layer_turns.h"
#include "model/shuffle.h"

namespace {

constexpr int edges[] = {2, 3, 4, 5, 50};
constexpr int modes[] = {cube::mode_band, cube::mode_standard, cube::mode_band_step};
constexpr std::uint64_t seeds[] = {0, 1, 1700000000, 0x9E3779B97F4A7C15u, ~std::uint64_t{0}};

void plain_random_turns(cube& c, int turns) {
    const int largest = c.mode == cube::mode_band_step ? 4 * c.n - 1 : 3;
    for (int t = 0; t < turns; ++t) {
        const int axis = randbelow(3);
        const int count = randbelow(largest) + 1;
        const int layer = randbelow(c.n);
        all_axes[2 - axis].twist(c, layer, count); // drawn 0, 1, 2: twist03, twist24, twist15
    }
}

// The next raw values of the generator, to show where a scramble left it.
std::vector<int> next_values() {
    return {randbelow(INT_MIN), randbelow(INT_MIN), randbelow(INT_MIN)};
}

// Cells holding whatever values, many of them alike, as a caller may put there.
std::unique_ptr<cube> arbitrary_cube(int n, int mode, std::uint64_t seed) {
    auto c = make_cube(n, mode);
    std::uint64_t x = seed ^ 0x2545F4914F6CDD1Du;
    for (int f = 0; f < 6; ++f) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                x = x * 6364136223846793005u + 1442695040888963407u;
                const auto value = static_cast<TColor>(x >> 32);
                c->cells[f][i][j] = (x >> 20) % 3 == 0 ? value % 4 : value;
            }
        }
    }
    return c;
}

std::unique_ptr<cube> start_cube(bool arbitrary, int n, int mode, std::uint64_t seed) {
    return arbitrary ? arbitrary_cube(n, mode, seed) : labelled_cube(n, mode);
}

// Ways of asking for the scramble, all of which must give the plain scramble's cube.
struct scramble_way {
    const char* name;
    void (*run)(cube& c, int turns);
};

const scramble_way ways[] = {
    {"fastest path",
     [](cube& c, int turns) {
         use_shuffle_path(fastest_shuffle_path());
         c.shuffle(turns);
     }},
    {"cell turns (the baseline) forced",
     [](cube& c, int turns) {
         use_shuffle_path(shuffle_path::cell_turns);
         c.shuffle(turns);
     }},
    {"SSSE3 permutes forced",
     [](cube& c, int turns) {
         use_shuffle_path(shuffle_path::ssse3_permutes);
         c.shuffle(turns);
     }},
    {"AVX2 permutes forced",
     [](cube& c, int turns) {
         use_shuffle_path(shuffle_path::avx2_permutes);
         c.shuffle(turns);
     }},
    {"cell by cell, drawing through randbelow",
     [](cube& c, int turns) { random_layer_turns(c, turns, [] { return randbelow(INT_MIN); }); }},
};

class FastShuffle : public ::testing::Test {
protected:
    void TearDown() override { use_shuffle_path(fastest_shuffle_path()); }
};

TEST_F(FastShuffle, PathsCanBeForcedAndTheBaselineAlwaysRuns) {
    EXPECT_TRUE(processor_runs(shuffle_path::cell_turns));
    EXPECT_TRUE(processor_runs(fastest_shuffle_path()));
    for (const shuffle_path path : {shuffle_path::cell_turns, shuffle_path::ssse3_permutes,
                                    shuffle_path::avx2_permutes, shuffle_path::vbmi_permutes,
                                    shuffle_path::simd128_permutes, shuffle_path::neon_permutes}) {
        use_shuffle_path(path);
        EXPECT_EQ(shuffle_path_in_use(), processor_runs(path) ? path : fastest_shuffle_path());
    }
}

TEST_F(FastShuffle, EveryWayEqualsThePlainScrambleAndLeavesTheGeneratorAlike) {
    for (const int n : edges) {
        for (const int mode : modes) {
            for (const bool arbitrary : {false, true}) {
                for (const std::uint64_t seed : seeds) {
                    const int turns = n == 50 ? 150 : 400;
                    const auto expected = start_cube(arbitrary, n, mode, seed);
                    seed_random(seed);
                    plain_random_turns(*expected, turns);
                    const std::vector<int> expected_next = next_values();
                    for (const scramble_way& way : ways) {
                        SCOPED_TRACE(testing::Message()
                                     << way.name << ": n=" << n << " mode=" << mode << " seed="
                                     << seed << (arbitrary ? " arbitrary cells" : " labelled"));
                        const auto c = start_cube(arbitrary, n, mode, seed);
                        seed_random(seed);
                        way.run(*c, turns);
                        ASSERT_EQ(next_values(), expected_next);
                        ASSERT_EQ(first_difference(*c, *expected), "");
                        ASSERT_TRUE(outside_untouched(*c, sentinel));
                    }
                }
            }
        }
    }
}

TEST_F(FastShuffle, ScrambleInPiecesEqualsOneScramble) {
    const int turns = 300;
    const std::vector<int> pieces[] = {
        {0, 300}, {300, 0}, {1, 299}, {299, 1}, {150, 150}, {7, 64, 1, 228}, {-3, 300, INT_MIN},
    };
    for (const int n : {2, 3, 4, 50}) {
        for (const int mode : modes) {
            for (const std::uint64_t seed : seeds) {
                const auto expected = arbitrary_cube(n, mode, seed);
                seed_random(seed);
                plain_random_turns(*expected, turns);
                const std::vector<int> expected_next = next_values();
                for (const std::vector<int>& counts : pieces) {
                    SCOPED_TRACE(testing::Message()
                                 << "n=" << n << " mode=" << mode << " seed=" << seed
                                 << " first piece " << counts[0] << " of " << counts.size());
                    const auto c = arbitrary_cube(n, mode, seed);
                    seed_random(seed);
                    for (const int count : counts) {
                        c->shuffle(count);
                    }
                    ASSERT_EQ(next_values(), expected_next);
                    ASSERT_EQ(first_difference(*c, *expected), "");
                }
            }
        }
    }
}

// A long scramble may be made in two parts, each on its own permutation, the second from the
// state the first leaves; composed, they move the colours as the turns one after another.
TEST(TurnPermutations, ComposedTurnsMoveTheColoursAsOneAfterAnother) {
    namespace tp = turn_permutations;
    for (const int n : {2, 3}) {
        for (const int mode : modes) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " mode=" << mode);
            const auto start = arbitrary_cube(n, mode, 7);
            const tp::table& table = tp::of(*start);
            const int turns = 3 * largest_steps(n, mode) * n;
            for (int a = 0; a < turns; ++a) {
                const tp::permutation& first = table.turns[a];
                const auto slots = [](const tp::permutation& p) {
                    return std::vector(p.from, p.from + tp::slots);
                };
                ASSERT_EQ(slots(tp::then(tp::unmoved(), first)), slots(first));
                ASSERT_EQ(slots(tp::then(first, tp::unmoved())), slots(first));
                for (int b = 0; b < turns; ++b) {
                    cube one = *start;
                    tp::move_colours(one, first);
                    tp::move_colours(one, table.turns[b]);
                    cube both = *start;
                    tp::move_colours(both, tp::then(first, table.turns[b]));
                    ASSERT_EQ(first_difference(both, one), "") << "turns " << a << ", " << b;
                }
            }
        }
    }
}

// A helper's answer is used as a permutation of the cube's cells only when it is one: every
// run of turns gives one, and bytes past the slots, cells that come from unused slots, a cell
// taken twice or unused slots moved are refused.
TEST(TurnPermutations, OnlyPermutationsOfTheCellsAreTaken) {
    namespace tp = turn_permutations;
    for (const int n : {2, 3}) {
        for (const int mode : modes) {
            const auto c = make_cube(n, mode);
            const tp::table& table = tp::of(*c);
            const int turns = 3 * largest_steps(n, mode) * n;
            for (int a = 0; a < turns; ++a) {
                ASSERT_TRUE(tp::permutes_cells(table.turns[a], n)) << "n=" << n << " turn " << a;
                ASSERT_TRUE(
                    tp::permutes_cells(tp::then(table.turns[a], table.turns[turns - 1 - a]), n));
            }
        }
    }
    const auto turned = [](int n) { return tp::of(*make_cube(n, cube::mode_standard)).turns[1]; };
    struct answer {
        const char* what;
        int n;
        void (*change)(tp::permutation&);
        bool taken;
    };
    const answer answers[] = {
        {"a turn of edge 3", 3, [](tp::permutation&) {}, true},
        {"a turn of edge 2", 2, [](tp::permutation&) {}, true},
        {"byte 64", 3, [](tp::permutation& p) { p.from[0] = 64; }, false},
        {"byte 255 at the last cell", 3, [](tp::permutation& p) { p.from[53] = 255; }, false},
        {"byte 200 past the cells", 3, [](tp::permutation& p) { p.from[60] = 200; }, false},
        {"a cell from an unused slot", 3, [](tp::permutation& p) { p.from[5] = 54; }, false},
        {"a cell from slot 24 of edge 2", 2, [](tp::permutation& p) { p.from[0] = 24; }, false},
        {"a cell taken twice", 3, [](tp::permutation& p) { p.from[1] = p.from[0]; }, false},
        {"every cell the same", 3, [](tp::permutation& p) { std::fill_n(p.from, 54, p.from[9]); },
         false},
        {"unused slots swapped", 3, [](tp::permutation& p) { std::swap(p.from[60], p.from[61]); },
         false},
        {"used and unused swapped", 3, [](tp::permutation& p) { std::swap(p.from[0], p.from[63]); },
         false},
        {"cells swapped", 3, [](tp::permutation& p) { std::swap(p.from[0], p.from[53]); }, true},
    };
    for (const answer& a : answers) {
        tp::permutation p = a.n == 2 ? turned(2) : turned(3);
        a.change(p);
        EXPECT_EQ(tp::permutes_cells(p, a.n), a.taken) << a.what;
    }
    // A permutation of the 54 cells of edge 3 moves slots that edge 2 leaves unused.
    EXPECT_FALSE(tp::permutes_cells(turned(3), 2));
}

TEST_F(FastShuffle, EachRandomTurnDrawsThreeValues) {
    for (const shuffle_path path : {shuffle_path::cell_turns, fastest_shuffle_path()}) {
        use_shuffle_path(path);
        for (const int n : {3, 4}) {
            for (const int turns : {1, 7, 1000}) {
                auto c = make_cube(n, cube::mode_standard);
                seed_random(1700000000);
                const std::uint64_t before = random_detail::state;
                c->shuffle(turns);
                EXPECT_EQ(random_detail::state, state_after_turns(before, turns))
                    << "n=" << n << " turns=" << turns;
            }
        }
    }
}

TEST_F(FastShuffle, PreparingAScrambleChangesNeitherTheCubeNorTheTurnsToCome) {
    for (const int n : {2, 3, 4}) {
        for (const int mode : modes) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " mode=" << mode);
            const auto expected = labelled_cube(n, mode);
            seed_random(1700000000);
            expected->shuffle(500);
            const auto c = labelled_cube(n, mode);
            seed_random(1700000000);
            prepare_shuffle(*c);
            ASSERT_EQ(first_difference(*c, *labelled_cube(n, mode)), "");
            c->shuffle(500);
            ASSERT_EQ(first_difference(*c, *expected), "");
        }
    }
}

// The 16-byte shuffles need only the two quarters of a half for a quarter of a turn's result
// wherever the cells that turns carry into one another fit in halves: edge 3 but for the band
// steps, which carry corner cells to edge cells, and edge 2. The layout is a permutation of the
// slots either way.
template <int Edge, int Mode> void expect_layout(bool halves) {
    const auto c = make_cube(Edge, Mode);
    const auto m = quarter_masks::masks<Edge, Mode>::make(turn_permutations::of(*c));
    EXPECT_EQ(m.slots.halves, halves) << "n=" << Edge << " mode=" << Mode;
    bool taken[turn_permutations::slots] = {};
    for (const std::uint8_t at : m.slots.place) {
        ASSERT_FALSE(taken[at]) << "n=" << Edge << " mode=" << Mode << " slot " << int{at};
        taken[at] = true;
    }
}

TEST(QuarterMasks, CellsThatTurnsCarryIntoOneAnotherShareAHalf) {
    expect_layout<2, cube::mode_band>(true);
    expect_layout<2, cube::mode_band_step>(true);
    expect_layout<3, cube::mode_band>(true);
    expect_layout<3, cube::mode_standard>(true);
    expect_layout<3, cube::mode_band_step>(false);
}

} // namespace
