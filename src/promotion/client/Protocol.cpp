#include "promotion/client/Protocol.h"

namespace boutique::promotion {

Settings& settings() {
    static Settings current{BOUTIQUE_PROMO_URL, BOUTIQUE_APP_CODE, BOUTIQUE_PACKAGE_ID};
    return current;
}

void post(std::string tag, std::string_view path, std::initializer_list<Field> form,
          HttpCallback onResponse) {
    HttpRequest request{.method = HttpMethod::post, .url = settings().baseUrl, .tag = std::move(tag)};
    request.url += path;
    for (const auto& [key, value] : form) {
        request.body.append(request.body.empty() ? "" : "&").append(key).append("=").append(value);
    }
    sendHttp(std::move(request), std::move(onResponse));
}

void download(std::string tag, std::string address, HttpCallback onResponse) {
    sendHttp({.url = std::move(address), .tag = std::move(tag)}, std::move(onResponse));
}

TexturePtr pictureOf(const HttpResponse& response) {
    return response.isOk() ? Texture::from(Image::decode(response.body)) : nullptr;
}

}  // namespace boutique::promotion
