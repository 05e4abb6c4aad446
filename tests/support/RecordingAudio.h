#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/files/Assets.h"

namespace boutique {

/// Plays nothing, but notes what would be heard. A sound whose file is missing is reported.
class RecordingAudio : public engine::Audio {
public:
    engine::SoundId playEffect(const std::string& path, bool looped) override {
        if (!engine::assets().locate(path)) return 0;
        played.push_back(path);
        if (looped) loops[lastId_ + 1] = path;
        return ++lastId_;
    }
    void stopEffect(engine::SoundId id) override { loops.erase(id); }
    void stopAllEffects() override { loops.clear(); }

    void playMusic(const std::string& path) override {
        if (engine::assets().locate(path)) music = path;
        ++musicStarts;
    }
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void setPaused(bool) override {}

    [[nodiscard]] int count(const std::string& path) const {
        return static_cast<int>(std::ranges::count(played, path));
    }

    /// Every effect that was started, in order.
    std::vector<std::string> played;
    /// The looped effects that are playing now.
    std::map<engine::SoundId, std::string> loops;
    std::string music;
    int musicStarts = 0;
    float musicVolume = 1;

private:
    engine::SoundId lastId_ = 0;
};

}  // namespace boutique
