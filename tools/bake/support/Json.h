#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Strict reading of JSON sources: whatever is not of the expected type throws an Error that names `what`.
namespace bake::json {

using Document = rapidjson::Document;
using Value = rapidjson::Value;

/// Accepts comments and trailing commas.
[[nodiscard]] Document parse(const std::string& source);
/// Accepts neither, as the engine's reader.
[[nodiscard]] Document parseStrictly(const std::string& source);
[[nodiscard]] std::string print(const Value& value);

/// The member of an object, or null.
[[nodiscard]] const Value* find(const Value& object, const char* key);
[[nodiscard]] const Value& require(const Value& object, const char* key);
void allowOnly(const Value& object, std::initializer_list<std::string_view> keys);
/// Throws for a key that `isAllowed` refuses, or one given twice.
void allowOnly(const Value& object, const std::function<bool(std::string_view)>& isAllowed);

Value::ConstArray array(const Value& value, const std::string& what);
Value::ConstObject object(const Value& value, const std::string& what);
std::string text(const Value& value, const std::string& what);
bool flag(const Value& value, const std::string& what);
int integer(const Value& value, const std::string& what);
double number(const Value& value, const std::string& what);
std::vector<double> numbers(const Value& value, size_t count, const std::string& what);

[[nodiscard]] double numberOr(const Value& object, const char* key, double fallback);
/// As `numberOr`, but a number that is given must lie from `low` to `high`.
[[nodiscard]] double numberWithin(const Value& object, const char* key, double low, double high,
                                  double fallback);
[[nodiscard]] std::string textOr(const Value& object, const char* key, const std::string& fallback = "");

}  // namespace bake::json
