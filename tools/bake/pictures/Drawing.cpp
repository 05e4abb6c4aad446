/*
 * Parses an SVG file with libxml2 and cuts single elements out of it as markup that can be nested
 * elsewhere. The constructor builds the tree, an index of ids and one joined style sheet, which
 * nothing changes afterwards. An excerpt then takes two walks: select and follow call each other
 * to gather in a Selection what the element needs, and print goes down from the root and writes
 * only that. References that name a file are handed to the caller as imports.
 */
#include "pictures/Drawing.h"

#include <libxml/parser.h>

#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

// Turns libxml's null, as for an absent prefix or content, into an empty string.
const char* chars(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool isNamed(const auto* node, std::string_view name) {
    return chars(node->name) == name;
}
bool isText(const xmlNode* node) {
    return node->type == XML_TEXT_NODE;
}
// An attribute with an empty value has no child node.
std::string valueOf(const xmlAttr* attribute) {
    return attribute->children ? chars(attribute->children->content) : "";
}

/// False for comments and for what editors add in their own namespaces.
bool isSvgElement(const xmlNode* node) {
    return node->type == XML_ELEMENT_NODE &&
           (!node->ns || chars(node->ns->href) == std::string_view("http://www.w3.org/2000/svg"));
}

// An absent attribute and an empty one both give "". Prefixed attributes are passed over, so that
// an editor's x:id is not taken for the id.
std::string attributeOf(const xmlNode* node, std::string_view name) {
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && isNamed(attribute, name)) return valueOf(attribute);
    }
    return "";
}

// A data: target carries its content within itself, so there is nothing to look up.
void addReference(const std::string& target, std::set<Reference>& references) {
    if (!target.empty() && !target.starts_with("data:")) references.insert(Reference::parse(target));
}

// Takes the target without blanks and quotes: both url(#a) and url( 'b.svg#a' ) are understood.
std::set<Reference> urlsIn(const std::string& css) {
    std::set<Reference> references;
    for (size_t at = css.find("url("); at != std::string::npos; at = css.find("url(", at + 1)) {
        // If the text ends right after "url(", the search gives npos, which substr would reject.
        // The cap makes the target empty instead, and addReference drops it.
        const size_t start = std::min(css.find_first_not_of(" '\"", at + 4), css.size());
        addReference(css.substr(start, css.find_first_of(" '\")", start) - start), references);
    }
    return references;
}

// The namespace of href is not checked, so xlink:href counts too. The other attributes are
// searched for url(), as in fill="url(#a)" or an inline style.
std::set<Reference> referencesOf(const xmlNode* node) {
    std::set<Reference> references;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        if (isNamed(attribute, "href")) addReference(valueOf(attribute), references);
        references.merge(urlsIn(valueOf(attribute)));
    }
    return references;
}

// Attributes with a prefix other than xml and xlink are left out, because the prefix would be
// undeclared in the new document. Values are escaped again, since the parser has resolved their
// entities.
std::string printedAttributes(const xmlNode* node, const std::set<std::string>& except = {}) {
    std::string markup;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        std::string name = chars(attribute->name);
        if (attribute->ns) {
            const std::string prefix = chars(attribute->ns->prefix);
            if (prefix != "xml" && prefix != "xlink") continue;
            name = prefix + ':' + name;
        }
        if (!except.contains(name)) markup += ' ' + name + "=\"" + escapedForXml(valueOf(attribute)) + '"';
    }
    return markup;
}

}  // namespace

// "a.svg#b" gives {"a.svg", "b"}, "#b" gives {"", "b"} and "a.svg" gives {"a.svg", ""}.
Reference Reference::parse(const std::string& target) {
    const size_t hash = target.find('#');
    return {target.substr(0, hash), hash == std::string::npos ? "" : target.substr(hash + 1)};
}

// The working state of one call of excerpt. It lives on that call's stack, so the Drawing itself
// stays unchanged.
struct Drawing::Selection {
    /// The wanted element's ancestors: of their children, only the one that leads to it is drawn.
    std::set<const xmlNode*> ancestors;
    const xmlNode* wanted = nullptr;
    // Elements taken with all their content. It also marks what select has visited.
    std::set<const xmlNode*> whole;
    // Elements whose tags are printed: the whole ones and all that enclose them.
    std::set<const xmlNode*> kept;
    std::set<Reference> imports;
};

Drawing::Drawing(std::string name, const std::string& source) : name_(std::move(name)) {
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
    // NOCDATA turns CDATA sections into plain text nodes; without it, index would miss style
    // sheets written in them. NONET keeps the parser off the network.
    document_.reset(
        xmlCtxtReadMemory(parser.get(), source.data(), int(source.size()), name_.c_str(), nullptr,
                          XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NONET | XML_PARSE_NOCDATA));
    if (!document_) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        if (!error) throw Error(name_ + " is empty");
        throw Error(concat(name_, ", line ", error->line, ": ", replaced(error->message, "\n", " ")));
    }
    root_ = xmlDocGetRootElement(document_.get());
    // The four numbers may be parted by commas or blanks, so "0,0,20 10" is read like "0 0 20 10".
    std::istringstream(replaced(attributeOf(root_, "viewBox"), ",", " ")) >> viewBox_.x >> viewBox_.y >>
        viewBox_.width >> viewBox_.height;
    index(root_);
}

// Repeated ids are all stored, and matter only once element is asked for one of them. The text of
// all the style elements it meets is joined in document order.
void Drawing::index(const xmlNode* node) {
    if (const std::string id = attributeOf(node, "id"); !id.empty()) elements_.emplace(id, node);
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (isSvgElement(child)) index(child);
        if (isText(child) && isNamed(node, "style")) styleSheet_ += chars(child->content);
    }
}

const xmlNode* Drawing::element(const std::string& id) const {
    const size_t count = elements_.count(id);
    if (count == 0) throw Error(name_ + " has no element #" + id);
    if (count > 1) throw Error(name_ + " has more than one element #" + id);
    return elements_.find(id)->second;
}

void Drawing::select(const xmlNode* node, Selection& selection) const {
    // Ends the recursion when elements refer to each other in a ring.
    if (!selection.whole.insert(node).second) return;
    // Enclosing groups are kept for the transforms and styles they pass down, and what they refer
    // to, such as a clip path, is needed too. The climb can stop at a group already kept, because
    // the climb that added it deals with those above.
    for (const xmlNode* up = node; isSvgElement(up) && selection.kept.insert(up).second; up = up->parent) {
        follow(referencesOf(up), selection);
    }
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (isSvgElement(child)) select(child, selection);
    }
}

void Drawing::follow(const std::set<Reference>& references, Selection& selection) const {
    for (const Reference& reference : references) {
        // Within a.svg, "#b" selects b, "c.svg#d" only becomes an import, and "a.svg#b" does both,
        // as the printed attribute still names the file.
        if (reference.file.empty() || reference.file == name_) select(element(reference.id), selection);
        if (!reference.file.empty()) selection.imports.insert(reference);
    }
}

// Prints what is inside the node, not its own tag, which the caller writes.
void Drawing::print(const xmlNode* node, const Selection& selection, std::string& markup) const {
    for (const xmlNode* child = node->children; child; child = child->next) {
        // Groups that are only there to enclose something lose their text. Style elements are
        // skipped below, because excerpt has already written the joined sheet.
        if (isText(child) && selection.whole.contains(node)) markup += escapedForXml(chars(child->content));
        if (!selection.kept.contains(child) || isNamed(child, "style")) continue;

        // True where a branch leaves the path to the wanted element. It is kept only because
        // something refers to it, so it goes into defs, where it can be used but is not drawn.
        const bool onlyReferredTo = selection.ancestors.contains(node) && child != selection.wanted &&
                                    !selection.ancestors.contains(child);
        const std::string tag = chars(child->name);
        if (onlyReferredTo) markup += "<defs>";
        markup += '<' + tag + printedAttributes(child) + '>';
        print(child, selection, markup);
        markup += "</" + tag + '>';
        if (onlyReferredTo) markup += "</defs>";
    }
}

Excerpt Drawing::excerpt(const std::string& id, const std::string& style) const {
    Selection selection;
    selection.wanted = id.empty() ? root_ : element(id);
    for (const xmlNode* up = selection.wanted->parent; isSvgElement(up); up = up->parent) {
        selection.ancestors.insert(up);
    }
    select(selection.wanted, selection);
    const std::string css = styleSheet_ + '\n' + style;
    // Each url() in the sheet is followed, whether or not its rule applies to the element.
    follow(urlsIn(css), selection);

    const auto [x, y, width, height] = viewBox_;
    // The size equals the viewBox, so a unit stays a unit: "10 20 30 40" gives x=10, y=20,
    // width=30, height=40. The root's own four attributes are left out, as XML forbids repeated
    // ones. The rule for data-excerpt stops the nested element from clipping what lies outside its
    // viewBox.
    std::string markup = concat("<svg x='", x, "' y='", y, "' width='", width, "' height='", height,
                                "' data-excerpt=''", printedAttributes(root_, {"x", "y", "width", "height"}),
                                "><style>svg[data-excerpt] { overflow: visible !important }\n",
                                escapedForXml(css), "</style>");
    print(root_, selection, markup);
    return {markup + "</svg>", viewBox_, selection.imports};
}

}  // namespace bake
