/*
 * Ties a uniquely named directory under the system's temporary path to the lifetime of one object,
 * which is why it cannot be copied.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

/// An empty folder that goes, with all in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "boutique-XXXXXX";
        // mkdtemp writes the final name over the six X's in place, so the pattern must be a
        // mutable string.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
