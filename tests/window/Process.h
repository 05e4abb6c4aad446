#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace outside {

/// Asks again and again until the condition holds; false only after far longer than a busy machine needs.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// A child process, which does not outlive this object or the test.
class Process {
public:
    /// The command gets only the given "NAME=value" variables, and runs in the root folder.
    Process(const std::vector<std::string>& command, const std::vector<std::string>& environment);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] bool isRunning();
    /// Waits for its end. No value when it does not end by itself.
    [[nodiscard]] std::optional<int> exitCode();
    /// What it has written to stdout and stderr.
    [[nodiscard]] std::string output() const;
    /// How often its threads have been given the processor.
    [[nodiscard]] long wakeUps() const;

private:
    int output_;
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace outside
