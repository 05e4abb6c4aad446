#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "support/TemporaryFolder.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

MATCHER_P2(IsAbout, color, slack, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b),
                     std::abs(arg.a - color.a)}) <= slack;
}

MATCHER_P(IsNear, point, "") {
    return (arg - point).length() < 0.01f;
}

using Log = std::vector<std::string>;

/// Audio that only keeps what it is told.
struct QuietAudio : Audio {
    SoundId playEffect(const std::string&, bool) override { return 0; }
    void stopEffect(SoundId) override {}
    void stopAllEffects() override {}
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void queueSamples(std::span<const std::int16_t> samples) override {
        queued.insert(queued.end(), samples.begin(), samples.end());
    }
    void dropQueuedSamples() override { queued.clear(); }
    void setPaused(bool isPaused) override { paused = isPaused; }

    std::vector<std::int16_t> queued;
    bool paused = false;
};

/// A stage of 100 × 200 without a window, and a copy of the baked `assets/` of this folder to read and to
/// spoil. A report that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr Size kStage{100, 200};

    EngineTest();
    ~EngineTest() override;

    [[nodiscard]] static Node& scene() { return stage().scene(); }
    [[nodiscard]] static Input& input() { return stage().input(); }
    /// Moves the stage's clock on, frame by frame.
    static void play(double seconds, double framesPerSecond = 60);
    /// Runs frames that take no stage time until something on another thread has happened.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);
    static void tap(Vec2 point);

    [[nodiscard]] std::string pathOf(const std::string& name) const { return folder_ / name; }
    void put(const std::string& name, const std::string& bytes) const;
    [[nodiscard]] Log takeReports() { return std::exchange(reports_, {}); }

    /// Adds the word to the log when it is called.
    [[nodiscard]] std::function<void()> noting(std::string word) {
        return [this, word] { log_.push_back(word); };
    }
    [[nodiscard]] Log takeLog() { return std::exchange(log_, {}); }

    Log log_;
    std::shared_ptr<QuietAudio> audio_ = std::make_shared<QuietAudio>();

private:
    TemporaryFolder folder_;
    Log reports_;
};

/// The same in an offscreen window, with the real renderer.
class WindowTest : public EngineTest {
protected:
    void SetUp() override;

    /// What the window shows there, in pixels from its bottom-left corner.
    [[nodiscard]] static Color shownAt(int x, int y);
};

}  // namespace engine
