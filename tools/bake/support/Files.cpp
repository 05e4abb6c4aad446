/*
 * Reads, replaces and lists files; opening or writing failures surface as Error, with the path in
 * the message.
 */
#include "support/Files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/Problems.h"

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeFile(const fs::path& path, const std::string& content) {
    if (fs::exists(path) && readFile(path) == content) return;
    // A bare file name has an empty parent path, so the path is made absolute first to give a
    // folder that can be created.
    fs::create_directories(fs::absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one file system.
    const fs::path draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file << content;
    file.close();
    // Closing flushes the stream, so this check also catches a failure of the last write.
    if (!file) throw Error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::vector<std::string> filesUnder(const fs::path& folder, const std::string& suffix) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.')) {
            paths.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Directory iteration has no set order; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace bake
