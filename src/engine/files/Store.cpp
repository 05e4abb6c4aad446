#include "engine/files/Store.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/files/Assets.h"
#include "engine/platform/Report.h"
#include "engine/platform/Singleton.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool replaceFile(const std::string& file, const std::string& bytes) {
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    // A name of this process's own, in case the game runs twice.
    const std::string draft = file + '.' + std::to_string(getpid());
    std::FILE* out = std::fopen(draft.c_str(), "wb");
    if (!out) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                         std::fflush(out) == 0 && fdatasync(fileno(out)) == 0;
    if (std::fclose(out) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

/// A process that is killed while it writes leaves its draft behind.
void removeAbandonedDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + '.';
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(prefix)) continue;
        pid_t writer = 0;
        const char* const last = name.data() + name.size();
        const bool isDraft =
            std::from_chars(name.data() + prefix.size(), last, writer).ptr == last && writer > 0;
        if (isDraft && kill(writer, 0) != 0 && errno == ESRCH) std::remove(entry->path().c_str());
    }
}

}  // namespace

Store::Store(std::string file) : file_(std::move(file)) {
    removeAbandonedDrafts(file_);
    if (std::error_code error; !fs::exists(file_, error)) return;
    const std::string source = readFile(file_).value_or("");
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(source.data(), source.size());
    if (document.HasParseError() || !document.IsObject()) {
        setDamagedFileAside();
        return;
    }
    for (const auto& [name, value] : document.GetObject()) {
        const std::string key(name.GetString(), name.GetStringLength());
        if (value.IsBool()) values_[key] = value.GetBool();
        if (value.IsInt()) values_[key] = value.GetInt();
        if (value.IsString()) values_[key] = std::string(value.GetString(), value.GetStringLength());
    }
}

void Store::setDamagedFileAside() {
    std::error_code error;
    std::string aside = file_ + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) {
        aside = file_ + ".damaged" + std::to_string(n);
    }
    fs::rename(file_, aside, error);
    report("damaged settings " + file_ + (error ? "" : ", kept as " + aside));
    if (error) file_.clear();
}

void Store::set(const std::string& key, Value value) {
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    values_[key] = std::move(value);
    if (!file_.empty() && !replaceFile(file_, serialized())) report("cannot write " + file_);
}

std::string Store::serialized() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    const auto writeText = [&](const std::string& text) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };
    writer.StartObject();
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
