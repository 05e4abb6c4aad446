#include "engine/platform/FrontBuffer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include "Desktop.h"
#include "engine/core/Report.h"
#include "engine/platform/Window.h"

namespace outside {
namespace {

using namespace engine;
using namespace testing;

/// A window of this process on a desktop of its own, and a second way to copy its drawing, to call
/// directly: the window's own never copies while it sees a new size coming.
class FrontBufferTest : public Test {
protected:
    void SetUp() override {
        setenv("DISPLAY", desktop_.variable().substr(std::string_view("DISPLAY=").size()).c_str(), 1);
        setReportHandler([this](const std::string& problem) { reports_.push_back(problem); });
        ASSERT_TRUE(Window::open({.stageSize = {680, 1210}}));
        ASSERT_FALSE(desktop_.screenshot().empty());
        front_ = FrontBuffer::of(window());
        ASSERT_TRUE(front_);
        showWhole();
    }

    static SDL_Window* window() { return Window::current()->handle(); }
    static SDL_Renderer* renderer() { return Window::current()->renderer().handle(); }

    /// After this, the window system's buffer is made anew at the next drawing.
    static void showWhole() {
        SDL_RenderClear(renderer());
        SDL_RenderPresent(renderer());
    }
    static void draw() {
        SDL_RenderClear(renderer());
        SDL_RenderFlush(renderer());
    }

    /// What SDL has heard of.
    static Size knownSize() {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window(), &width, &height);
        return {float(width), float(height)};
    }
    [[nodiscard]] static bool hasHeardOf(Size size) {
        return waitUntil([&] {
            SDL_PumpEvents();
            return knownSize() == size;
        });
    }

    static PixelBox all(Size size) { return {0, 0, int(size.width), int(size.height)}; }

    Desktop desktop_;
    std::vector<std::string> reports_;
    std::unique_ptr<FrontBuffer> front_;
};

TEST_F(FrontBufferTest, ItCopiesNothingWhileTheWindowSystemHoldsASizeThatSDLHasNotHeardOf) {
    const Size before = knownSize();
    const Size shorter{before.width, before.height - 200};
    desktop_.resize(shorter);
    draw();
    EXPECT_FALSE(front_->show(all(before), before));

    ASSERT_TRUE(hasHeardOf(shorter));
    showWhole();
    draw();
    EXPECT_TRUE(front_->show(all(shorter), shorter));
    EXPECT_FALSE(front_->isRefused());
    EXPECT_THAT(reports_, IsEmpty());
}

// A resize that no check before a copy can see: SDL has heard of it, the window system holds it, and its
// buffer is as it was made at the last drawing, smaller.
TEST_F(FrontBufferTest, ACopyThatTheWindowSystemRefusesIsToldOfOnceAndNoneIsTriedAgain) {
    draw();
    const Size taller{knownSize().width, knownSize().height + 80};
    desktop_.resize(taller);
    ASSERT_TRUE(hasHeardOf(taller));

    EXPECT_FALSE(front_->show(all(taller), taller));
    EXPECT_TRUE(front_->isRefused());
    showWhole();
    draw();
    EXPECT_FALSE(front_->show(all(taller), taller));
    EXPECT_THAT(reports_, ElementsAre(HasSubstr("refused")));
}

}  // namespace
}  // namespace outside
