/*
 * Plays clips fetched from a local HTTP server and checks the pictures on the stage, the queued
 * sound and the events told to the callback. open() starts a clip and waits for the downloads to
 * finish, then play() lets time pass. Tests that call the player directly do so to leave a
 * download pending or to pass another kind of address.
 */
#include <dlfcn.h>

#include "Fixture.h"
#include "LocalServer.h"
#include "engine/files/Assets.h"
#include "engine/media/Ffmpeg.h"
#include "engine/media/VideoPlayer.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

using namespace testing;
using enum VideoEvent;

/// A player as large as the stage, and a server for the asset folder, where MakeClip.cpp has put "clip.mp4".
class Videos : public WindowTest {
protected:
    Videos() {
        routes_.set_mount_point("/", pathOf(""));
        server_.emplace(routes_);
        player_.setPosition(kStage.center());
        player_.setCallback([this](Node*, VideoEvent event) { events_.push_back(event); });
    }

    static void finishDownloads() {
        ASSERT_TRUE(waitUntil([] { return pendingHttpRequests() == 0; }));
    }
    void open(const std::string& name) {
        player_.play(server_->url('/' + name));
        finishDownloads();
    }

    httplib::Server routes_;
    // Declared after the routes it was given, the server is destroyed before them.
    std::optional<LocalServer> server_;
    VideoPlayer& player_ = scene().emplace<VideoPlayer>(kStage);
    std::vector<VideoEvent> events_;
};

TEST_F(Videos, PicturesShowOnTimeInTheirOwnShapeAndTheEndIsToldOnce) {
    open("clip.mp4");
    play(0.45);
    // The tolerance of 8 allows for lossy compression. The picture keeps its shape, so it ends
    // between y 120 and 130 and leaves the stage black beyond.
    EXPECT_THAT(shownAt(2, 120), IsAbout(kRed, 8));
    EXPECT_EQ(shownAt(50, 130), kBlack);
    play(0.1);
    EXPECT_THAT(shownAt(97, 80), IsAbout(kBlue, 8));
    play(0.4);
    EXPECT_THAT(events_, ElementsAre(started));
    play(0.1);
    EXPECT_THAT(events_, ElementsAre(started, completed));
    play(1);
    EXPECT_THAT(events_, SizeIs(2));
    EXPECT_THAT(shownAt(50, 100), IsAbout(kBlue, 8));
}

TEST_F(Videos, TheSoundKeepsItsPitchRunsJustAheadAndStopsWithThePlayer) {
    open("clip.mp4");
    play(0.5);
    const std::vector<std::int16_t>& samples = audio_->queued;
    // Two samples make a frame. After 0.5 s of play, the queue holds 0.1 to 0.3 s more than that,
    // which also keeps the loop below within bounds.
    ASSERT_THAT(samples.size() / 2.0 / kSampleRate, AllOf(Gt(0.6), Lt(0.8)));

    // The right channel, from 0.1 s to 0.5 s.
    int waves = 0;
    for (int frame = kSampleRate / 10; frame < kSampleRate / 2; ++frame) {
        // Counts upward crossings of zero: 200 in 0.4 s make a tone of 500 Hz.
        waves += samples[2 * frame - 1] < 0 && samples[2 * frame + 1] >= 0;
    }
    EXPECT_NEAR(waves, 200, 2);
    EXPECT_GT(std::ranges::max(samples), 8000);

    player_.removeFromParent();
    EXPECT_THAT(samples, IsEmpty());
}

TEST_F(Videos, OnlyAnMp4FromTheWebPlaysAndOnlyThatLoadsFfmpeg) {
    player_.play("file://" + pathOf("clip.mp4"));
    finishDownloads();
    open("absent.mp4");
    // RTLD_NOLOAD yields a handle only for a library that is already loaded, so the check does not
    // load it itself.
    EXPECT_EQ(dlopen("libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD),
              nullptr);

    put("playlist.mp4", "ffconcat version 1.0\nfile clip.mp4\n");
    put("empty.mp4", "");
    for (const char* name : {"playlist.mp4", "empty.mp4", "flag.png"}) {
        open(name);
        EXPECT_THAT(takeReports(), ElementsAre("damaged video")) << name;
    }
    EXPECT_THAT(events_, AllOf(SizeIs(5), Each(failed)));
}

TEST_F(Videos, AClipThatIsDamagedHalfwayStillEnds) {
    std::string clip = *assets().read("clip.mp4");
    // An MP4 box starts with four bytes of size before its type. Spoiling stops there, so the
    // index in "moov" stays readable.
    const size_t dataEnd = clip.find("moov") - 4;
    std::fill(clip.begin() + dataEnd / 2, clip.begin() + dataEnd, '\xff');
    put("spoilt.mp4", clip);
    open("spoilt.mp4");
    play(2);
    EXPECT_THAT(events_, ElementsAre(started, completed));
}

TEST_F(Videos, ADownloadThatIsNoLongerWantedIsIgnored) {
    player_.play(server_->url("/absent.mp4"));
    open("clip.mp4");
    player_.play(server_->url("/clip.mp4"));
    player_.removeFromParent();
    finishDownloads();
    // The one start belongs to open(). Neither the failure of the replaced download nor the clip
    // that arrives after the player's removal is told.
    EXPECT_THAT(events_, ElementsAre(started));
}

}  // namespace
}  // namespace engine
