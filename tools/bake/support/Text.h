#pragma once

#include <glib.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace bake {

/// The columns of one member of a family, by name.
using Variables = std::map<std::string, std::string>;

/// Joins anything that can be streamed.
template <typename... Pieces>
[[nodiscard]] std::string concat(const Pieces&... pieces) {
    std::ostringstream stream;
    stream.precision(10);
    (stream << ... << pieces);
    return stream.str();
}

[[nodiscard]] inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

[[nodiscard]] inline std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

/// True for "#rrggbb".
[[nodiscard]] inline bool isColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
}

/// Takes over a string that GLib has allocated.
[[nodiscard]] inline std::string adopt(gchar* text) {
    std::string result = text;
    g_free(text);
    return result;
}

[[nodiscard]] inline std::string escapedForXml(const std::string& text) {
    return adopt(g_markup_escape_text(text.c_str(), -1));
}

/// A short text that changes whenever `content` does.
[[nodiscard]] inline std::string fingerprint(const std::string& content) {
    return adopt(g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(content.data()),
                                             content.size()));
}

}  // namespace bake
