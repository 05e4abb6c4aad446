#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "pictures/Drawing.h"
#include "support/Files.h"
#include "support/Problems.h"
#include "support/Text.h"

namespace bake {

/// All the drawings. Safe to use from several threads.
///
/// librsvg looks for a bare "#id" in the document being rendered, even when it stands in an imported file. So
/// imports are served from copies in which every such reference names its own file.
class ArtFolder {
public:
    ArtFolder(const fs::path& sources, const fs::path& copies, Problems& problems);

    /// Where an excerpt's imports are to be looked for.
    [[nodiscard]] const fs::path& importFolder() const { return copies_; }

    /// Cuts an element out of its drawing, with the `variables` filled in.
    [[nodiscard]] Excerpt excerpt(const Reference& element, const std::string& style,
                                  const Variables& variables) const;

    /// A fingerprint of an excerpt and of all that it imports, however indirectly. Throws if any is missing.
    [[nodiscard]] std::string fingerprintOf(const Excerpt& excerpt) const;

private:
    struct File {
        std::string content;
        /// Null if the file is not an SVG, or does not parse.
        std::unique_ptr<Drawing> drawing;
    };
    struct Import {
        std::string fingerprint;
        std::set<Reference> imports;
    };

    [[nodiscard]] const File& file(const std::string& name) const;
    [[nodiscard]] const Drawing& drawing(const std::string& name) const;
    [[nodiscard]] const Import& imported(const Reference& reference) const;

    fs::path copies_;
    std::map<std::string, File> files_;
    mutable std::mutex mutex_;
    mutable std::map<Reference, Import> imports_;
};

}  // namespace bake
