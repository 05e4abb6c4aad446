/*
 * Checks how the language is chosen, how a change reaches the title, and whether the texts can be
 * shown. Setting a language makes its texts the ones that getInfo() returns by key, and the speech
 * bubbles draw on the same keys. One test swaps the assets for a folder of damaged files to see
 * which entries survive.
 */
#include <fstream>

#include "engine/files/Assets.h"
#include "engine/loader/SceneFile.h"
#include "scenes/SpeechBubble.h"
#include "shell/LanguageManager.h"
#include "shell/LanguageViews.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

namespace boutique {

using namespace engine;

namespace {

class LanguageTest : public GameTest {
protected:
    // Calls game() first for its effect, so that the game is there before the manager is used.
    LanguageManager& language() {
        game();
        return LanguageManager::getInstance();
    }

    // The button in the bubble carries the current language as its tag, so it has to be looked up
    // anew after each change.
    void openChooser() {
        game().tap(
            *Game::get<LanguagePaoPaoView>().ui().child("paopao").findByTag(language().getCurrentLanguage()));
    }
};

TEST_F(LanguageTest, TheDeviceChoosesBetweenChineseAndEnglish) {
    // Only the start of the code counts: "zh" and "zh-TW" give Chinese. "z" and the empty answer
    // are shorter than the prefix and must fall to English like the rest.
    for (const std::string device : {"zh", "zh-TW", "fr-FR", "ja", "z", ""}) {
        host().answers["getLanguage"] = device;
        language().setCurrentLanguage(LANGUAGE_SYSTEM);
        EXPECT_EQ(language().getCurrentLanguage(),
                  device.starts_with("zh") ? LANGUAGE_ZHONGWEN : LANGUAGE_YINGYU);
    }
}

TEST_F(LanguageTest, TheChooserOffersEveryLanguageAndReloadsTheTitleInIt) {
    jumpTo(SCENE_HOME);
    openChooser();
    game().tap(Game::get<LanguageView>().ui().child("close"));
    // Closing the chooser without a choice must not reload the title.
    EXPECT_FALSE(Game::find<LanguageView>() || Game::isLoading());

    std::set<std::string> greetings;
    for (int tag = LANGUAGE_ZHONGWEN; tag <= LANGUAGE_DEYU; ++tag) {
        openChooser();
        game().tap(*Game::get<LanguageView>().ui().findByTag(tag, "language"));
        // The flag is up from the choice until the title has been reloaded, and has to be down
        // again afterwards.
        EXPECT_TRUE(language().getIsXiuGai());
        game().waitForScene(SCENE_HOME);
        EXPECT_FALSE(language().getIsXiuGai());
        EXPECT_EQ(language().getCurrentLanguage(), tag);
        greetings.insert(language().getInfo("dating_1"));
    }
    // A set drops duplicates, so 13 entries mean that no two of the languages share a greeting, as
    // they would if one fell back to another.
    EXPECT_EQ(greetings.size(), 13u);
}

TEST_F(LanguageTest, EveryLineOfEveryLanguageFitsItsBubbleWithAllItsGlyphs) {
    const struct {
        const char* sceneFile;
        const char* bubble;
        std::string keyPrefix;
        int lines;
    } speakers[] = {{"t_csb/diannei.csb", "duihua/duihua1", "dating_", 1},
                    {"t_csb/xifa_duihua.csb", "duihua", "xifa_", 2},
                    {"t_csb/jiezhang.csb", "duihua/duihua2", "jiezhang1_", 6},
                    {"t_csb/jiezhang.csb", "duihua/duihua1", "jiezhang2_", 4}};
    for (int tag = LANGUAGE_ZHONGWEN; tag <= LANGUAGE_DEYU; ++tag) {
        language().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(tag));
        for (const auto& [sceneFile, path, keyPrefix, lines] : speakers) {
            const NodePtr scene = loadScene(sceneFile);
            const Label& label = scene->child(path).firstChild<Label>();
            // Copied before any text is set, so that the space given by the scene file stays the
            // measure.
            const Size area = label.size();
            for (int line = 1; line <= lines; ++line) {
                SCOPED_TRACE("language " + std::to_string(tag) + ", " + keyPrefix + std::to_string(line));
                bubble::say(scene->child(path), keyPrefix + std::to_string(line));
                // An empty text would pass the checks of glyphs and size, so it is ruled out
                // first.
                EXPECT_NE(label.text(), "");
                EXPECT_EQ(label.layout().missingGlyphs(), 0);
                EXPECT_LE(label.layout().size().width, area.width);
                EXPECT_LE(label.layout().size().height, area.height);
            }
        }
    }
}

TEST_F(LanguageTest, IncompleteEntriesAndDamagedFilesGiveEmptyTexts) {
    // Starts the game with its real assets before they are replaced below.
    language();
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "language");
    std::ofstream(folder / "language/language_fayu.xml") << R"(<plist><array>
        <dict><key>info</key><string>no id</string></dict>
        <string>no dictionary</string>
        <dict><key>id</key><string>bare</string></dict>
        <dict><key>id</key><string>twice</string><key>info</key><string>first</string></dict>
        <dict><key>id</key><string>twice</string><key>info</key><string>second</string></dict>
    </array></plist>)";
    std::ofstream(folder / "language/language_deyu.xml") << "<plist><array><dict><key>id";
    // Has to come before the languages are set, as that is when their files are read.
    assets() = Assets(folder / "");

    language().setCurrentLanguage(LANGUAGE_FAYU);
    EXPECT_EQ(language().getInfo("twice"), "first");
    // Joined so that one comparison covers three cases: an entry without text, the empty key,
    // which the entry without an id must not answer to, and an unknown key.
    EXPECT_EQ(language().getInfo("bare") + language().getInfo("") + language().getInfo("unknown"), "");
    language().setCurrentLanguage(LANGUAGE_DEYU);
    // The language set before had a text for this key, so an empty answer shows that its texts do
    // not linger after a failed load.
    EXPECT_EQ(language().getInfo("twice"), "");
    // Only the file that is cut off is reported. Incomplete entries in the other one are passed
    // over silently.
    EXPECT_THAT(std::exchange(game().problems(), {}),
                testing::ElementsAre(testing::HasSubstr("language_deyu.xml")));
}

}  // namespace
}  // namespace boutique
