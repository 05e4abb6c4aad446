#pragma once

#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// Something is wrong with a source. The message gives the reason; whoever catches it names the file.
using Error = std::runtime_error;

/// Collects the errors of a run from all threads, so that one bad source does not hide the next.
class Problems {
public:
    void add(const std::string& where, const std::string& reason) {
        const std::scoped_lock lock(mutex_);
        lines_.insert(where + ": " + reason);
    }

    /// Runs `work`, and notes what it throws under `where`.
    template <typename Work>
    void attempt(const std::string& where, Work&& work) {
        try {
            work();
        } catch (const std::exception& error) {
            add(where, error.what());
        }
    }

    [[nodiscard]] std::vector<std::string> lines() const { return {lines_.begin(), lines_.end()}; }

private:
    std::mutex mutex_;
    std::set<std::string> lines_;
};

}  // namespace bake
