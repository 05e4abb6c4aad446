/*
 * Turns a command line into a table of names and texts, then into a launch setup. Unknown words
 * fail at once, bad values only when they are read.
 */
#include "support/Options.h"

#include <charconv>
#include <cstdio>

namespace boutique {

using namespace engine;

Options::Options(int count, char** arguments, const std::set<std::string>& known) {
    for (int index = 1; index < count; ++index) {
        const std::string word = arguments[index];
        if (!word.starts_with("--") || !known.contains(word.substr(2)))
            throw std::invalid_argument("unknown option " + word);
        // Only a leading "--" marks the next word as an option, so "-5" is taken as a value. A
        // repeated option keeps its last value.
        const bool hasValue = index + 1 < count && !std::string_view(arguments[index + 1]).starts_with("--");
        values_[word.substr(2)] = hasValue ? arguments[++index] : "";
    }
}

const std::string& Options::text(const std::string& name) const {
    if (!has(name) || values_.at(name).empty()) throw std::invalid_argument("--" + name + " needs a value");
    return values_.at(name);
}

int Options::number(const std::string& name, int fallback) const {
    if (!has(name)) return fallback;
    const std::string_view digits = text(name);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // Both checks matter: "12a" stops before the end, while a number too large for an int is read
    // to its end but sets the error.
    if (end != digits.end() || error != std::errc())
        throw std::invalid_argument("--" + name + " needs a number");
    return value;
}

GameSetup Options::gameSetup() const {
    GameSetup setup;
    Size& window = setup.window;
    if (has("size") &&
        (std::sscanf(text("size").c_str(), "%fx%f", &window.width, &window.height) != 2 || window.empty())) {
        throw std::invalid_argument("--size needs a value like 680x1210");
    }
    // Needs the window size read above. 1080x2400 gets 96, since 2400 exceeds 2160; 680x1210 gets
    // 0.
    setup.notch = number("notch", window.height > 2 * window.width ? 96 : 0);
    setup.banner = number("banner", 0);
    setup.startTime = number("seed", 1);
    return setup;
}

}  // namespace boutique
