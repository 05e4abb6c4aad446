#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "Desktop.h"
#include "engine/files/Assets.h"
#include "engine/files/Folders.h"
#include "engine/loader/SceneFile.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "support/SpoiltFolder.h"
#include "support/TemporaryFolder.h"

namespace outside {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace testing;

constexpr Size kDesignSize{680, 1210};

/// A user with a home of their own, who starts the program.
class Program : public Test {
protected:
    void start(std::vector<std::string> environment, const std::string& program = BOUTIQUE_PROGRAM) {
        environment.push_back("HOME=" + home_.path().string());
        // A desktop has a session bus. Without one, SDL's D-Bus library starts a helper to find one through
        // the X server, and that helper now and then never answered: the game hung before its window opened.
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + (home_.path() / "no-bus").string());
        game_.emplace(std::vector{program}, environment);
    }

    void expectRefusalAbout(const std::string& what) {
        EXPECT_THAT(game_->exitCode(), Optional(Ne(0)));
        EXPECT_THAT(game_->output(), MatchesRegex("[^\n]*" + what + "[^\n]*\n"));
    }

    TemporaryFolder home_;
    std::optional<Process> game_;
};

TEST_F(Program, WithoutADisplayItSaysSoInOneLine) {
    start({});
    expectRefusalAbout("no display");
}

TEST_F(Program, WithoutItsAssetsItSaysSoInOneLine) {
    fs::copy_file(BOUTIQUE_PROGRAM, home_ / "boutique");
    start({}, home_ / "boutique");
    expectRefusalAbout("no asset folder");
}

/// The share of two pictures, whatever their sizes, in which they have about the same colour.
double likeness(const Image& shot, const Image& model) {
    int alike = 0;
    for (int row = 0; row < shot.height(); ++row) {
        for (int column = 0; column < shot.width(); ++column) {
            const Color a = shot.at(column, row);
            const Color b =
                model.at(column * model.width() / shot.width(), row * model.height() / shot.height());
            alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 16;
        }
    }
    return shot.empty() ? 0 : static_cast<double>(alike) / shot.pixels().size();
}

/// Of the pixels in which two pictures differ, the share in which a shot, whatever its size, has the colour
/// of the first rather than of the second.
double nearerTheFirst(const Image& shot, const Image& first, const Image& second) {
    const auto distance = [](Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    int nearer = 0, differing = 0;
    for (int row = 0; row < shot.height(); ++row) {
        for (int column = 0; column < shot.width(); ++column) {
            const int x = column * first.width() / shot.width(), y = row * first.height() / shot.height();
            const Color one = first.at(x, y), other = second.at(x, y), seen = shot.at(column, row);
            if (distance(one, other) < 48) continue;
            ++differing;
            nearer += distance(seen, one) < distance(seen, other);
        }
    }
    return differing ? static_cast<double>(nearer) / differing : 0;
}

/// The same user at a desktop, who knows the scenes by their scene files, drawn offscreen in this process.
class RealWindow : public Program {
protected:
    void SetUp() override {
        ASSERT_TRUE(setUpPlatform({.assetFolder = assetFolderOfExecutable()}));
        ASSERT_TRUE(Window::open({.stageSize = kDesignSize, .offscreen = true}));
        hall_ = draw({"t_csb/diannei_bj.csb"});
        title_ = draw({"t_csb/kaichang_bj.csb", "t_csb/kaichang.csb"});
    }
    void TearDown() override { game_.reset(); }

    static Image draw(std::initializer_list<const char*> sceneFiles) {
        stage().scene().removeAllChildren();
        for (const char* file : sceneFiles) {
            stage().scene().add(loadScene(file));
        }
        return Window::current()->snapshot();
    }

    /// Widgets, customers and sparkles cover the rest.
    [[nodiscard]] bool shows(const Image& scene) { return likeness(desktop_.screenshot(), scene) > 0.5; }

    /// Gives up as soon as the game has gone.
    AssertionResult whileRunning(const std::function<bool()>& condition) {
        const bool came = waitUntil([&] { return !game_->isRunning() || condition(); }) && game_->isRunning();
        return AssertionResult(came) << "the game wrote: " << game_->output();
    }

    AssertionResult openTitle(const std::string& audioDriver) {
        start({desktop_.variable(), "SDL_AUDIODRIVER=" + audioDriver,
               "SDL_DISKAUDIOFILE=" + recording().string()});
        return whileRunning([this] { return shows(title_); });
    }

    /// Clicks until it works: the last of the loading cover may still take the first click.
    AssertionResult clickStartForTheHall() {
        const Vec2 button = loadScene("t_csb/kaichang.csb")->child("start").worldPosition();
        return whileRunning([&] {
            if (shows(title_))
                desktop_.click({button.x / kDesignSize.width, 1 - button.y / kDesignSize.height});
            return shows(hall_);
        });
    }

    void expectCleanQuit() {
        desktop_.closeWindow();
        EXPECT_EQ(game_->exitCode(), 0) << game_->output();
    }

    [[nodiscard]] fs::path recording() const { return home_ / "recording"; }

    Desktop desktop_;
    Image title_;
    Image hall_;
};

TEST_F(RealWindow, ItFitsALaptopAndAClickOnStartLeadsToTheHall) {
    ASSERT_TRUE(openTitle("dummy"));
    EXPECT_THAT(desktop_.screenshot().height(), AllOf(Gt(600), Lt(Desktop::kScreenHeight - 60)));
    EXPECT_FALSE(shows(hall_));
    ASSERT_TRUE(clickStartForTheHall());
    expectCleanQuit();
    EXPECT_EQ(game_->output(), "");
}

TEST_F(RealWindow, WithItsTitleLayoutDamagedItSaysInOneLineThatItMustBeReinstalled) {
    const fs::path baked = fs::path(BOUTIQUE_PROGRAM).parent_path() / "assets";
    const std::string layout = readFile(baked / "t_csb/kaichang.csb").value();
    std::string noise(layout.size(), '\0');
    std::ranges::generate(noise, [dice = std::mt19937(2718)]() mutable { return static_cast<char>(dice()); });
    const struct {
        const char* damage;
        std::optional<std::string> left;
        const char* state;
    } cases[] = {
        {"cut-in-half", layout.substr(0, layout.size() / 2), "damaged"},
        {"zeroed", std::string(layout.size(), '\0'), "damaged"},
        {"emptied", "", "damaged"},
        {"random", noise, "damaged"},
        {"removed", std::nullopt, "missing"},
    };
    // What the screen shows of a title that has lost its layout.
    const Image backdrop = draw({"t_csb/kaichang_bj.csb"});
    for (const auto& [damage, left, state] : cases) {
        SCOPED_TRACE(damage);
        // A copy whose files, but for the damaged one, point at the baked ones.
        const fs::path installed = home_ / damage;
        for (const auto& entry : fs::recursive_directory_iterator(baked)) {
            const fs::path copy = installed / "assets" / entry.path().lexically_relative(baked);
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else {
                fs::create_symlink(entry.path(), copy);
            }
        }
        fs::copy_file(BOUTIQUE_PROGRAM, installed / "boutique");
        const fs::path file = installed / "assets/t_csb/kaichang.csb";
        fs::remove(file);
        if (left) std::ofstream(file, std::ios::binary) << *left;

        start({desktop_.variable(), "SDL_AUDIODRIVER=dummy"}, installed / "boutique");
        EXPECT_TRUE(waitUntil([&] { return !game_->isRunning() || shows(backdrop); }));
        ASSERT_FALSE(game_->isRunning()) << "it went on to a title without a way on: " << game_->output();
        EXPECT_THAT(game_->exitCode(), Optional(1));
        EXPECT_EQ(game_->output(), std::string("cannot start: the scene file t_csb/kaichang.csb is ") +
                                       state + "; reinstall the game to mend it\n");
    }
}

TEST_F(RealWindow, InstalledItRunsFromItsDesktopEntry) {
    Process install({CMAKE, "--install", BUILD_FOLDER, "--prefix", home_ / "prefix"}, {});
    ASSERT_EQ(install.exitCode(), 0) << install.output();
    const std::string program = home_ / "prefix/bin/boutique";
    const std::string icon = home_ / "prefix/share/icons/hicolor/256x256/apps/boutique.png";
    EXPECT_THAT(readFile(home_ / "prefix/share/applications/boutique.desktop"),
                Optional(AllOf(HasSubstr("Exec=\"" + program + '"'), HasSubstr("Icon=" + icon))));
    EXPECT_TRUE(fs::exists(icon));

    start({desktop_.variable(), "SDL_AUDIODRIVER=dummy"}, program);
    ASSERT_TRUE(whileRunning([this] { return shows(title_); }));
    expectCleanQuit();
}

TEST_F(RealWindow, WithoutASoundDeviceItSaysSoAndStillPlays) {
    std::ofstream(home_ / ".asoundrc") << "pcm.!default { type hw card absent }";
    ASSERT_TRUE(openTitle("alsa"));
    ASSERT_TRUE(clickStartForTheHall());
    expectCleanQuit();
    EXPECT_EQ(game_->output(), "there is no sound device: playing silently\n");
}

TEST_F(RealWindow, MinimisedItNeverWakesAndAfterwardsItPlaysOn) {
    ASSERT_TRUE(openTitle("dummy"));
    desktop_.setMinimised(true);
    EXPECT_TRUE(whileRunning([this] {
        const long before = game_->wakeUps();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return game_->wakeUps() == before;
    }));
    desktop_.setMinimised(false);
    ASSERT_TRUE(clickStartForTheHall());
    expectCleanQuit();
}

/// The part of a picture in a box of pixels.
Image cropped(const Image& image, int left, int top, int width, int height) {
    Image part(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            part.at(column, row) = image.at(left + column, top + row);
        }
    }
    return part;
}

/// The part of a picture that lies within a box of the stage.
Image within(const Image& picture, Rect box) {
    const auto column = [&](float x) { return static_cast<int>(x / kDesignSize.width * picture.width()); };
    const auto row = [&](float y) {
        return static_cast<int>((1 - y / kDesignSize.height) * picture.height());
    };
    return cropped(picture, column(box.left()), row(box.top()), column(box.right()) - column(box.left()),
                   row(box.bottom()) - row(box.top()));
}

TEST_F(RealWindow, AWideWindowShowsTheShopsWallBesideTheStageWhereBlackBarsWere) {
    constexpr Size kWide{1300, 700};
    const int stageWidth = static_cast<int>(kWide.height * kDesignSize.width / kDesignSize.height);
    const int stageLeft = (static_cast<int>(kWide.width) - stageWidth) / 2;
    ASSERT_TRUE(openTitle("dummy"));
    desktop_.resize(kWide);
    Image shot;
    ASSERT_TRUE(whileRunning([&] {
        shot = desktop_.screenshot();
        return shot.width() == kWide.width &&
               likeness(cropped(shot, stageLeft + 2, 0, stageWidth - 4, shot.height()), title_) > 0.5;
    }));

    int dark = 0;
    for (int row = 0; row < shot.height(); row += 5) {
        for (int column = 0; column < shot.width(); column += 5) {
            const Color pixel = shot.at(column, row);
            const bool isBar = column < stageLeft - 1 || column > stageLeft + stageWidth + 1;
            dark += isBar && pixel.r + pixel.g + pixel.b < 150;
        }
    }
    EXPECT_EQ(dark, 0);
    expectCleanQuit();
}

TEST_F(RealWindow, ThroughAStormOfResizesItLivesAndAfterwardsShowsWhatAWholeRedrawShows) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    ASSERT_TRUE(openTitle("dummy"));
    ASSERT_FALSE(desktop_.screenshot().empty());

    // As a window manager sends them while a corner is dragged, and faster.
    Size last;
    for (int resizes = 0; resizes < 1000 && game_->isRunning(); ++resizes) {
        last = {float(between(100, 1366)), float(between(100, Desktop::kScreenHeight))};
        desktop_.resize(last);
        std::this_thread::sleep_for(std::chrono::milliseconds(between(10, 50)));
    }
    Image partly;
    ASSERT_TRUE(whileRunning([&] {
        partly = desktop_.screenshot();
        return Size{float(partly.width()), float(partly.height())} == last;
    }));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    partly = desktop_.screenshot();
    desktop_.uncover();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Petals and sparkles move in the meantime, over some 7 % of the window at most. A picture that missed
    // a part after a resize differed in over half of it.
    EXPECT_GT(likeness(partly, desktop_.screenshot()), 0.8);
    expectCleanQuit();
    // A copy that the window system still refuses is told of once, and play goes on.
    EXPECT_THAT(game_->output(), MatchesRegex("(the window system refused[^\n]*\n)?"));
}

/// A player in the hall who takes photos.
class Photographer : public RealWindow {
protected:
    /// The notice of a photo with the given words, drawn offscreen, and the other form to tell it from.
    void drawNotice(const std::string& words, const std::string& otherWords) {
        notice_ = drawnNotice(words);
        otherNotice_ = drawnNotice(otherWords);
    }

    Image drawnNotice(const std::string& words) {
        const NodePtr layout = loadScene("desktop/notice.csb");
        layout->child("pictures/rating").setVisible(false);
        Node& folder = layout->child("pictures/photo");
        folder.setVisible(true);
        layout->sprite("words").setPicture("desktop/" + words + "_yingwen.png");
        folderBox_ = folder.worldBox();
        // The title on the ribbon.
        const Rect wordsBox = layout->child("words").worldBox();
        titleBox_ = Rect::between({wordsBox.left(), wordsBox.top() - 70}, {wordsBox.right(), wordsBox.top()});
        stage().scene().removeAllChildren();
        stage().scene().add(layout);
        return Window::current()->snapshot();
    }

    AssertionResult openHall() {
        const AssertionResult title = openTitle("dummy");
        if (!title) return title;
        return clickStartForTheHall();
    }

    /// Opens the screenshot panel and saves a photo; true once the notice drawn last is shown.
    AssertionResult takePhoto() {
        // The settings button's fan opens downwards, and the camera is its second button.
        const Image button = Image::load("common/mainbtn_set_on.png");
        const Vec2 settings = Vec2{button.width() / 2.f + 10, button.height() / 2.f + 10} * 0.8f;
        const Vec2 camera = settings + Vec2{0, 2 * (button.height() + 10) * 0.8f};
        std::this_thread::sleep_for(std::chrono::seconds(1));
        desktop_.click({settings.x / kDesignSize.width, settings.y / kDesignSize.height});
        std::this_thread::sleep_for(std::chrono::seconds(1));
        desktop_.click({camera.x / kDesignSize.width, camera.y / kDesignSize.height});
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return tapPhotoButton();
    }

    /// On the open panel.
    AssertionResult tapPhotoButton() {
        const Vec2 photo = loadScene("printscreen/printscreen.csb")->child("photo").worldPosition();
        desktop_.click({photo.x / 680, 1 - photo.y / 1024});
        return whileRunning([&] {
            const Image shot = desktop_.screenshot();
            return likeness(within(shot, folderBox_), within(notice_, folderBox_)) > 0.8 &&
                   nearerTheFirst(within(shot, titleBox_), within(notice_, titleBox_),
                                  within(otherNotice_, titleBox_)) > 0.8;
        });
    }

    /// A tap anywhere closes the notice.
    void closeNotice() {
        desktop_.click({0.5, 0.5});
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }

    Image notice_;
    Image otherNotice_;
    Rect folderBox_;
    Rect titleBox_;
};

TEST_F(Photographer, ASavedPhotoSaysInWhichFolderItLies) {
    drawNotice("photo", "photo_no_room");
    ASSERT_TRUE(openHall());
    EXPECT_TRUE(takePhoto());
    EXPECT_TRUE(fs::exists(home_ / "Pictures/BoutiqueBloomDays-1.png"));
    expectCleanQuit();
}

TEST_F(Photographer, OnAFullDiskThePhotoIsNotKeptAndNothingOfItIsLeft) {
    const fs::path pictures = home_ / "Pictures";
    const SpoiltFolder disk(pictures, SpoiltFolder::kFull);
    drawNotice("photo_no_room", "photo");
    ASSERT_TRUE(openHall());
    EXPECT_TRUE(takePhoto());
    closeNotice();
    EXPECT_TRUE(tapPhotoButton());
    EXPECT_TRUE(fs::is_empty(pictures));
    expectCleanQuit();
    // Told once, as every problem is.
    EXPECT_EQ(game_->output(), "photo " + (pictures / "BoutiqueBloomDays-1.png").string() +
                                   " could not be kept: " + disk.reason() + "\n");
}

using Samples = std::vector<std::int16_t>;

Samples samplesOf(const void* bytes, size_t count) {
    const auto* first = static_cast<const std::int16_t*>(bytes);
    return {first, first + count / 2};
}

Samples recordedIn(const fs::path& file) {
    const std::string bytes = readFile(file).value_or("");
    return samplesOf(bytes.data(), bytes.size());
}

/// An asset in the format that the game mixes.
Samples decoded(const std::string& path) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0);
    Mix_Chunk* chunk = Mix_LoadWAV(assets().locate(path).value().c_str());
    if (!chunk) throw std::runtime_error("cannot decode " + path);
    Samples samples = samplesOf(chunk->abuf, chunk->alen);
    Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    return samples;
}

/// Where a sound begins in a recording that holds some audible moment of its first seconds, sample for
/// sample.
std::optional<long> beginningOf(const Samples& sound, const Samples& recording) {
    constexpr long kMoment = 64;
    const long end = std::min<long>(std::ssize(sound) - kMoment, 8 * kSampleRate);
    for (long at = 0; at < end; at += kSampleRate / 10) {
        const std::span moment(&sound[at], kMoment);
        if (std::ranges::max(moment) < 100) continue;
        if (const auto found = std::ranges::search(recording, moment))
            return found.begin() - recording.begin() - at;
    }
    return std::nullopt;
}

TEST_F(RealWindow, WithSoundOnARecordingHoldsTheMusicAndTheStartChimeOnTopOfIt) {
    ASSERT_TRUE(openTitle("disk"));
    ASSERT_TRUE(clickStartForTheHall());
    expectCleanQuit();

    Samples heard = recordedIn(recording());
    const Samples music = decoded("sound/bg.mp3");
    const std::optional<long> musicBegan = beginningOf(music, heard);
    ASSERT_TRUE(musicBegan);
    for (long at = std::max(*musicBegan, 0L); at < std::ssize(heard); ++at) {
        heard[at] -= music[(at - *musicBegan) % music.size()];
    }
    EXPECT_TRUE(beginningOf(decoded("sound/kaichang/kaishi.mp3"), heard));
}

TEST_F(RealWindow, WithSoundOffARecordingIsSilentFromItsFirstSample) {
    const fs::path settings = home_ / ".local/share/BoutiqueBloomDays/settings.json";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << R"({"sound_flag": false})";
    ASSERT_TRUE(openTitle("disk"));
    ASSERT_TRUE(clickStartForTheHall());
    expectCleanQuit();

    const Samples heard = recordedIn(recording());
    ASSERT_GT(heard.size(), 2 * kSampleRate);
    EXPECT_EQ(std::ranges::count(heard, 0), heard.size());
}

}  // namespace
}  // namespace outside
