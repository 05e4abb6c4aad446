/*
 * Reads a particle file's keys into a `ParticleFile`, taking a key's fallback text where the file
 * does not give it. Texts become numbers, ranges, colours or textures, with every number brought
 * within fixed limits. Without a usable texture the result keeps its defaults, which emit nothing.
 */
#include "engine/scene/ParticleFile.h"

#include <charconv>
#include <sstream>

#include "engine/core/Report.h"
#include "engine/files/Formats.h"
#include "engine/files/PropertyList.h"

namespace engine {
namespace {

constexpr float kLargestNumber = 10'000;

float toNumber(std::string_view text) {
    float number = 0;
    // Leaves the 0 in place when the text does not start with a number, a leading space included,
    // or is out of range. It does accept "inf" and "nan", which the next line turns into 0.
    std::from_chars(text.begin(), text.end(), number);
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

consteval const formats::Key& particle(std::string_view name) {
    return formats::known(formats::kParticleKeys, name);
}

}  // namespace

ParticleFile ParticleFile::load(const std::string& path) {
    const PropertyMap map = readPropertyMap(path);
    const auto text = [&](const formats::Key& key) {
        const auto given = map.find(std::string(key.name));
        return given != map.end() ? given->second : std::string(key.fallback);
    };
    const auto number = [&](const formats::Key& key) { return toNumber(text(key)); };
    // "2..5" gives 2 to 5, while a single "3" serves as both ends. A side left empty counts as 0.
    const auto range = [&](const formats::Key& key) {
        const std::string both = text(key);
        const size_t dots = both.find("..");
        return Range{toNumber(both.substr(0, dots)),
                     toNumber(dots == both.npos ? both : both.substr(dots + 2))};
    };

    if (!map.empty() && text(particle("textures")).empty()) report("damaged particle file " + path);

    ParticleFile file;
    for (const std::string& name : wordsOf(text(particle("textures")))) {
        // A texture that does not load is left out, and the others are still used.
        if (TexturePtr texture = Texture::load(name, Texture::Holds::everything))
            file.textures.push_back(std::move(texture));
    }
    // Particles pick a texture by a remainder of the list's size, so nothing may be emitted from
    // an empty list. Returning here leaves burst, rate and duration at 0.
    if (file.textures.empty()) return file;
    for (const std::string& name : wordsOf(text(particle("colors")))) {
        file.colors.push_back(Color::parse(name));
    }
    // The colour list must not be empty either, for the same reason.
    if (file.colors.empty()) file.colors.emplace_back();

    // Drops the fraction, so 12.7 becomes 12. The limit in `toNumber` keeps the value within an
    // `int`.
    file.burst = static_cast<int>(number(particle("burst")));
    file.rate = number(particle("rate"));
    file.duration = number(particle("duration"));
    file.life = range(particle("life"));
    file.x = range(particle("x"));
    file.y = range(particle("y"));
    file.direction = range(particle("direction"));
    file.radius = range(particle("radius"));
    file.speed = range(particle("speed"));
    file.startSize = range(particle("startSize"));
    file.endSize = range(particle("endSize"));
    // Depends on whether the file itself gives the key, not on its value, so a fallback for
    // `endSize` never makes particles change size.
    file.keepsSize = !map.contains("endSize");
    file.rotation = range(particle("rotation"));
    file.spin = range(particle("spin"));
    file.gravity = {number(particle("gravityX")), number(particle("gravityY"))};
    file.drag = number(particle("drag"));
    file.opacity = number(particle("opacity"));
    file.fadeIn = number(particle("fadeIn"));
    file.fadeOut = number(particle("fadeOut"));
    file.additive = text(particle("additive")) == "true";
    file.trail = text(particle("trail")) == "true";
    return file;
}

}  // namespace engine
