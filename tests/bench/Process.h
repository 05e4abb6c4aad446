#pragma once

#include <string>
#include <vector>

struct ProcessCost {
    double milliseconds;
    double peakMiB;
};

/// Runs a program to its end, with `variables` ("NAME=value") added to its environment. Throws if it fails.
ProcessCost runProcess(std::vector<std::string> words, std::vector<std::string> variables = {});

/// This process's resident memory: now, and at its peak.
[[nodiscard]] double residentMiB();
[[nodiscard]] double peakResidentMiB();
