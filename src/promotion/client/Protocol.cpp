/*
 * Sends the requests of the promotion client and decides when an address may be asked again.
 * Callers test `mayAsk`, send with `post` or `download`, and pass the outcome to `noteAnswer`;
 * sending itself checks no pause. The pauses are shared by all callers and keyed by the full
 * address.
 */
#include "promotion/client/Protocol.h"

#include <map>

#include "engine/platform/Window.h"

namespace boutique::promotion {

using namespace engine;

namespace {

constexpr size_t kMostReplyBytes = 1 << 20;
constexpr size_t kMostPictureBytes = 2 << 20;
constexpr Duration kFirstPause = std::chrono::seconds(1);
constexpr Duration kLongestPause = std::chrono::minutes(5);

// `until` is a moment in played time. A `length` of zero marks an entry that has just been made.
struct Pause {
    Duration length{};
    Duration until{};
};

/// The addresses whose last answer was of no use.
std::map<std::string, Pause>& pauses() {
    static std::map<std::string, Pause> pauses;
    return pauses;
}

}  // namespace

// Returned by reference, so a change affects later requests. `NXADManager` copies the app code and
// package id when it is constructed, so replace them before that.
Settings& settings() {
    static Settings current{BOUTIQUE_PROMO_URL, BOUTIQUE_APP_CODE, BOUTIQUE_PACKAGE_ID};
    return current;
}

void post(std::string tag, std::string_view path, std::initializer_list<Field> form,
          HttpCallback onResponse) {
    HttpRequest request{.method = HttpMethod::post,
                        .url = addressOf(path),
                        .tag = std::move(tag),
                        .timeLimit = settings().timeLimit,
                        .sizeLimit = kMostReplyBytes};
    for (const auto& [key, value] : form) {
        // The fields id 10 and limit 1000 become "id=10&limit=1000".
        request.body.append(request.body.empty() ? "" : "&").append(key).append("=").append(value);
    }
    sendHttp(std::move(request), std::move(onResponse));
}

void download(std::string tag, std::string address, HttpCallback onResponse) {
    sendHttp({.url = std::move(address),
              .tag = std::move(tag),
              .timeLimit = settings().pictureTimeLimit,
              .sizeLimit = kMostPictureBytes},
             std::move(onResponse));
}

std::string addressOf(std::string_view path) {
    return settings().baseUrl + std::string(path);
}

TexturePtr pictureOf(const HttpResponse& response) {
    return response.isOk() ? Texture::from(Image::decode(response.body)) : nullptr;
}

void prepareIcon(const HttpResponse& response, std::function<void(TexturePtr)> ready) {
    // On a failed download `ready` runs before this function returns; otherwise it runs later,
    // from the stage's queue.
    if (!response.isOk()) return ready(nullptr);
    static int lastIcon = 0;
    // A key of its own keeps icons that are prepared side by side apart. The counter has no lock,
    // so call this from one thread.
    const std::string key = "icon " + std::to_string(++lastIcon);
    Texture::prepare(key, response.body, iconPixels(), [key, ready = std::move(ready)] {
        stage().post([key, ready] { ready(Texture::takePrepared(key)); });
    });
}

int iconPixels() {
    // Every slot lies in a layout that is at most this much larger than its design, and the window shows a
    // unit of the stage with this many pixels.
    const float scale =
        std::max(windowSize().width / kShortDesignSize.width, windowSize().height / kShortDesignSize.height);
    const float density = Window::current() ? Window::current()->pixelsPerUnit() : 1;
    // Rounded up so that the icon is not too small for its slot: scale 1.5 and density 2 give 240
    // pixels, and 80.4 would give 81.
    return static_cast<int>(std::ceil(kIconWidth * scale * density));
}

bool mayAsk(const std::string& address) {
    const auto pause = pauses().find(address);
    return pause == pauses().end() || stage().playedTime() >= pause->second.until;
}

void noteAnswer(const std::string& address, bool usable) {
    if (usable) {
        pauses().erase(address);
        return;
    }
    Pause& pause = pauses()[address];
    // Failures in a row give 1, 2, 4 and so on to 256 s, then 300 s, as 512 is over the limit. A
    // success erases the entry, so the next failure starts at 1 s.
    pause.length = pause.length == Duration::zero() ? kFirstPause : std::min(2 * pause.length, kLongestPause);
    pause.until = stage().playedTime() + pause.length;
}

}  // namespace boutique::promotion
