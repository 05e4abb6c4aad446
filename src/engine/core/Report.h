#pragma once

#include <functional>
#include <string>

namespace engine {

/// Tells of something missing or damaged that play goes on without: one line on stderr, once a problem.
void report(const std::string& problem);

/// Sends every report to `handler` instead, so that a test can fail on it.
void setReportHandler(std::function<void(const std::string&)> handler);

/// Writes a line to the platform's debug log.
void logDebug(const std::string& tag, const std::string& text);

}  // namespace engine
