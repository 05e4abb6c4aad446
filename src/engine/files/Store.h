#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Settings that outlast the process. Every change replaces the file in one step, so it is never half
/// written, and then syncs its folder, so that the new file outlasts a power cut.
class Store {
public:
    Store() = default;
    /// Reads the file. A damaged one, or one far larger than a store, is set aside under another name, and
    /// the store starts empty. One that cannot be read is left alone: the store starts empty and writes
    /// nothing.
    explicit Store(std::string file);

    /// The fallback is returned when the key is absent or holds another type.
    [[nodiscard]] bool getBool(const std::string& key, bool fallback) const { return get(key, fallback); }
    [[nodiscard]] int getInt(const std::string& key, int fallback) const { return get(key, fallback); }
    [[nodiscard]] std::string getString(const std::string& key, const std::string& fallback) const {
        return get(key, fallback);
    }

    using Value = std::variant<bool, int, std::string>;
    /// When the file cannot be written, the value still holds until the process ends.
    void set(const std::string& key, Value value);

private:
    template <class T>
    [[nodiscard]] T get(const std::string& key, const T& fallback) const {
        const auto entry = values_.find(key);
        const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void setDamagedFileAside();
    [[nodiscard]] std::string serialized() const;

    std::string file_;
    std::map<std::string, Value> values_;
};

[[nodiscard]] Store& store();

}  // namespace engine
