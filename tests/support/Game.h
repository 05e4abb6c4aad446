#pragma once

#include <ctime>
#include <stdexcept>

#include "promotion/client/Protocol.h"
#include "shell/ScreenManager.h"
#include "support/RecordingAudio.h"
#include "support/RecordingHost.h"

namespace boutique {

/// Something that the player waited for did not happen.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GameSetup {
    engine::Size window = kDesignSize;
    /// Pixels across a unit of the window, as on a dense screen.
    float density = 1;
    /// Units that a notch hides at the top.
    float notch = 0;
    /// Above 0, the host has a banner this high.
    int banner = 0;
    /// The host plays rewarded videos as the desktop does. Otherwise it has none until a test says so.
    bool hasVideos = true;
    std::string deviceLanguage = "en-US";
    /// The wall clock at launch, which seeds the game's dice.
    std::time_t startTime = 1;
    /// Without one, nothing is stored.
    std::string storeFile;
    /// What plays the sounds in place of `Game::audio()`.
    std::shared_ptr<engine::Audio> audio;
    /// In place of the build's settings, so that no test reaches a real server. See PromotionServer.
    promotion::Settings promotion{.appCode = "T1234567", .packageId = "org.example.tested"};
};

/// The real game in a window that needs no display, on a clock that moves only when told to.
/// The game's managers are process-wide, so a process can launch one.
class Game {
public:
    static constexpr engine::Duration kFrame{16'667};

    explicit Game(const GameSetup& setup = {});
    /// For a game that a real host launches. `host`, `audio` and `spendInBackground` then know nothing of it.
    struct LaunchedByHost {};
    explicit Game(LaunchedByHost);

    // Time

    void frame(engine::Duration length = kFrame);
    void wait(float seconds);
    /// Throws Stuck, naming `what`, when the time runs out first.
    void waitUntil(const std::string& what, const std::function<bool()>& condition, float seconds = 30);
    /// Until the scene is built and its cover has gone.
    void waitForScene(CURRENTSCENE scene);
    /// Game time since launch.
    [[nodiscard]] engine::Duration now() const { return now_; }
    /// Sends the app to the background for this long, and brings it back.
    void spendInBackground(int seconds);

    // Fingers. Points are in the world, and are kept inside the window. Each event is followed by a frame.

    void press(engine::Vec2 point, engine::TouchId finger = 0);
    /// Moves in even steps, a frame each.
    void moveTo(engine::Vec2 point, int steps = 12, engine::TouchId finger = 0);
    void release(engine::TouchId finger = 0);
    void cancel(engine::TouchId finger = 0);
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(centerOf(node)); }
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 12);
    void pressBackKey();

    // What there is to see

    [[nodiscard]] static engine::Vec2 centerOf(const engine::Node& node) { return node.worldBox().center(); }
    [[nodiscard]] static CURRENTSCENE scene() { return ScreenManager::getInstance().currentScene; }
    /// True while a loading cover lies over the scene.
    [[nodiscard]] static bool isLoading();
    /// The first node of that class on stage, or null.
    template <class T>
    [[nodiscard]] static T* find(engine::Node& under = engine::stage().scene()) {
        if (T* found = dynamic_cast<T*>(&under)) return found;
        for (engine::Node& child : under.children()) {
            if (T* found = find<T>(child)) return found;
        }
        return nullptr;
    }
    /// The same, but throws Stuck when there is none.
    template <class T>
    [[nodiscard]] static T& get() {
        if (T* found = find<T>()) return *found;
        throw Stuck(std::string("there is no ") + typeid(T).name() + " on stage");
    }
    /// The textures that the sprites in or under these nodes show, to tell when they have gone.
    [[nodiscard]] static std::vector<std::weak_ptr<engine::Texture>> texturesUnder(
        std::initializer_list<const engine::Node*> roots);
    /// Draws the window through the real renderer.
    [[nodiscard]] static engine::Image snapshot();

    [[nodiscard]] RecordingHost& host() const { return *host_; }
    [[nodiscard]] RecordingAudio& audio() const { return *audio_; }
    /// The missing or damaged files and nodes that the engine has reported.
    [[nodiscard]] std::vector<std::string>& problems() const { return *problems_; }

    /// Called after every frame.
    std::function<void()> onFrame;
    /// Real time that the game has spent on touches and frames, without what its player spent.
    std::chrono::nanoseconds busyTime{};

private:
    void timed(const std::function<void()>& work);
    /// Hands the game an event, and lets a frame pass.
    void send(const std::function<void(engine::Input&)>& event);
    [[nodiscard]] static engine::Vec2 onScreen(engine::Vec2 point);

    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
    std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
    std::shared_ptr<std::vector<std::string>> problems_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::time_t> wallClock_ = std::make_shared<std::time_t>();
    engine::Duration now_{};
    std::map<engine::TouchId, engine::Vec2> fingers_;
};

}  // namespace boutique
