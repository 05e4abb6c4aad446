#pragma once

#include <optional>
#include <string>

/// The static methods of the host's bridge class, `ADView`. A method that the host lacks is skipped.
namespace boutique::adView {

void call(const std::string& method);
void call(const std::string& method, const std::string& argument);
/// No value when the method is missing.
[[nodiscard]] std::optional<std::string> ask(const std::string& method);

}  // namespace boutique::adView
