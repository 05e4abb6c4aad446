#pragma once

#include <map>
#include <stdexcept>

#include "support/Game.h"

namespace boutique {

/// The command line of a test tool: `--name value` and `--flag`. What is malformed throws
/// std::invalid_argument.
class Options {
public:
    Options(int count, char** arguments, const std::set<std::string>& known);

    [[nodiscard]] bool has(const std::string& name) const { return values_.contains(name); }
    /// Throws when the option is absent.
    [[nodiscard]] const std::string& text(const std::string& name) const;
    [[nodiscard]] int number(const std::string& name, int fallback) const;
    /// From --size WxH, --notch UNITS, --banner UNITS and --seed N. A window taller than 2:1 has a notch
    /// unless told.
    [[nodiscard]] GameSetup gameSetup() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace boutique
