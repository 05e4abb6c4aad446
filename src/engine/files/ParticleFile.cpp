/*
 * Turns a particle file, a flat property list, into a `ParticleFile`. `readPropertyMap` delivers
 * the values as text; the helpers inside `load` look each one up, put in the default for a missing
 * key and convert it. Textures come first, for a file that yields none is returned at once with
 * its other settings unread.
 */
#include "engine/files/ParticleFile.h"

#include <charconv>
#include <sstream>

#include "engine/files/PropertyList.h"
#include "engine/platform/Report.h"

namespace engine {
namespace {

constexpr float kLargestNumber = 10'000;

float toNumber(std::string_view text) {
    float number = 0;
    std::from_chars(text.begin(), text.end(), number);
    // Infinity and NaN, which `from_chars` accepts, become 0; other numbers are held within the
    // bound, so 50000 gives 10000.
    return std::isfinite(number) ? std::clamp(number, -kLargestNumber, kLargestNumber) : 0;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

ParticleFile ParticleFile::load(const std::string& path) {
    const PropertyMap map = readPropertyMap(path);
    const auto text = [&](const char* key, const char* fallback = "") {
        return map.contains(key) ? map.at(key) : fallback;
    };
    const auto number = [&](const char* key, const char* fallback = "0") {
        return toNumber(text(key, fallback));
    };
    const auto range = [&](const char* key, const char* fallback = "0") {
        const std::string both = text(key, fallback);
        // "0.5..1.2" splits at index 3 into 0.5 and 1.2, while a lone "32" gives 32 for both ends.
        const size_t dots = both.find("..");
        return Range{toNumber(both.substr(0, dots)),
                     toNumber(dots == both.npos ? both : both.substr(dots + 2))};
    };

    // A read that failed gives an empty map and has been reported already, so it is not reported
    // twice.
    if (!map.empty() && text("textures").empty()) report("damaged particle file " + path);

    ParticleFile file;
    for (const std::string& name : wordsOf(text("textures"))) {
        if (TexturePtr texture = Texture::load(name, Texture::Holds::everything))
            file.textures.push_back(std::move(texture));
    }
    if (file.textures.empty()) return file;
    for (const std::string& name : wordsOf(text("colors"))) {
        file.colors.push_back(Color::parse(name));
    }
    if (file.colors.empty()) file.colors.emplace_back();

    // The defaults from here on repeat the fallbacks of `kParticleKeys` in Formats.h, and the two
    // must agree.
    file.burst = static_cast<int>(number("burst"));
    file.rate = number("rate");
    file.duration = number("duration");
    file.life = range("life", "1");
    file.x = range("x");
    file.y = range("y");
    file.direction = range("direction", "0..360");
    file.radius = range("radius");
    file.speed = range("speed");
    file.startSize = range("startSize", "32");
    file.endSize = range("endSize");
    // A missing `endSize` also reads as 0 above, so this flag tells it from a written 0.
    file.keepsSize = !map.contains("endSize");
    file.rotation = range("rotation");
    file.spin = range("spin");
    file.gravity = {number("gravityX"), number("gravityY")};
    file.drag = number("drag");
    file.opacity = number("opacity", "1");
    file.fadeIn = number("fadeIn");
    file.fadeOut = number("fadeOut", "0.3");
    file.additive = text("additive") == "true";
    file.trail = text("trail") == "true";
    return file;
}

}  // namespace engine
