/*
 * Keeps settings in memory and mirrors them in a JSON file. The constructor first clears away old
 * drafts, then reads the file once and sorts the outcome into absent, unreadable, oversized or
 * read. After that, reads are answered from `values_`, and each `set` that changes something
 * writes the whole map out through `replaceFile`. An empty `file_` means that nothing is written,
 * and it is how the constructor protects a file that it could neither read nor move aside.
 */
#include "engine/files/Store.h"

#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/core/Report.h"
#include "engine/core/Singleton.h"
#include "engine/files/Assets.h"
#include "engine/files/WholeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The game's own store holds less than a kilobyte, so a file far larger is no store of its own.
constexpr size_t kLargestStore = 64 * 1024;

/// What the store's file held, read no further than just past the bound.
struct Source {
    enum State { absent, unreadable, oversized, read } state = absent;
    std::string bytes;
};

Source readSource(const std::string& file) {
    // Not blocking, so that a pipe in the file's place cannot hold the game up.
    const int in = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // No such file, or no such folder on the way to it, is the normal first start; any other
    // error, such as a denied permission, means that something may be there.
    if (in < 0) return {errno == ENOENT || errno == ENOTDIR ? Source::absent : Source::unreadable};
    Source source{Source::read};
    struct stat status {};
    // A folder, a pipe or a device can be opened for reading too, so the open handle is asked what
    // it is before any byte is read.
    if (fstat(in, &status) != 0 || !S_ISREG(status.st_mode)) source.state = Source::unreadable;
    char buffer[4096];
    while (source.state == Source::read) {
        const ssize_t count = read(in, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) source.state = Source::unreadable;
        if (count > 0) source.bytes.append(buffer, static_cast<size_t>(count));
        // Exactly 65536 bytes still pass; one more ends the loop, so a huge file is not loaded
        // whole.
        if (source.bytes.size() > kLargestStore) source.state = Source::oversized;
    }
    close(in);
    return source;
}

bool writeStore(const std::string& file, const std::string& bytes) {
    std::error_code error;
    // A failure here needs no check of its own, for `replaceFile` then cannot create its draft and
    // returns the error.
    fs::create_directories(fs::path(file).parent_path(), error);
    return !replaceFile(file, bytes);
}

/// A process that is killed while it writes leaves its draft behind.
void removeAbandonedDrafts(const fs::path& file) {
    // Matches the draft names of `replaceFile`: for "store.json", the draft of process 4321 is
    // "store.json.4321".
    const std::string prefix = file.filename().string() + '.';
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(prefix)) continue;
        pid_t writer = 0;
        const char* const last = name.data() + name.size();
        // The rest of the name must be a number to its last character, which spares
        // "store.json.damaged2". It must also be positive, since `kill` takes 0 and negative
        // numbers for process groups.
        const bool isDraft =
            std::from_chars(name.data() + prefix.size(), last, writer).ptr == last && writer > 0;
        // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone proves it
        // gone; EPERM means that it lives under another user, and its draft may still be in use.
        if (isDraft && kill(writer, 0) != 0 && errno == ESRCH) std::remove(entry->path().c_str());
    }
}

}  // namespace

Store::Store(std::string file) : file_(std::move(file)) {
    removeAbandonedDrafts(file_);
    const Source source = readSource(file_);
    // Nothing to report: `file_` stays set, and the first `set` creates the file.
    if (source.state == Source::absent) return;
    if (source.state == Source::unreadable) {
        // It may hold the player's settings all the same, so it stays as it is and is never written over.
        report("cannot read settings " + file_ + ", so they are not saved");
        file_.clear();
        return;
    }
    rapidjson::Document document;
    // An oversized file was read only in part, so parsing it would tell nothing.
    if (source.state == Source::read) {
        document.Parse<rapidjson::kParseIterativeFlag>(source.bytes.data(), source.bytes.size());
    }
    if (source.state == Source::oversized || document.HasParseError() || !document.IsObject()) {
        setDamagedFileAside();
        return;
    }
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key(name.GetString(), name.GetStringLength());
        // At most one of the three tests holds. Values of other kinds, such as fractions, nulls
        // and lists, are not taken over and so are gone from the file after the next write.
        if (value.IsBool()) values_[key] = value.GetBool();
        if (value.IsInt()) values_[key] = value.GetInt();
        if (value.IsString()) values_[key] = std::string(value.GetString(), value.GetStringLength());
    }
}

void Store::setDamagedFileAside() {
    std::error_code error;
    std::string aside = file_ + ".damaged";
    // A rename would replace an older copy, so a free name is sought: ".damaged", then
    // ".damaged2", ".damaged3" and so on.
    for (int n = 2; fs::exists(aside, error); ++n) {
        aside = file_ + ".damaged" + std::to_string(n);
    }
    fs::rename(file_, aside, error);
    report("damaged settings " + file_ + (error ? "" : ", kept as " + aside));
    // The damaged file is still in place, so writing is switched off to keep it. This comes after
    // the report, which needs the name.
    if (error) file_.clear();
}

void Store::set(const std::string& key, Value value) {
    // An unchanged value costs no write and no sync. The type counts as well, so `true` and 1
    // differ.
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    values_[key] = std::move(value);
    if (!file_.empty() && !writeStore(file_, serialized())) report("cannot write " + file_);
}

std::string Store::serialized() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    const auto writeText = [&](const std::string& text) {
        // The length is passed along, so a text with a zero character inside is written whole.
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };
    writer.StartObject();
    // The map is sorted by key, so equal settings give equal bytes.
    for (const auto& [key, value] : values_) {
        writeText(key);
        if (const auto* flag = std::get_if<bool>(&value)) writer.Bool(*flag);
        if (const auto* number = std::get_if<int>(&value)) writer.Int(*number);
        if (const auto* text = std::get_if<std::string>(&value)) writeText(*text);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

Store& store() {
    return singleton<Store>();
}

}  // namespace engine
