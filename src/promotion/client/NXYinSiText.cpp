// How NXYinSiManager turns the policy's HTML into plain lines.

#include "promotion/client/NXYinSiManager.h"

namespace boutique {

using namespace engine;

namespace {

/// Replaces everything from an `open` through the next `close`, in one pass.
std::string replaceSpans(std::string_view rest, char open, char close, std::string_view replacement) {
    std::string result;
    while (true) {
        const size_t first = rest.find(open);
        const size_t last = rest.find(close, first);
        // With no `open`, `first` is npos and the second search fails too, so this one test also
        // covers an `open` that is not closed: "a<b" stays as it is.
        if (last == rest.npos) return result.append(rest);
        result.append(rest.substr(0, first)).append(replacement);
        rest.remove_prefix(last + 1);
    }
}

}  // namespace

// Splits before tags are removed, because the separators are tags themselves.
// "<p>a<br/>b</p><p>c</p>" gives "a\nb\nc\n".
void NXYinSiManager::decodeNeiRong(std::string_view content) {
    std::string lines;
    for (const std::string& paragraph : decodeNeiRongQie(content, "</p>")) {
        for (const std::string& line : decodeNeiRongQie(paragraph, "<br/>")) {
            lines += decodeNeiRongQu(line) + '\n';
        }
    }
    text = std::move(lines);
}

std::vector<std::string> NXYinSiManager::decodeNeiRongQie(std::string_view content,
                                                          std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it splits nothing. With "|", "a|b|"
    // gives "a" and "b".
    for (size_t end; !separator.empty() && (end = content.find(separator)) != content.npos;) {
        pieces.emplace_back(content.substr(0, end));
        content.remove_prefix(end + separator.size());
    }
    if (!content.empty() || pieces.empty()) pieces.emplace_back(content);
    return pieces;
}

std::string NXYinSiManager::decodeNeiRongQu(std::string_view content) {
    // Tags go first, since an "&" inside one could otherwise pair with a later ";" and swallow the
    // ">" between them.
    return replaceSpans(replaceSpans(content, '<', '>', ""), '&', ';', " ");
}

}  // namespace boutique
