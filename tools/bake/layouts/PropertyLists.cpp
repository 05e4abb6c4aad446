/*
 * Checks the property lists for particles and texts, and reports the first fault by throwing an
 * Error. Both checks parse the XML into a tree that frees itself, then read its dictionaries
 * through entriesOf. Particle values are judged by the kind that the shared key table gives them,
 * and texture names are looked up in the output, so the textures must be there first.
 */
#include "layouts/PropertyLists.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <set>

#include "engine/files/Formats.h"
#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

namespace formats = engine::formats;

using PropertyList = std::unique_ptr<void, decltype(&plist_free)>;

PropertyList parse(const std::string& source) {
    plist_t root = nullptr;
    // A source that cannot be parsed leaves root null, which is how failure shows.
    plist_from_xml(source.data(), source.size(), &root);
    if (!root) throw Error("not a property list");
    return {root, plist_free};
}

bool is(plist_t node, plist_type type) {
    return plist_get_node_type(node) == type;
}
bool isNumber(plist_t node) {
    return is(node, PLIST_REAL) || is(node, PLIST_UINT);
}

// A missing entry arrives here as a null node, which has no string type, so it is reported in the
// same way as a value of the wrong type.
std::string textOf(plist_t node, const std::string& what) {
    if (!is(node, PLIST_STRING)) throw Error('"' + what + "\" must be a string");
    return plist_get_string_ptr(node, nullptr);
}

// The values still belong to the dictionary and last only as long as its root. The keys and the
// iterator are allocated by the library, so they are copied or used and then freed here.
std::map<std::string, plist_t> entriesOf(plist_t dictionary) {
    if (!is(dictionary, PLIST_DICT)) throw Error("expected a dictionary");
    std::map<std::string, plist_t> entries;
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(dictionary, &iterator);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dictionary, iterator, &key, &value);
        if (!value) break;
        entries[key] = value;
        std::free(key);
    }
    std::free(iterator);
    return entries;
}

void checkParticleValue(const std::string& key, plist_t value, const Output& output) {
    using formats::Kind;
    // Takes "3", "-1..-0.5" and "0.5..1.2", but not ".5" or "1..", since the whole text has to
    // match.
    static const std::regex kRange(R"(-?\d+(\.\d+)?(\.\.-?\d+(\.\d+)?)?)");
    const formats::Key* known = formats::find(formats::kParticleKeys, key);
    if (!known) throw Error("unknown key \"" + key + '"');
    switch (known->kind) {
    case Kind::files:
        for (const std::string& texture : words(textOf(value, key))) {
            if (!output.find(texture)) throw Error("there is no " + texture);
        }
        break;
    case Kind::colours:
        if (!std::ranges::all_of(words(textOf(value, key)), isColour))
            throw Error("\"" + key + "\" must be #rrggbb");
        break;
    case Kind::flag:
        if (!is(value, PLIST_BOOLEAN)) throw Error('"' + key + "\" must be true or false");
        break;
    case Kind::number:
        if (!isNumber(value)) throw Error('"' + key + "\" must be a number");
        break;
    case Kind::range:
        // The number test comes first because textOf throws on anything that is not a string.
        if (!isNumber(value) && !std::regex_match(textOf(value, key), kRange)) {
            throw Error('"' + key + "\" must be a number or a range such as 0.5..1.2");
        }
        break;
    // A kind without a case above is refused, so a key added to the table cannot slip through
    // unchecked.
    default: throw Error("the baker cannot check \"" + key + "\"");
    }
}

}  // namespace

void checkParticles(const std::string& source, const Output& output) {
    const PropertyList root = parse(source);
    auto entries = entriesOf(root.get());
    for (const auto& [key, value] : entries) {
        checkParticleValue(key, value, output);
    }
    // Looking up a missing key adds a null entry, which textOf refuses. That makes "textures"
    // required, while the loop above checks only the keys that are present.
    if (words(textOf(entries["textures"], "textures")).empty()) throw Error("\"textures\" is empty");
}

void checkTexts(const std::string& source) {
    const PropertyList root = parse(source);
    if (!is(root.get(), PLIST_ARRAY)) throw Error("expected an array");
    std::set<std::string> ids;
    for (uint32_t i = 0; i < plist_array_get_size(root.get()); ++i) {
        auto entries = entriesOf(plist_array_get_item(root.get(), i));
        // Both "id" and "info" are required, by the same lookup of a null entry; other keys are
        // not looked at.
        const std::string id = textOf(entries["id"], "id");
        if (textOf(entries["info"], "info").empty()) throw Error('"' + id + "\" has no text");
        if (!ids.insert(id).second) throw Error('"' + id + "\" is given twice");
    }
}

}  // namespace bake
