/*
 * Finds asset files below one folder and reads them whole. find() is silent, locate() reports a
 * missing file, and read() goes through locate() and reports only a failed read itself.
 */
#include "engine/files/Assets.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Report.h"
#include "engine/core/Singleton.h"

namespace engine {

std::optional<std::string> Assets::locate(const std::string& path) const {
    auto file = find(path);
    if (!file) report("missing file " + path);
    return file;
}

std::optional<std::string> Assets::find(const std::string& path) const {
    // The first prefix that has the file wins, so their order matters.
    for (const std::string& prefix : prefixes_) {
        std::string file = folder_ + '/' + prefix + path;
        if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::read(const std::string& path) const {
    const auto file = locate(path);
    if (!file) return std::nullopt;
    auto bytes = readFile(*file);
    if (!bytes) report("unreadable file " + path);
    return bytes;
}

Assets& assets() {
    return singleton<Assets>();
}

std::optional<std::string> readFile(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size taken above counts as a failure; an empty file gives an
    // empty string.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
