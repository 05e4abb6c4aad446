/*
 * Gives each test an engine of its own and drives it by hand. The constructor copies the assets
 * into a temporary folder, starts to collect reports and sets up the platform; the helpers then
 * move the stage's clock, send touches and write files. Callbacks from other threads' work are let
 * in by advancing the stage, which `waitUntil` does without letting time pass.
 */
#include "Fixture.h"

#include <fstream>
#include <thread>

#include "engine/core/Report.h"
#include "engine/platform/Window.h"

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " × " << size.height;
}

// The unary plus turns each channel into an int; as a byte it would be printed as a character.
void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

EngineTest::EngineTest() {
    std::filesystem::copy(FIXTURES, folder_.path());
    // Set before the platform, so that reports from its start are caught too.
    setReportHandler([this](const std::string& problem) { reports_.push_back(problem); });
    EXPECT_TRUE(setUpPlatform({.assetFolder = folder_.path(), .audio = audio_}));
    stage().setSize(kStage);
}

EngineTest::~EngineTest() {
    EXPECT_THAT(reports_, testing::IsEmpty());
    // The handler holds `this` and must not outlast the fixture.
    setReportHandler({});
}

void EngineTest::play(double seconds, double framesPerSecond) {
    const Duration frame = toDuration(1 / framesPerSecond);
    Duration left = toDuration(seconds);
    // Runs at least once, so `play(0)` gives one frame of no length. The last frame is cut to what
    // is left: 0.025 s at 60 frames per second is a frame of 1/60 s and one of 1/120 s.
    do {
        stage().advance(std::min(left, frame));
        left -= frame;
    } while (left > Duration::zero());
}

bool EngineTest::waitUntil(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto giveUp = steady_clock::now() + 60s; !condition(); stage().advance({})) {
        if (steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void EngineTest::tap(Vec2 point) {
    input().press(0, point);
    input().release(0, point);
}

void EngineTest::put(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((folder_ / name).parent_path());
    std::ofstream(pathOf(name), std::ios::binary) << bytes;
}

void WindowTest::SetUp() {
    ASSERT_TRUE(Window::open({.stageSize = kStage, .offscreen = true}));
}

Color WindowTest::shownAt(int x, int y) {
    const Image shown = Window::current()->snapshot();
    // Rows of the snapshot count from the top, so in one 200 high, y = 0 is row 199.
    return shown.at(x, shown.height() - 1 - y);
}

}  // namespace engine
