/*
 * Looks values up in parsed JSON so that a failed lookup gives an empty view, which takes further
 * lookups and reads in turn; calls can thus be chained unchecked and end in the caller's fallback.
 */
#include "engine/files/Json.h"

namespace engine {

Json Json::operator[](const char* key) const {
    if (!isObject()) return Json();
    const auto member = value_->FindMember(key);
    return Json(member == value_->MemberEnd() ? nullptr : &member->value);
}

Json Json::at(unsigned index) const {
    return Json(isArray() && index < value_->Size() ? &(*value_)[index] : nullptr);
}

std::string Json::text(std::string_view fallback) const {
    return isText() ? std::string(value_->GetString(), value_->GetStringLength()) : std::string(fallback);
}

bool Json::flag(bool fallback) const {
    return value_ && value_->IsBool() ? value_->GetBool() : fallback;
}

int Json::integer(int fallback) const {
    // A number written as 3.0, or one too large for an int, gives the fallback.
    return value_ && value_->IsInt() ? value_->GetInt() : fallback;
}

float Json::number(float fallback) const {
    constexpr double kLargest = 1e9;
    // A number beyond the bound is refused, not clamped: 2e9 gives the fallback.
    const bool isSound = value_ && value_->IsNumber() && std::abs(value_->GetDouble()) <= kLargest;
    return isSound ? static_cast<float>(value_->GetDouble()) : fallback;
}

Vec2 Json::point(Vec2 fallback) const {
    // Each axis falls back by itself, so `[5]` gives 5 and `fallback.y`.
    if (isArray()) return {at(0).number(fallback.x), at(1).number(fallback.y)};
    return {number(fallback.x), number(fallback.y)};
}

JsonDocument::JsonDocument(std::string_view source) {
    // Without recursion, so that endless nesting cannot overflow the stack.
    document_.Parse<rapidjson::kParseIterativeFlag>(source.empty() ? "" : source.data(), source.size());
}

}  // namespace engine
