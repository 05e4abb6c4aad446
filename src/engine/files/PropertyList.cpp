/*
 * Flattens XML property lists into maps of text by way of libplist. Both public readers get the
 * parsed tree from `readRoot`, whose result owns it and is null on failure, and copy each
 * dictionary out with `mapOf`; a null tree ends as an empty result.
 */
#include "engine/files/PropertyList.h"

#include <plist/plist.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Report.h"
#include "engine/files/Assets.h"

namespace engine {
namespace {

using Root = std::unique_ptr<void, decltype(&plist_free)>;

Root readRoot(const std::string& path, plist_type expected) {
    Root root(nullptr, plist_free);
    const auto bytes = assets().read(path);
    if (!bytes) return root;
    plist_t parsed = nullptr;
    plist_from_xml(bytes->data(), static_cast<uint32_t>(bytes->size()), &parsed);
    root.reset(parsed);
    // Bytes that do not parse leave `parsed` null, whose type matches neither expected one, so
    // they are reported here too.
    if (plist_get_node_type(parsed) != expected) {
        report("damaged property list " + path);
        root.reset();
    }
    return root;
}

std::string textOf(plist_t value) {
    switch (plist_get_node_type(value)) {
    case PLIST_STRING: return plist_get_string_ptr(value, nullptr);
    case PLIST_BOOLEAN: return plist_bool_val_is_true(value) ? "true" : "false";
    case PLIST_UINT: {
        uint64_t number = 0;
        plist_get_uint_val(value, &number);
        // The library hands the bits out unsigned; the cast brings negatives back, so 2^64 - 5
        // becomes "-5".
        return std::to_string(static_cast<int64_t>(number));
    }
    case PLIST_REAL: {
        double number = 0;
        plist_get_real_val(value, &number);
        return std::to_string(number);
    }
    default: return "";
    }
}

PropertyMap mapOf(plist_t dictionary) {
    PropertyMap map;
    if (plist_get_node_type(dictionary) != PLIST_DICT) return map;
    plist_dict_iter position = nullptr;
    plist_dict_new_iter(dictionary, &position);
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dictionary, position, &key, &value);
        if (!key) break;
        map[key] = textOf(value);
        // The key is a copy that the caller must free, while the value still belongs to the
        // dictionary.
        std::free(key);
    }
    std::free(position);
    return map;
}

}  // namespace

PropertyMap readPropertyMap(const std::string& path) {
    return mapOf(readRoot(path, PLIST_DICT).get());
}

std::vector<PropertyMap> readPropertyMaps(const std::string& path) {
    const Root root = readRoot(path, PLIST_ARRAY);
    std::vector<PropertyMap> maps;
    for (uint32_t index = 0; index < plist_array_get_size(root.get()); ++index) {
        // An item that is no dictionary becomes an empty map, so the others keep their index.
        maps.push_back(mapOf(plist_array_get_item(root.get(), index)));
    }
    return maps;
}

}  // namespace engine
