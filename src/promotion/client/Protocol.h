#pragma once

#include <initializer_list>

#include "engine/graphics/Texture.h"
#include "engine/net/Http.h"
#include "shell/Design.h"

/// How the game talks to its maker's promotion server.
namespace boutique::promotion {

struct Settings {
    /// Scheme and host. While it is empty every request fails at once, and nothing leaves the machine.
    std::string baseUrl;
    /// The game's code on the server.
    std::string appCode;
    std::string packageId;
};

/// The build's settings, unless they are replaced before the game launches.
[[nodiscard]] Settings& settings();

struct Field {
    std::string_view key;
    std::string value;
};

/// Values go out as they are: the server may rely on their not being escaped.
void post(std::string tag, std::string_view path, std::initializer_list<Field> form, HttpCallback onResponse);
void download(std::string tag, std::string address, HttpCallback onResponse);

/// Null when the download failed, or is no sound picture.
[[nodiscard]] TexturePtr pictureOf(const HttpResponse& response);

}  // namespace boutique::promotion
