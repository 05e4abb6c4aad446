#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

/// Measures real time in milliseconds.
class Stopwatch {
public:
    /// The time since the last lap, or since it was made.
    double lap() {
        const auto before = start_;
        start_ = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(start_ - before).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

struct Samples : std::vector<double> {
    [[nodiscard]] double percentile(double percent) const {
        std::vector<double> sorted = *this;
        std::ranges::sort(sorted);
        return sorted.at(static_cast<size_t>((sorted.size() - 1) * percent / 100));
    }
};
