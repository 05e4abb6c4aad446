/*
 * Holds the art sources in memory, cuts excerpts out of the drawings and gives them fingerprints.
 * The constructor reads the files and writes copies in which references name their file; the
 * excerpts come from the unchanged text. fingerprintOf follows an excerpt's imports through a
 * cache guarded by a mutex, so that a change in imported art changes the result.
 */
#include "pictures/ArtFolder.h"

#include <libxml/parser.h>

namespace bake {
namespace {

std::string withQualifiedReferences(std::string source, const std::string& name) {
    // In icon.svg, url(#glow) becomes url(icon.svg#glow). References that already name a file have
    // no # right after the opening and stay as they are.
    for (const std::string opening : {"url(", "url('", "url(\"", "url(&quot;", "href=\"", "href='"}) {
        source = replaced(std::move(source), opening + '#', opening + name + '#');
    }
    return source;
}

}  // namespace

ArtFolder::ArtFolder(const fs::path& sources, const fs::path& copies, Problems& problems) : copies_(copies) {
    // libxml2 wants to be set up once before several threads use it.
    xmlInitParser();
    for (const std::string& name : filesUnder(sources)) {
        problems.attempt("art/" + name, [&] {
            // The entry exists before parsing, so a drawing that fails to parse stays listed
            // without one, and drawing() can tell it from a file that is not there.
            File& entry = files_[name];
            entry.content = readFile(sources / name);
            const bool isSvg = name.ends_with(".svg");
            writeFile(copies / name, isSvg ? withQualifiedReferences(entry.content, name) : entry.content);
            if (isSvg) entry.drawing = std::make_unique<Drawing>(name, entry.content);
        });
    }
}

const ArtFolder::File& ArtFolder::file(const std::string& name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) throw Error("there is no drawing " + name);
    return found->second;
}

const Drawing& ArtFolder::drawing(const std::string& name) const {
    if (!file(name).drawing) throw Error(name + " is not a valid drawing");
    return *file(name).drawing;
}

Excerpt ArtFolder::excerpt(const Reference& element, const std::string& style,
                           const Variables& variables) const {
    const std::string& original = file(element.file).content;
    // Values are escaped, so an ampersand in one stays plain text in the XML.
    std::string source = original;
    for (const auto& [name, value] : variables) {
        source = replaced(std::move(source), "{{" + name + "}}", escapedForXml(value));
    }
    // The drawing parsed at the start serves when no variable changed the text; otherwise the new
    // text is parsed for this call.
    Excerpt result = source == original ? drawing(element.file).excerpt(element.id, style)
                                        : Drawing(element.file, source).excerpt(element.id, style);
    if (result.viewBox.empty()) throw Error(element.file + " has no viewBox");
    return result;
}

// Callers go on using the result after the lock is released, so entries must stay in place once
// added. Files other than SVG count whole and import nothing.
const ArtFolder::Import& ArtFolder::imported(const Reference& reference) const {
    const std::scoped_lock lock(mutex_);
    if (const auto known = imports_.find(reference); known != imports_.end()) return known->second;
    if (!reference.file.ends_with(".svg"))
        return imports_[reference] = {fingerprint(file(reference.file).content)};
    const Excerpt piece = drawing(reference.file).excerpt(reference.id);
    return imports_[reference] = {fingerprint(piece.markup), piece.imports};
}

std::string ArtFolder::fingerprintOf(const Excerpt& excerpt) const {
    std::string content = excerpt.markup;
    // `seen` lets a reference in once, so two drawings that import each other do not loop for
    // ever.
    std::set<Reference> seen = excerpt.imports;
    std::vector<Reference> open(seen.begin(), seen.end());
    while (!open.empty()) {
        const Import& next = imported(open.back());
        open.pop_back();
        content += next.fingerprint;
        for (const Reference& further : next.imports) {
            if (seen.insert(further).second) open.push_back(further);
        }
    }
    return fingerprint(content);
}

}  // namespace bake
