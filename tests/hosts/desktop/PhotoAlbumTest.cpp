/*
 * Checks how the album names new files and what reaches the mail program, first on the album alone
 * and then through calls to the host. The fixture points HOME and PATH at a temporary folder. A
 * test puts its files there before it makes the album or host, which then find them.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "hosts/desktop/DesktopHost.h"
#include "support/TemporaryFolder.h"

namespace boutique {

using namespace engine;

namespace {

namespace fs = std::filesystem;

class PhotoAlbumTest : public testing::Test {
protected:
    PhotoAlbumTest() {
        setenv("HOME", home().c_str(), true);
        setenv("PATH", home().c_str(), true);
        unsetenv("XDG_CONFIG_HOME");
    }

    [[nodiscard]] const fs::path& home() const { return home_.path(); }

    void put(const fs::path& file, const std::string& text) const {
        fs::create_directories((home() / file).parent_path());
        std::ofstream(home() / file) << text;
    }

    static std::string ask(DesktopHost& host, const std::string& method) {
        return host.call({"ad/ADView", method, ""}, "").value();
    }

private:
    TemporaryFolder home_;
};

TEST_F(PhotoAlbumTest, NoPictureIsOverwrittenNorLostForWantOfAMailProgram) {
    std::set<fs::path> files;
    // A new album stands for a new start of the game. It knows the taken names only from the files
    // in the folder, so the test writes one each time.
    for (int run = 0; run < 3; ++run) {
        PhotoAlbum album(userPicturesFolder());
        std::error_code failure;
        const fs::path file = album.newFile(failure);
        EXPECT_FALSE(failure);
        EXPECT_EQ(file.parent_path(), home() / "Pictures");
        std::ofstream(file) << "picture";
        // No mail program is on the path. The failed attempt must leave the picture where it is.
        EXPECT_FALSE(album.mailLastFile());
        EXPECT_TRUE(fs::exists(file));
        files.insert(file);
    }
    EXPECT_EQ(files.size(), 3u);
}

TEST_F(PhotoAlbumTest, AFolderThatCannotBeMadeGivesNoPathAndSaysWhy) {
    put("Pictures", "a file is in the way");
    std::error_code failure;
    EXPECT_EQ(PhotoAlbum(userPicturesFolder()).newFile(failure), "");
    EXPECT_EQ(failure, std::errc::not_a_directory);

    unsetenv("HOME");
    EXPECT_EQ(PhotoAlbum(userPicturesFolder()).newFile(failure), "");
    EXPECT_EQ(failure, std::errc::no_such_file_or_directory);
}

TEST_F(PhotoAlbumTest, TheMailProgramGetsTheFileAsItIsNamed) {
    // The music line has to be passed over. In the pictures line $HOME is filled in, while the
    // escaped dollar becomes a plain one, giving "My $(Bilder); x" in the home folder.
    put(".config/user-dirs.dirs",
        "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/My \\$(Bilder); x\"\n");
    put("xdg-email", "#!/bin/sh\nprintf '%s|' \"$@\" >\"$HOME/mail\"\n");
    fs::permissions(home() / "xdg-email", fs::perms::owner_all);

    DesktopHost host;
    const std::string file = ask(host, "getSDPictures");
    EXPECT_EQ(fs::path(file).parent_path(), home() / "My $(Bilder); x");
    ask(host, "sendEmailPrintScreen");

    std::string arguments;
    // The mail program runs beside the test, so its output is awaited, for 1000 tries of 10
    // milliseconds or about ten seconds.
    for (int tries = 0; tries < 1000 && arguments.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::getline(std::ifstream(home() / "mail"), arguments);
    }
    // Two arguments, so the blanks and signs in the folder's name neither split the path nor
    // change it.
    EXPECT_EQ(arguments, "--attach|" + file + '|');
}

}  // namespace
}  // namespace boutique
