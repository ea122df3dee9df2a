#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "cube_cells.h"
#include "model/cube.h"
#include "model/random.h"
#include "model/random_layer_turns.h"
#include "model/random_source.h"
#include "scripted_draws.h"

namespace {

constexpr std::int32_t top = INT32_MAX; // the largest value the generator yields, 2^31 - 1

// The tests that look at many of the generator's values start it from a fixed state instead of the
// clock (seed_random), so that a failure repeats; the seed goes into every failure message.
void start_generator_at(std::uint64_t seed) {
    random_detail::state = seed;
}

// From a known state, each call gives the generator's next value modulo n, and randbelow(0) draws
// nothing. The values are the generator's, worked out from its definition apart from the program
// (the state moves on by 0xA0761D6478BD642F; the 128-bit product of the state and the state XOR
// 0xE7037ED1A0B428DB, its two halves XORed, keeps its top 31 bits): from 0x1234ABCD they are
// 340003819, 645924407, 2134842789, 448469493, 388761837, 277921942, 1549600051, 409878838 and
// 1335486449. Every value is below 2^31, so n = INT_MIN gives the value itself, and so does
// INT_MAX, 2^31 - 1, for all values but that one.
TEST(RandBelow, GivesTheNextValueOfTheGeneratorModuloN) {
    struct example {
        int n;
        int expected;
    };
    const example examples[] = {
        {3, 1},                // 340003819 = 3 * 113334606 + 1
        {1, 0},                // 645924407
        {0, 0},                // draws nothing
        {50, 39},              // 2134842789 = 50 * 42696855 + 39
        {199, 108},            // 448469493 = 199 * 2253615 + 108
        {-3, 0},               // 388761837 = 3 * 129587279: the sign of n does not count
        {INT_MIN, 277921942},  // the value itself
        {INT_MAX, 1549600051}, // the value itself
        {0, 0},                // draws nothing
        {7, 5},                // 409878838 = 7 * 58554119 + 5
        {2, 1},                // 1335486449 is odd
    };
    seed_random(0x1234ABCDu);
    for (const example& e : examples) {
        EXPECT_EQ(randbelow(e.n), e.expected) << "randbelow(" << e.n << ")";
    }
}

TEST(RandBelow, GeneratorCoversEveryRemainderEvenly) {
    const std::uint64_t seed = 20240611u;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    start_generator_at(seed);
    for (const int n : {1, 2, 3, 7, 50, 199}) {
        std::vector<int> seen(static_cast<std::size_t>(n));
        const int draws = 2000 * n;
        for (int t = 0; t < draws; ++t) {
            const int value = randbelow(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++seen[static_cast<std::size_t>(value)];
        }
        // 2000 expected per remainder; the bounds are some 10 standard deviations wide.
        for (int r = 0; r < n; ++r) {
            EXPECT_GT(seen[static_cast<std::size_t>(r)], 1550) << "remainder " << r << " of " << n;
            EXPECT_LT(seen[static_cast<std::size_t>(r)], 2450) << "remainder " << r << " of " << n;
        }
    }
}

TEST(RandBelow, GeneratorUsesAllThirtyOneBits) {
    const std::uint64_t seed = 0x5EED0001u;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    start_generator_at(seed);
    std::uint32_t any = 0;
    std::uint32_t all = ~0u;
    for (int t = 0; t < 1000; ++t) {
        const auto value = static_cast<std::uint32_t>(randbelow(INT_MIN)); // the value itself
        any |= value;
        all &= value;
    }
    EXPECT_EQ(any, 0x7FFFFFFFu);
    EXPECT_EQ(all, 0u);
}

TEST(RandBelow, SeedingTwiceInOneSecondRepeatsTheSequence) {
    auto first_draws = [] {
        seed_random();
        std::vector<int> values;
        for (int t = 0; t < 5; ++t) {
            values.push_back(randbelow(INT_MIN)); // the value itself
        }
        return values;
    };
    // The seed is the time in whole seconds; a second may begin between two seedings, but
    // not between all of three pairs of them.
    bool repeated = false;
    for (int attempt = 0; attempt < 3 && !repeated; ++attempt) {
        repeated = first_draws() == first_draws();
    }
    EXPECT_TRUE(repeated);
}

// The turn that values a, s, l give, applied directly.
void apply_turn(cube& c, int a, int count, int layer) {
    all_axes[2 - a].twist(c, layer, count); // all_axes runs 15, 24, 03
}

TEST(Shuffle, DrawsAxisThenCountThenLayer) {
    struct example {
        int n;
        int mode;
        std::vector<std::int32_t> drawn;
        int axis; // 0: twist03, 1: twist24, 2: twist15
        int layer;
        int count;
    };
    const example examples[] = {
        {3, cube::mode_standard, {0, 100, 200}, 0, 2, 2},
        {3, cube::mode_standard, {1, 101, 201}, 1, 0, 3},
        {3, cube::mode_standard, {2, 102, 202}, 2, 1, 1},
        {5, cube::mode_band_step, {0, 100, 200}, 0, 0, 6},
        {3, cube::mode_band, {top, top, top}, 1, 1, 2},
        {50, cube::mode_band_step, {5, 198, 49}, 2, 49, 199},
    };
    for (const example& e : examples) {
        SCOPED_TRACE(testing::Message() << "n=" << e.n << " mode=" << e.mode << " values "
                                        << e.drawn[0] << ", " << e.drawn[1] << ", " << e.drawn[2]);
        const auto shuffled = labelled_cube(e.n, e.mode);
        const auto expected = labelled_cube(e.n, e.mode);
        scripted_draws draws(e.drawn);
        random_layer_turns(*shuffled, 1, draws);
        EXPECT_EQ(draws.used(), 3);
        apply_turn(*expected, e.axis, e.count, e.layer);
        EXPECT_EQ(first_difference(*shuffled, *expected), "");
    }
}

TEST(Shuffle, CountOfZeroOrLessDrawsNothingAndChangesNothing) {
    for (const int n : {3, 4}) {
        for (const int count : {0, -5, INT_MIN}) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " count " << count);
            const auto c = labelled_cube(n, cube::mode_standard);
            const auto start = labelled_cube(n, cube::mode_standard);
            start_generator_at(99);
            c->shuffle(count);
            EXPECT_EQ(random_detail::state, 99u);
            scripted_draws draws({0, 100, 200});
            random_layer_turns(*c, count, draws);
            EXPECT_EQ(draws.used(), 0);
            EXPECT_EQ(first_difference(*c, *start), "");
        }
    }
}

// Values below 2^31 from a fixed recurrence, with the extremes mixed in.
std::vector<std::int32_t> varied_values(int count) {
    std::vector<std::int32_t> values;
    std::uint64_t x = 12345;
    for (int t = 0; t < count; ++t) {
        x = x * 6364136223846793005u + 1442695040888963407u;
        const auto value = static_cast<std::int32_t>(x >> 33);
        values.push_back(t % 17 == 0 ? top - t % 5 : value);
    }
    return values;
}

TEST(Shuffle, MakesOneTurnPerThreeDrawsAsRandBelowWouldChooseIt) {
    const int turns = 1000;
    const std::vector<std::int32_t> values = varied_values(3 * turns + 1);
    for (const int n : {2, 3, 4, 5, 50}) {
        for (const int mode : {0, 1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " mode=" << mode);
            const auto shuffled = labelled_cube(n, mode, sentinel);
            const auto twin = labelled_cube(n, mode, other_sentinel);
            const auto expected = labelled_cube(n, mode);
            scripted_draws draws(values);
            random_layer_turns(*shuffled, turns, draws);
            EXPECT_EQ(draws.used(), 3 * turns);
            scripted_draws twin_draws(values);
            random_layer_turns(*twin, turns, twin_draws);
            const int largest = mode == cube::mode_band_step ? 4 * n - 1 : 3;
            for (int t = 0; t < turns; ++t) {
                const int* v = &values[static_cast<std::size_t>(3 * t)];
                apply_turn(*expected, v[0] % 3, v[1] % largest + 1, v[2] % n);
            }
            EXPECT_EQ(first_difference(*shuffled, *expected), "");
            EXPECT_TRUE(outside_untouched(*shuffled, sentinel));
            // Whatever the unused store holds, the used cells come out the same.
            EXPECT_EQ(first_difference(*shuffled, *twin), "");
        }
    }
}

TEST(Shuffle, KeepsEveryColourOnNSquaredCells) {
    const std::uint64_t seed = 77031u;
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    start_generator_at(seed);
    for (const int n : {2, 3, 4, 5, 50}) {
        for (const int mode : {0, 1, 2}) {
            cube c(n, mode);
            c.shuffle(2000);
            for (const TColor colour : cube::solved_colours) {
                int cells = 0;
                for (const TColor value : used_cells(c)) {
                    cells += value == colour;
                }
                EXPECT_EQ(cells, n * n) << "n=" << n << " mode=" << mode << " colour " << colour;
            }
        }
    }
}

} // namespace
