#pragma once
// Remainders by a divisor fixed in advance, by multiplication instead of a hardware division,
// for the scramble loop. Exact for every numerator below 2^31 and every divisor from 1 to 2^31-1:
// with k = 31 + ceil(log2 d) and m = ceil(2^k / d), the error m*d - 2^k is below d <= 2^(k-31),
// so floor(x*m / 2^k) is the true quotient, and x*m stays below 2^64.

#include <cstdint>

class exact_divisor {
public:
    explicit constexpr exact_divisor(std::uint32_t d) : d(d) {
        while ((std::uint64_t{1} << (shift - 31)) < d) {
            ++shift;
        }
        magic = ((std::uint64_t{1} << shift) + d - 1) / d;
    }

    // x % d, for 0 <= x < 2^31.
    constexpr std::uint32_t remainder(std::uint32_t x) const {
        const auto quotient = static_cast<std::uint32_t>((x * magic) >> shift);
        return x - quotient * d;
    }

    // For remainders worked out elsewhere, as in vector lanes: the quotient is
    // (x * multiplier()) >> shift_count(), and the multiplier is below 2^32.
    constexpr std::uint64_t multiplier() const { return magic; }
    constexpr int shift_count() const { return shift; }
    constexpr std::uint32_t divisor() const { return d; }

private:
    std::uint64_t magic = 0;
    std::uint32_t d;
    int shift = 31;
};
