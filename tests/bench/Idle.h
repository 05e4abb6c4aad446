#pragma once

#include <string>
#include <vector>

/// The share of one processor core that a program spends from 20 to 30 s after it starts, in its own window
/// on an X server of its own, which is large enough for the window to have a pixel for each unit: CPU
/// seconds over real seconds, which a busy machine changes little.
[[nodiscard]] double idleShare(const std::string& program, const std::vector<std::string>& variables = {});
