/*
 * Decides which baked files can stay from the last run and keeps the records that decision rests
 * on. The constructor loads the old records into previous_, which stays unchanged afterwards and
 * so is read without the lock. During the run, keep and write enter each file in current_ under
 * the mutex. At the end, finish compares the two maps, so it must run after all threads are done
 * with keep and write.
 */
#include "support/Output.h"

#include <fstream>
#include <iomanip>

#include "support/Problems.h"
#include "support/Text.h"

namespace bake {
namespace {

constexpr const char* kRecordsFile = "records.txt";
constexpr const char* kSearchPaths[] = {"", "common/", "sound/", "particle/"};

}  // namespace

Output::Output(const fs::path& folder, std::string version) : version_(std::move(version)) {
    fs::create_directories(folder);
    // The folder must exist before canonical can resolve it. The resolved path has no trailing
    // slash, so adding ".bake" names a sibling and not something inside it.
    folder_ = fs::canonical(folder);
    workFolder_ = folder_.string() + ".bake";

    std::ifstream records(workFolder_ / kRecordsFile);
    std::string path, key;
    Rect place;
    // Later lines replace earlier ones, so an "unfinished" note appended after a file's record
    // wins. Keys are read up to the next space, so version and key must contain none.
    while (records >> std::quoted(path) >> key >> place.x >> place.y >> place.width >> place.height) {
        previous_[path] = {key, place};
    }
}

void Output::claim(const std::string& path, const std::string& source) {
    // A path must equal its normal form, so "a/../b" is refused and one file cannot be claimed
    // under two spellings. A second claim throws even from the same source.
    if (path.starts_with('/') || path.starts_with("..") || fs::path(path).lexically_normal() != path) {
        throw Error(path + " is not a plain relative path");
    }
    const std::scoped_lock lock(mutex_);
    const auto [owner, isNew] = owners_.emplace(path, source);
    if (!isNew) throw Error(path + " is also made by " + owner->second);
}

bool Output::keep(const std::string& path, const std::string& key) {
    const auto record = previous_.find(path);
    if (record == previous_.end() || record->second.key != version_ + key || !fs::exists(folder_ / path))
        return false;
    const std::scoped_lock lock(mutex_);
    current_.insert(*record);
    return true;
}

void Output::write(const std::string& path, const std::string& content, const Record& record) {
    {
        // The note goes first, so that a run that is killed leaves no file under an older record.
        const std::scoped_lock lock(mutex_);
        fs::create_directories(workFolder_);
        std::ofstream(workFolder_ / kRecordsFile, std::ios::app)
            << std::quoted(path) << " unfinished 0 0 0 0\n";
    }
    // The slow write happens outside the lock, so threads can write different files at once.
    writeFile(folder_ / path, content);
    const std::scoped_lock lock(mutex_);
    current_[path] = {version_ + record.key, record.place};
    ++written_;
}

void Output::write(const std::string& path, const std::string& content) {
    const std::string key = fingerprint(content);
    if (!keep(path, key)) write(path, content, {key});
}

std::optional<Output::Record> Output::find(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    // The first folder with a match wins, and only files already kept or written in this run are
    // seen.
    for (const char* folder : kSearchPaths) {
        if (const auto record = current_.find(folder + name); record != current_.end()) return record->second;
    }
    return std::nullopt;
}

void Output::finish() {
    for (const auto& [path, record] : previous_) {
        // This also removes the old file of a source that failed in this run, since it never
        // reached current_.
        if (!current_.contains(path)) fs::remove(folder_ / path);
    }
    std::string records;
    for (const auto& [path, record] : current_) {
        const auto [x, y, width, height] = record.place;
        records += concat(std::quoted(path), ' ', record.key, ' ', x, ' ', y, ' ', width, ' ', height, '\n');
    }
    writeFile(workFolder_ / kRecordsFile, records);
}

}  // namespace bake
