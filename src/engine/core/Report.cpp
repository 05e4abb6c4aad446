/*
 * Passes problems to a handler if one is set, and otherwise prints each distinct text to stderr
 * once. The handler also gets repeats, because told is consulted only without one. Debug lines go
 * to SDL's log and bypass both.
 */
#include "engine/core/Report.h"

#include <SDL_log.h>

#include <cstdio>
#include <set>

#include "engine/core/Singleton.h"

namespace engine {
namespace {

struct Reports {
    std::function<void(const std::string&)> handler;
    std::set<std::string> told;
};

}  // namespace

void report(const std::string& problem) {
    Reports& reports = singleton<Reports>();
    if (reports.handler) {
        reports.handler(problem);
    } else if (reports.told.insert(problem).second) {
        std::fprintf(stderr, "%s\n", problem.c_str());
    }
}

void setReportHandler(std::function<void(const std::string&)> handler) {
    singleton<Reports>().handler = std::move(handler);
}

void logDebug(const std::string& tag, const std::string& text) {
    SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", tag.c_str(), text.c_str());
}

}  // namespace engine
