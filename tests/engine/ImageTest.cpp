/*
 * Checks which pictures the engine accepts, and how it decodes them ahead and saves them. Test
 * pictures come from SDL's encoders or from the byte strings below, and go either straight to
 * `Image::decode` or through the asset folder to `Image::load`, where a problem also becomes a
 * report. `Image::prefetch` begins a decode that the next `load` of that name uses up, and
 * `forget` drops it, so the order of these calls decides whether the file is read again.
 */
#include <SDL_image.h>

#include "Fixture.h"
#include "engine/files/Assets.h"
#include "engine/graphics/PictureHeader.h"
#include "support/SpoiltFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using namespace testing;

// Pictures of 3 × 2 in formats that neither the game's files nor a promotion server use.
const std::string kGif =
    "GIF89a\3\0\2\0\360\0\0\377\0\0\0\0\0!\371\4\0\0\0\0\0,\0\0\0\0\3\0\2\0\0\2\2\204\137\0;"s;
// The `s` suffix matters for all of these strings: they contain zero bytes, at which a plain C
// string would end.
const std::string kLossyWebp =
    "RIFF8\0\0\0WEBPVP8 ,\0\0\0\220\1\0\235\1\52\3\0\2\0\2\300L\45\240\2t\272\0\3\230\0\376\356C\37\356ls\213pW\377m\17\377Z\37\376\264\77\351\100\0"s;
const std::string kLosslessWebp =
    "RIFF\34\0\0\0WEBPVP8L\17\0\0\0\57\2\100\0\0\7\20\375\217\376\7\42\242\377\1\0"s;
// A frame taller than 8 rows whose compressed data is wrong: SDL_image's GIF decoder frees what it never
// allocated.
const std::string kDamagedGif =
    "GIF89a\10\0\16\0\362\0\0\0\12\24\36(2<FPZdnx\202\214\226\240\252\264\276\310\322\334\346,"
    "\0\0\0\0\10\0\16\0\0\3\16"
    "\253\256\11C\3\3036a\277\343P\34\245\300\0;"s;

class Images : public EngineTest {
protected:
    /// A black picture, as one of SDL's encoders writes it.
    [[nodiscard]] std::string encoded(int width, int height, int (*save)(SDL_Surface*, const char*)) const {
        // SDL clears the pixels of a new surface, which makes the picture black.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        EXPECT_EQ(save(surface, pathOf("picture").c_str()), 0);
        SDL_FreeSurface(surface);
        // Each call overwrites the same file in the asset folder, so the bytes are handed back as
        // a string of their own.
        return *assets().read("picture");
    }
    [[nodiscard]] std::string png(int width, int height) const { return encoded(width, height, IMG_SavePNG); }
    // SDL's JPEG encoder also wants a quality, so a lambda fits it to the two parameters that
    // `encoded` passes.
    [[nodiscard]] std::string jpeg(int width, int height) const {
        return encoded(width, height,
                       [](SDL_Surface* from, const char* to) { return IMG_SaveJPG(from, to, 80); });
    }
    [[nodiscard]] std::vector<std::string> allFormats() const { return {png(3, 2), jpeg(3, 2)}; }
};

TEST_F(Images, PngAndJpegDecodeAtTheSizeThatTheirHeadersClaim) {
    for (const std::string& file : allFormats()) {
        SCOPED_TRACE(PrintToString(file.substr(0, 16)));
        // The first field of the header is left open; only width and height have to match.
        EXPECT_THAT(PictureHeader::read(file), Optional(FieldsAre(_, 3, 2)));
        const Image image = Image::decode(file);
        EXPECT_EQ(std::pair(image.width(), image.height()), std::pair(3, 2));
    }
}

TEST_F(Images, AbsurdSizesAndOtherFormatsAreRefusedUnread) {
    // In SDL 2 `SDL_SaveBMP` is a macro, so there is no function of that name to point to.
    const auto saveBmp = [](SDL_Surface* from, const char* to) { return SDL_SaveBMP(from, to); };
    // Two of the sizes have few pixels but a side of 9000; 4100 × 4100 has shorter sides but
    // 16,810,000 pixels.
    for (const std::string& file :
         {png(9000, 1), png(4100, 4100), jpeg(1, 9000), kGif, kDamagedGif, kLossyWebp, kLosslessWebp,
          encoded(3, 2, saveBmp), R"(<svg width="3" height="2"></svg>)"s}) {
        EXPECT_TRUE(Image::decode(file).empty()) << PrintToString(file.substr(0, 24));
    }
    EXPECT_EQ(PictureHeader::read(kDamagedGif), std::nullopt);
}

TEST_F(Images, AnAssetInAnotherFormatIsADamagedPictureUnderAnyName) {
    put("flower.png", kDamagedGif);
    put("flower.gif", kGif);
    Image::prefetch({"flower.png"});
    for (const char* name : {"flower.png", "flower.gif"}) {
        EXPECT_TRUE(Image::load(name).empty());
        // `flower.png` was also prefetched, yet the early decode and the load together make just
        // one report.
        EXPECT_THAT(takeReports(), ElementsAre("damaged picture "s + name));
    }
}

TEST_F(Images, AFileCutOffAnywhereIsRefusedOrKeepsItsSize) {
    for (const std::string& file : allFormats()) {
        for (size_t length = 0; length < file.size(); ++length) {
            // Either refused, with no pixels, or all 3 × 2 = 6 of them; a count in between would
            // mean a picture that does not match its header.
            EXPECT_THAT(Image::decode(file.substr(0, length)).pixels().size(), AnyOf(0, 6));
        }
    }
}

TEST_F(Images, PrefetchedPicturesLoadAsTheyWouldHaveAndAMissingOneIsNamedAtOnce) {
    put("black.jpg", jpeg(3, 2));
    put("black.png", png(5, 4));
    Image::prefetch({"black.png", "missing.png", "black.jpg"});
    // Taken before any load, so it is `prefetch` itself that names the missing file.
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("missing.png")));
    // In another order than they were asked for; the second time from the files.
    for (int round = 0; round < 2; ++round) {
        const Image photo = Image::load("black.jpg");
        EXPECT_EQ(std::pair(photo.width(), photo.height()), std::pair(3, 2));
        const Image black = Image::load("black.png");
        EXPECT_EQ(std::pair(black.width(), black.height()), std::pair(5, 4));
        EXPECT_EQ(black.at(4, 3), kBlack);
    }
}

TEST_F(Images, APictureAskedForWhileItIsDecodedAheadComesWhole) {
    put("large.png", png(2000, 1500));
    for (int round = 0; round < 3; ++round) {
        Image::prefetch({"large.png"});
        // Loads at once, when the three million pixels may well still be in the making. The size
        // and the last pixel show that the load waited for them or did the work itself.
        const Image large = Image::load("large.png");
        EXPECT_EQ(std::pair(large.width(), large.height()), std::pair(2000, 1500));
        EXPECT_EQ(large.at(1999, 1499), kBlack);
        // The load used up the early decode, so the next round starts a new one.
        EXPECT_FALSE(Image::isPrefetched("large.png"));
    }
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(Images, APictureLetGoBeforeItsLoadIsReadAfresh) {
    put("gone.png", png(5, 4));
    Image::prefetch({"gone.png"});
    // A name that was never prefetched is accepted too, and adds nothing to the reports checked
    // below.
    Image::forget({"gone.png", "never-asked.png"});
    EXPECT_FALSE(Image::isPrefetched("gone.png"));
    // Had the early decode been kept, the picture would still come, or be called damaged.
    std::filesystem::remove(pathOf("gone.png"));
    EXPECT_TRUE(Image::load("gone.png").empty());
    EXPECT_THAT(takeReports(), ElementsAre("missing file gone.png"));
}

TEST_F(Images, TheGameCanEndWhileAPictureIsDecodedAhead) {
    // This style starts the test program anew for the child instead of only forking it, which
    // matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    put("large.png", png(2000, 1500));
    EXPECT_EXIT(
        {
            Image::prefetch({"large.png", "large.png"});
            std::exit(0);
        },
        ExitedWithCode(0), "");
}

TEST_F(Images, SavingKeepsThePixelsAndTellsOfAFullDisk) {
    Image image(2, 1, kRed);
    // A half-transparent pixel loses colour if it is multiplied by its alpha on the way, which the
    // comparison would show.
    image.at(1, 0) = {10, 20, 30, 40};
    ASSERT_TRUE(image.save(pathOf("saved.png")));
    EXPECT_TRUE(std::ranges::equal(Image::load("saved.png").pixels(), image.pixels()));
    std::error_code failure;
    // Linux lets `/dev/full` be opened but fails each write with "no space", so the error has to
    // come from the writing.
    EXPECT_FALSE(image.save("/dev/full", failure));
    EXPECT_EQ(failure, std::errc::no_space_on_device);
}

TEST_F(Images, APictureThatDoesNotFitLeavesTheFileAsItWasAndNothingBeside) {
    // Noise, which PNG cannot make smaller.
    Image large(200, 200);
    std::uint32_t noise = 1;
    for (Color& pixel : large.pixels()) {
        // The unsigned product wraps around at 2^32. The channels are taken from the upper 24
        // bits, since the low bits of such a generator repeat after a few steps.
        noise = noise * 1664525 + 1013904223;
        pixel = {static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16),
                 static_cast<std::uint8_t>(noise >> 8), 255};
    }
    const std::filesystem::path folder = pathOf("full");
    // The noise has 200 × 200 × 3 = 120,000 bytes of colour, well over the 65,536 given here,
    // while the picture of two pixels fits easily.
    const SpoiltFolder disk(folder, SpoiltFolder::kFull, 64 * 1024);
    const Image small(2, 1, kRed);
    ASSERT_TRUE(small.save(folder / "saved.png"));
    std::error_code failure;
    // Fails over a file that exists, and the next save fails under a new name: the first must keep
    // the old picture, the second must leave no file.
    EXPECT_FALSE(large.save(folder / "saved.png", failure));
    EXPECT_EQ(failure.message(), disk.reason());
    EXPECT_FALSE(large.save(folder / "other.png", failure));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A draft left by either failed save would be listed here as well.
    EXPECT_THAT(names, ElementsAre("saved.png"));
    EXPECT_TRUE(std::ranges::equal(Image::decodeFile(folder / "saved.png").pixels(), small.pixels()));
}

}  // namespace
}  // namespace engine
