#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Movie;

enum class VideoEvent { started, completed, failed };

/// Plays an MP4 from the web on the stage's clock, as large as fits into its size. It is anchored at its
/// centre.
class VideoPlayer : public Node {
public:
    using Callback = std::function<void(Node* sender, VideoEvent event)>;

    explicit VideoPlayer(Size size);
    ~VideoPlayer() override;

    /// The callback may remove the player.
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// Downloads the file through `sendHttp` and plays it once, in place of the one before.
    /// Its last picture stays.
    void play(const std::string& url);

protected:
    void onExit() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Appearance& own) override;

private:
    void stop();
    void tell(VideoEvent event);

    Callback callback_;
    /// Counts the downloads, so that only the last one is played.
    int lastDownload_ = 0;
    std::unique_ptr<Movie> movie_;
    double played_ = 0;
    TexturePtr picture_;
};

}  // namespace engine
