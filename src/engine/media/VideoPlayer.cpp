/*
 * Downloads a movie, then on each update moves its own clock on, shows the picture that is due and
 * queues sound slightly ahead. `play`, `stop` and the download's callback share `lastDownload_`,
 * which tells a current response from an outdated one.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/graphics/Renderer.h"
#include "engine/media/Movie.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

/// Sound is queued this many seconds early, so that a slow frame leaves no gap in it.
constexpr double kSoundLead = 0.2;

}  // namespace

VideoPlayer::VideoPlayer(Size size) {
    setAnchor(kCenter);
    setSize(size);
    enableUpdates();
}

// Defined here because `movie_` needs the whole `Movie` type to destroy it.
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play(const std::string& url) {
    stop();
    played_ = 0;
    sendHttp({.url = url}, [self = Weak(this), download = lastDownload_](const HttpResponse& response) {
        // After two calls of `play`, the first response carries 1 but finds 2 here, and is
        // dropped. `stop` counts up too, so leaving the stage also cancels.
        if (!self || self->lastDownload_ != download) return;
        if (response.isOk()) self->movie_ = Movie::open(response.body);
        self->tell(self->movie_ ? VideoEvent::started : VideoEvent::failed);
    });
}

void VideoPlayer::stop() {
    ++lastDownload_;
    if (movie_) audio().dropQueuedSamples();
    movie_.reset();
}

void VideoPlayer::onExit() {
    stop();
}

void VideoPlayer::update(float seconds) {
    if (!movie_) return;
    played_ += seconds;
    if (TexturePtr next = Texture::from(movie_->takePicture(played_))) picture_ = std::move(next);
    audio().queueSamples(movie_->takeSamples(played_ + kSoundLead));
    if (!movie_->isOverAt(played_)) return;
    // Reset before the callback, which may call `play`: `stop` then finds no movie and leaves the
    // last queued sound alone.
    movie_.reset();
    tell(VideoEvent::completed);
}

void VideoPlayer::tell(VideoEvent event) {
    if (callback_) callback_(this, event);
}

void VideoPlayer::draw(Renderer& renderer, const Appearance& own) {
    if (!picture_) return;
    const Size whole = picture_->size();
    // The smaller ratio keeps the shape: 1920 by 1080 in a size of 400 by 300 is drawn 400 by 225.
    const float scale = std::min(size().width / whole.width, size().height / whole.height);
    renderer.drawPicture(*picture_, own.toWorld, Rect::around(size().center(), whole * scale),
                         Color{}.faded(own.opacity));
}

}  // namespace engine
