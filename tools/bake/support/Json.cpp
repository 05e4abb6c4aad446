/*
 * Wraps RapidJSON so that malformed or unexpected input ends in an Error instead of a failed
 * library assertion. Text becomes a Document through one of two parsers that share a template. The
 * typed readers check a value before they take it, and the readers with a fallback look up a key
 * first and then pass through the same checks. Pointers, references and array or object views that
 * come back refer into the Document, which has to outlive them.
 */
#include "support/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <set>

#include "support/Problems.h"
#include "support/Text.h"

namespace bake::json {
namespace {

void expect(bool holds, const std::string& what, const std::string& type) {
    if (!holds) throw Error("\"" + what + "\" must be " + type);
}

template <unsigned flags>
Document parseWith(const std::string& source) {
    Document document;
    // Full precision makes RapidJSON round decimals correctly, where its default is faster but may
    // be off in the last digits.
    document.Parse<flags | rapidjson::kParseFullPrecisionFlag>(source.c_str());
    if (document.HasParseError()) {
        const auto line = 1 + std::ranges::count(source.substr(0, document.GetErrorOffset()), '\n');
        throw Error(concat("line ", line, ": ", rapidjson::GetParseError_En(document.GetParseError())));
    }
    return document;
}

}  // namespace

Document parse(const std::string& source) {
    return parseWith<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(source);
}

Document parseStrictly(const std::string& source) {
    return parseWith<rapidjson::kParseNoFlags>(source);
}

std::string print(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

const Value* find(const Value& object, const char* key) {
    // FindMember requires an object, so any other type is answered with null here, and require
    // then reports the key as missing.
    if (!object.IsObject()) return nullptr;
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

const Value& require(const Value& object, const char* key) {
    const Value* value = find(object, key);
    if (!value) throw Error(concat('"', key, "\" is missing"));
    return *value;
}

void allowOnly(const Value& object, std::initializer_list<std::string_view> keys) {
    // The lambda copies the list but not the array behind it, which is enough because the check is
    // over before this call returns.
    allowOnly(object, [keys](std::string_view key) { return std::ranges::find(keys, key) != keys.end(); });
}

void allowOnly(const Value& object, const std::function<bool(std::string_view)>& isAllowed) {
    if (!object.IsObject()) throw Error("expected an object, not " + print(object));
    // RapidJSON keeps both members when a key is repeated, and find would return just the first,
    // so repeats are tracked here.
    std::set<std::string> seen;
    for (const auto& member : object.GetObject()) {
        const std::string key = member.name.GetString();
        if (!isAllowed(key)) throw Error("unknown key \"" + key + '"');
        if (!seen.insert(key).second) throw Error('"' + key + "\" is given twice");
    }
}

Value::ConstArray array(const Value& value, const std::string& what) {
    expect(value.IsArray(), what, "an array");
    return value.GetArray();
}

Value::ConstObject object(const Value& value, const std::string& what) {
    expect(value.IsObject(), what, "an object");
    return value.GetObject();
}

std::string text(const Value& value, const std::string& what) {
    expect(value.IsString(), what, "a string");
    return value.GetString();
}

bool flag(const Value& value, const std::string& what) {
    expect(value.IsBool(), what, "true or false");
    return value.GetBool();
}

int integer(const Value& value, const std::string& what) {
    // IsInt looks at how the number was parsed: 3.0 is a double and is refused, as is 3000000000,
    // which does not fit an int.
    expect(value.IsInt(), what, "a whole number");
    return value.GetInt();
}

double number(const Value& value, const std::string& what) {
    expect(value.IsNumber(), what, "a number");
    return value.GetDouble();
}

std::vector<double> numbers(const Value& value, size_t count, const std::string& what) {
    // The count is checked before the items, so callers can index the result up to count without a
    // check of their own.
    expect(value.IsArray() && value.Size() == count, what, concat("an array of ", count, " numbers"));
    std::vector<double> result;
    for (const Value& item : value.GetArray()) {
        expect(item.IsNumber(), what, "an array of numbers");
        result.push_back(item.GetDouble());
    }
    return result;
}

double numberOr(const Value& object, const char* key, double fallback) {
    const Value* value = find(object, key);
    // The fallback serves an absent key only. A member that is present with another type, null
    // included, throws.
    return value ? number(*value, key) : fallback;
}

double numberWithin(const Value& object, const char* key, double low, double high, double fallback) {
    const double result = numberOr(object, key, fallback);
    // The fallback is not held to the range: with a range of 0 to 1 and a fallback of -1, an
    // absent key gives -1, while a given -1 throws.
    expect(!find(object, key) || (result >= low && result <= high), key, concat("from ", low, " to ", high));
    return result;
}

std::string textOr(const Value& object, const char* key, const std::string& fallback) {
    const Value* value = find(object, key);
    return value ? text(*value, key) : fallback;
}

}  // namespace bake::json
