#pragma once
// Makes the generator yield given values for as long as the object lives.

#include <cstdint>
#include <vector>

#include "model/random_source.h"

class scripted_draws {
public:
    explicit scripted_draws(std::vector<std::int32_t> values)
        : values(std::move(values)), script{this->values.data(),
                                            static_cast<int>(this->values.size())} {
        install_random_script(&script);
    }
    ~scripted_draws() { install_random_script(nullptr); }
    scripted_draws(const scripted_draws&) = delete;
    scripted_draws& operator=(const scripted_draws&) = delete;

    int used() const { return script.used; }

private:
    std::vector<std::int32_t> values;
    random_script script;
};
