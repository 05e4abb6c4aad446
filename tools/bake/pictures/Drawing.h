#pragma once

#include <libxml/tree.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "support/Geometry.h"

namespace bake {

/// What an href or a url() points at. Either half may be empty.
struct Reference {
    std::string file;
    std::string id;

    [[nodiscard]] static Reference parse(const std::string& target);
    auto operator<=>(const Reference&) const = default;
};

/// One element of a drawing, with only as much of the rest as it needs.
struct Excerpt {
    /// An <svg> element that can be nested in another, and keeps its own coordinates there.
    std::string markup;
    Rect viewBox;
    /// What it takes from other files.
    std::set<Reference> imports;
};

/// A parsed SVG file. Once made it is only read, so threads can share it.
class Drawing {
public:
    Drawing(std::string name, const std::string& source);

    /// Cuts out an element, or all for an empty `id`, and adds `style`. Throws if it refers to a missing id.
    [[nodiscard]] Excerpt excerpt(const std::string& id, const std::string& style = "") const;

private:
    struct Selection;

    void index(const xmlNode* node);
    [[nodiscard]] const xmlNode* element(const std::string& id) const;
    void select(const xmlNode* node, Selection& selection) const;
    void follow(const std::set<Reference>& references, Selection& selection) const;
    void print(const xmlNode* node, const Selection& selection, std::string& markup) const;

    std::string name_;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_{nullptr, xmlFreeDoc};
    const xmlNode* root_ = nullptr;
    Rect viewBox_;
    std::multimap<std::string, const xmlNode*> elements_;
    std::string styleSheet_;
};

}  // namespace bake
