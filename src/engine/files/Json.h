#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// A forgiving view of a JSON value: whatever is absent or of another type reads as the fallback.
class Json {
public:
    class Iterator {
    public:
        explicit Iterator(const rapidjson::Value* item) : item_(item) {}
        Json operator*() const { return Json(item_); }
        void operator++() { ++item_; }
        bool operator==(const Iterator&) const = default;

    private:
        const rapidjson::Value* item_;
    };

    explicit Json(const rapidjson::Value* value = nullptr) : value_(value) {}

    /// True when there is a value at all.
    explicit operator bool() const { return value_ != nullptr; }
    /// An object's member.
    Json operator[](const char* key) const;
    /// An array's item.
    [[nodiscard]] Json at(unsigned index) const;

    /// An array's items; any other value has none.
    [[nodiscard]] Iterator begin() const { return Iterator(isArray() ? value_->Begin() : nullptr); }
    [[nodiscard]] Iterator end() const { return Iterator(isArray() ? value_->End() : nullptr); }

    [[nodiscard]] bool isArray() const { return value_ && value_->IsArray(); }
    [[nodiscard]] bool isObject() const { return value_ && value_->IsObject(); }
    [[nodiscard]] bool isText() const { return value_ && value_->IsString(); }

    [[nodiscard]] std::string text(std::string_view fallback = "") const;
    [[nodiscard]] bool flag(bool fallback = false) const;
    [[nodiscard]] int integer(int fallback = 0) const;
    [[nodiscard]] float number(float fallback = 0) const;
    /// Reads `[x, y]`, or one number for both.
    [[nodiscard]] Vec2 point(Vec2 fallback = {}) const;

private:
    const rapidjson::Value* value_;
};

/// Owns parsed JSON. Any bytes may be given: what does not parse has no root.
class JsonDocument {
public:
    explicit JsonDocument(std::string_view source);

    [[nodiscard]] Json root() const& { return Json(document_.HasParseError() ? nullptr : &document_); }
    Json root() const&& = delete;

private:
    rapidjson::Document document_;
};

}  // namespace engine
