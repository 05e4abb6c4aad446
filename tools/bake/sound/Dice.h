#pragma once

#include <random>
#include <string>

namespace bake {

/// Chance that falls the same way in every build, with any standard library.
class Dice {
public:
    explicit Dice(const std::string& seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    [[nodiscard]] double between(double low, double high) {
        return low + (high - low) * double(engine_()) / double(std::mt19937::max());
    }
    [[nodiscard]] double within(double reach) { return between(-reach, reach); }

private:
    std::mt19937 engine_;
};

}  // namespace bake
