#pragma once
// A source of draws that yields given values, in turn, for the random turns to take instead of
// the generator's.

#include <cstdint>
#include <stdexcept>
#include <vector>

class scripted_draws {
public:
    explicit scripted_draws(std::vector<std::int32_t> values) : values(std::move(values)) {}

    std::int32_t operator()() {
        if (used_ >= values.size()) {
            throw std::out_of_range("more draws than the script holds");
        }
        return values[used_++];
    }

    int used() const { return static_cast<int>(used_); }

private:
    std::vector<std::int32_t> values;
    std::size_t used_ = 0;
};
