/*
 * Plays the game through its picture panel and checks three things: the file written, the calls
 * that reached the recording host, and which layers are moved or hidden. The fixture launches with
 * a banner, names a file in a temporary folder as the host's answer, and brings up the bar's
 * items, so that each test starts one tap away from the panel. Pixel tests compare the file with a
 * snapshot taken while the other layers are hidden. Where a test expects reported problems it must
 * take them out itself, because the teardown fails on leftovers.
 */
#include <climits>
#include <fstream>
#include <sstream>

#include "promotion/SDKManager.h"
#include "scenes/scoring/PingFenView.h"
#include "shell/ButtonLayer.h"
#include "shell/Layers.h"
#include "shell/PrintScreenManager.h"
#include "shell/PrintScreenView.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace boutique {

using namespace engine;
using testing::ElementsAre;

namespace {

/// Pixels that differ by more than rounding.
int differences(const Image& one, const Image& other) {
    // Makes a comparison with 0 fail, and lets the loop below use one index for both pictures.
    if (one.width() != other.width() || one.height() != other.height()) return INT_MAX;
    int count = 0;
    for (size_t index = 0; index < one.pixels().size(); ++index) {
        const Color a = one.pixels()[index], b = other.pixels()[index];
        // The four channel distances are added before the comparison: 2 in every channel makes 8
        // and passes, one more in a single channel makes 9 and counts the pixel.
        count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 8;
    }
    return count;
}

class ScreenshotTest : public GameTest {
protected:
    void SetUp() override {
        // Has to come first: host() and game() launch the default setup when nothing runs yet, and
        // a second launch throws Stuck.
        launch({.banner = 100});
        host().answers["getSDPictures"] = file_;
        jumpTo(SCENE_JIEZHANG);
        SDKManager::getInstance().showBanner();
        game().wait(3);
        game().tap(*bar().setOnItem);
        game().wait(0.5f);
    }

    static ButtonLayer& bar() { return ButtonLayer::getInstance(); }
    // Looked up afresh on each call, since tests close and reopen the panel. Throws Stuck when
    // none is on stage.
    static Node& panel() { return Game::get<PrintScreenView>().ui(); }

    void openPanel() { game().tap(*bar().saveItem); }
    // The wait decides how far the work behind the button gets. Tests shorten it to act in the
    // middle of a capture or of the closing.
    void press(const char* button, float thenWait = 0.4f) {
        game().tap(panel().child(button));
        game().wait(thenWait);
    }

    /// The window with every layer hidden but the scene's.
    static Image sceneAlone() {
        NodeList hidden = stage().scene().children();
        // Layers that were already invisible leave the list too, or the second loop would show
        // them.
        std::erase_if(hidden,
                      [](Node& layer) { return !layer.isVisible() || &layer == &MainLayer::getInstance(); });
        for (Node& layer : hidden)
            layer.setVisible(false);
        Image picture = Game::snapshot();
        for (Node& layer : hidden)
            layer.setVisible(true);
        return picture;
    }

    // A missing file adds nothing to the stream, so the decoder then gets no bytes.
    Image savedPicture() const {
        std::ostringstream bytes;
        bytes << std::ifstream(file_, std::ios::binary).rdbuf();
        return Image::decode(bytes.str());
    }

    // Declared before the file's name, which is built from its path.
    TemporaryFolder folder_;
    std::string file_ = folder_.path() / "picture.png";
};

TEST_F(ScreenshotTest, TheFileHoldsTheSceneInItsHomePlaceWithoutTheBar) {
    openPanel();
    EXPECT_EQ(MainLayer::getInstance().position().y, 0);
    // Taken while the panel is open, because the scene then stands at 0. With the banner it stands
    // at 115, and the two pictures would be shifted against each other.
    const Image scene = sceneAlone();
    press("photo");
    EXPECT_EQ(differences(savedPicture(), scene), 0);

    press("close", 0.6f);
    EXPECT_EQ(Game::find<PrintScreenView>(), nullptr);
    EXPECT_TRUE(EffectLayer::getInstance().isVisible());
    EXPECT_EQ(MainLayer::getInstance().position().y, 115);
}

TEST_F(ScreenshotTest, WhileThePanelIsOpenTheBarAndTheSceneHearNothing) {
    openPanel();
    game().wait(0.5f);
    game().tap(*bar().musicOnItem);
    game().tap(*bar().homeItem);
    game().tap({340, 300});
    EXPECT_EQ(audio().musicVolume, 1);
    EXPECT_FALSE(Game::isLoading());
    EXPECT_NE(Game::find<PrintScreenView>(), nullptr);

    // The same tap works once the panel has closed, which shows that the item was in reach and
    // that the open panel had held the tap back.
    press("close", 0.6f);
    game().tap(*bar().musicOnItem);
    EXPECT_EQ(audio().musicVolume, 0);
}

TEST_F(ScreenshotTest, ASceneChangeClosesThePanelAndBringsTheBannerBack) {
    openPanel();
    ScreenManager::getInstance().changeScene(SCENE_XIFA, true);
    // No frame has passed since the scene change was asked for, so the panel's effects must be
    // undone within that call.
    EXPECT_TRUE(EffectLayer::getInstance().isVisible());
    EXPECT_EQ(MainLayer::getInstance().position().y, 115);

    // Called directly instead of by a tap, so that it falls at the very start of the change. It
    // must not leave the scene moved to 0.
    ButtonLayer::getInstance().onSave(nullptr);
    game().waitForScene(SCENE_XIFA);
    EXPECT_EQ(MainLayer::getInstance().position().y, 115);
}

TEST_F(ScreenshotTest, ACaptureIsWrittenOnceAndEveryTapGetsItsOwnCall) {
    openPanel();
    // After this short wait the picture is not announced yet, so the next tap arrives while the
    // capture is still under way. Both taps must share one file and one announcement.
    press("photo", 0.1f);
    EXPECT_EQ(host().count("savePrintScreen"), 0);
    press("email");
    EXPECT_EQ(host().count("getSDPictures"), 1);
    EXPECT_EQ(host().count("savePrintScreen"), 1);
    EXPECT_EQ(host().count("sendEmailPrintScreen"), 1);
}

TEST_F(ScreenshotTest, APictureThatWasNotWrittenIsNotAnnouncedAndTheNextTapTriesAgain) {
    std::vector<std::string> unwritten;
    PrintScreenManager::getInstance().onPictureNotWritten = [&](const std::string& file,
                                                                std::error_code failure) {
        unwritten.push_back(file + ": " + failure.message());
    };
    openPanel();
    // The second path fails because its folder does not exist, the third because writing to a full
    // device fails. The second relies on the file not being there yet: below an existing file the
    // system would report "Not a directory" instead.
    for (const std::string& unusable : {std::string(), file_ + "/no/folder.png", std::string("/dev/full")}) {
        host().answers["getSDPictures"] = unusable;
        press("photo");
        EXPECT_EQ(host().count("savePrintScreen"), 0) << unusable;
    }
    // The host that names no file has its own say.
    EXPECT_THAT(unwritten, ElementsAre(file_ + "/no/folder.png: No such file or directory",
                                       "/dev/full: No space left on device"));
    // Taking the reports out is part of the test, since the teardown expects the list to be empty.
    EXPECT_THAT(std::exchange(game().problems(), {}),
                ElementsAre("photo " + file_ + "/no/folder.png could not be kept: No such file or directory",
                            "photo /dev/full could not be kept: No space left on device"));
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));

    // The same panel gets a usable name now, so an earlier failure must not count as a finished
    // capture.
    host().answers["getSDPictures"] = file_;
    press("photo");
    EXPECT_EQ(host().count("savePrintScreen"), 1);
    EXPECT_FALSE(savedPicture().empty());
}

TEST_F(ScreenshotTest, AHostThatNamesNoFilesIsStillAsked) {
    host().missing = {"getSDPictures"};
    openPanel();
    press("email");
    EXPECT_EQ(host().count("sendEmailPrintScreen"), 1);
}

TEST_F(ScreenshotTest, APanelOpenedWhileTheLastSlidesOutKeepsItsCaptureAndTheBannerAway) {
    openPanel();
    press("photo");
    // The other tests allow 0.6 seconds for closing. After 0.1 the first panel is still leaving
    // when the second opens, and the end of its closing must not bring back the banner or the
    // effects.
    press("close", 0.1f);
    openPanel();
    game().wait(1);
    EXPECT_NE(panel().find("png/print_screen"), nullptr);
    EXPECT_FALSE(SDKManager::getInstance().getBannerVisible());
    EXPECT_FALSE(EffectLayer::getInstance().isVisible());

    // Without this, the picture from the first panel could satisfy the comparison.
    std::filesystem::remove(file_);
    press("photo");
    EXPECT_EQ(differences(savedPicture(), sceneAlone()), 0);
}

TEST_F(ScreenshotTest, ThePhotoButtonOfTheScoringStaysOutOfItsOwnPicture) {
    jumpTo(SCENE_PINGFEN);
    game().waitUntil("the score", [] { return bar().nextItem->isVisible(); });
    game().wait(0.5f);
    Node& button = Game::get<PingFenView>().ui().child("paizhao");
    game().tap(button);
    press("photo");
    EXPECT_TRUE(button.isVisible());
    // The button belongs to the scene and would appear in the reference. It is hidden by hand only
    // after the check that the capture left it visible.
    button.setVisible(false);
    EXPECT_EQ(differences(savedPicture(), sceneAlone()), 0);
}

}  // namespace
}  // namespace boutique
