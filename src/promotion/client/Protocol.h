#pragma once

#include <initializer_list>

#include "common/Design.h"
#include "engine/graphics/Texture.h"
#include "engine/net/Http.h"

/// How the game talks to its maker's promotion server.
namespace boutique::promotion {

struct Settings {
    /// Scheme and host. While it is empty every request fails at once, and nothing leaves the machine.
    std::string baseUrl;
    /// The game's code on the server.
    std::string appCode;
    std::string packageId;
    /// For a whole exchange with the server.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(30);
    /// For a whole download of a picture, which is small: a host that stalls holds up no more than this.
    std::chrono::milliseconds pictureTimeLimit = std::chrono::seconds(10);
};

/// The build's settings, unless they are replaced before the game launches.
[[nodiscard]] Settings& settings();

struct Field {
    std::string_view key;
    std::string value;
};

/// The width of an icon in its slot, in design units.
constexpr float kIconWidth = 80;

/// The server's address of `path`.
[[nodiscard]] std::string addressOf(std::string_view path);

/// Values go out as they are: the server may rely on their not being escaped. A reply is read up to 1 MiB.
void post(std::string tag, std::string_view path, std::initializer_list<Field> form,
          engine::HttpCallback onResponse);
/// A picture is read up to 2 MiB.
void download(std::string tag, std::string address, engine::HttpCallback onResponse);

/// Null when the download failed, or is no sound picture.
[[nodiscard]] engine::TexturePtr pictureOf(const engine::HttpResponse& response);
/// Makes the same on another thread, no larger than any slot shows it in this window, and hands it to `ready`
/// on the engine's thread: a large picture takes a while to decode and shrink.
void prepareIcon(const engine::HttpResponse& response, std::function<void(engine::TexturePtr)> ready);
/// The most pixels across that a slot shows an icon with in this window.
[[nodiscard]] int iconPixels();

// What the game fetches by itself it would fetch again and again from a server that fails. So once an
// address has failed, it waits 1 s before it is asked again, and after each further failure twice as long,
// up to 5 minutes. The pause is counted in played time.

/// False while the address waits out its pause.
[[nodiscard]] bool mayAsk(const std::string& address);
/// Whether the address gave what was wanted. A success ends its pauses.
void noteAnswer(const std::string& address, bool usable);

}  // namespace boutique::promotion
