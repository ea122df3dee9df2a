#pragma once
// The generator behind randbelow, inline so that the scramble loop draws without a call,
// and the seam through which tests make it yield values of their choosing.

#include <cstdint>

// Values that draws take in turn while the script is installed, instead of the generator's.
struct random_script {
    const std::int32_t* values; // each 0 .. 2^31-1
    int count;
    int used = 0; // draws made while installed; past `count` the generator's values are used
};

// Installs a script for the draws that follow; nullptr gives the generator back.
void install_random_script(random_script* script);

namespace random_detail {
extern std::uint64_t state;
extern random_script* script;
std::int32_t scripted_draw();
} // namespace random_detail

// The generator's next value, 0 .. 2^31-1: a splitmix64 step, keeping the top 31 bits.
inline std::int32_t draw_random() {
    if (random_detail::script != nullptr) [[unlikely]] {
        return random_detail::scripted_draw();
    }
    std::uint64_t z = (random_detail::state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    return static_cast<std::int32_t>(z >> 33);
}
