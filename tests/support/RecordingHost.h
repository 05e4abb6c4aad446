#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/Host.h"

namespace boutique {

/// A host that notes every call, and answers what it has been told to.
class RecordingHost : public engine::Host {
public:
    struct Call {
        std::string method;
        std::string argument;
    };

    std::optional<std::string> call(const engine::HostMethod& method, const std::string& argument) override {
        if (missing.contains(method.name)) return std::nullopt;
        calls.push_back({method.name, argument});
        if (reactions.contains(method.name)) reactions[method.name]();
        return answers[method.name];
    }

    [[nodiscard]] int count(const std::string& method) const {
        return static_cast<int>(std::ranges::count(calls, method, &Call::method));
    }

    std::vector<Call> calls;
    /// By method name; "" unless given.
    std::map<std::string, std::string> answers;
    /// By method name: what the host does when it is called.
    std::map<std::string, std::function<void()>> reactions;
    /// The methods that this host lacks.
    std::set<std::string> missing;
};

}  // namespace boutique
