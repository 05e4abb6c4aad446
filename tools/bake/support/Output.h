#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "support/Files.h"
#include "support/Geometry.h"

namespace bake {

/// The folder of baked files, with a record of what each was made from. Safe to use from several threads.
class Output {
public:
    /// What is known of a baked file.
    struct Record {
        /// The fingerprint of all that the file depends on.
        std::string key;
        /// Where a picture lies, in pixels from the bottom-left corner of its drawing, y up.
        Rect place;
    };

    /// `version` is that of the baker, on which every file depends.
    Output(const fs::path& folder, std::string version);

    /// A folder beside the baked one, for the baker's own files.
    [[nodiscard]] const fs::path& workFolder() const { return workFolder_; }

    /// Reserves a path for `source`. Throws if another source has it, or if it leads out of the folder.
    void claim(const std::string& path, const std::string& source);

    /// Keeps the last run's file if it was made from the same `key`; if not, it has to be written.
    [[nodiscard]] bool keep(const std::string& path, const std::string& key);
    void write(const std::string& path, const std::string& content, const Record& record);
    /// For files that are cheap to make, and so are their own key.
    void write(const std::string& path, const std::string& content);

    /// The file of this run that the game would find under `name`, along its search paths.
    [[nodiscard]] std::optional<Record> find(const std::string& name) const;

    /// Removes the files that only earlier runs made, and saves the records.
    void finish();

    [[nodiscard]] size_t fileCount() const { return current_.size(); }
    [[nodiscard]] size_t writtenCount() const { return written_; }

private:
    std::string version_;
    fs::path folder_;
    fs::path workFolder_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> owners_;
    std::map<std::string, Record> previous_;
    std::map<std::string, Record> current_;
    size_t written_ = 0;
};

}  // namespace bake
