#pragma once

#include "promotion/client/Protocol.h"

namespace boutique {

/// Fetches the privacy policy (yinsi), and turns its HTML into plain lines.
class NXYinSiManager : public engine::Singleton<NXYinSiManager> {
public:
    /// Lines that each end in "\n"; empty until the policy has come.
    std::string text;

    /// Empty while there is no text; it is then fetched.
    [[nodiscard]] std::string getYinSiInfo();
    void onLoadYinSiHttp();

    /// Makes the server's content (neirong) the text.
    void decodeNeiRong(std::string_view content);
    /// Splits. An empty rest after the last separator is no piece, but an empty text is one.
    [[nodiscard]] static std::vector<std::string> decodeNeiRongQie(std::string_view content,
                                                                   std::string_view separator);
    /// Removes tags, and turns each entity into a space.
    [[nodiscard]] static std::string decodeNeiRongQu(std::string_view content);

private:
    void onResponseCallback_Load(const engine::HttpResponse& response);

    /// No request is under way.
    bool idle = true;
};

}  // namespace boutique
