// Every resource path the game can ask for is rendered into the share folder and reads back whole.
#include "art/resource_files.h"
#include "awards/achievement_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using zk::test::PngInfo;
using zk::test::ReadPng;
using zk::test::ReadWav;

namespace {

// The rendered resources: ZK_SHARE_DIR, else share/zelkorant beside the folder of this program (bin/).
fs::path ShareDir() {
    // An empty ZK_SHARE_DIR counts as unset and falls through to the path beside the program.
    if (const char* dir = std::getenv("ZK_SHARE_DIR"); dir && *dir) return dir;
    std::error_code error;
    // The error_code overload reports a failed read instead of throwing. The result is then an
    // empty path, which ArtRendered turns into a skip. A program at /opt/zk/bin/tests gives
    // /opt/zk/share/zelkorant.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program.parent_path().parent_path() / "share/zelkorant";
}

// The source tree: the test data folder is tests/art/data.
fs::path SourceDir() { return fs::path(ZK_TEST_DATA_DIR).parent_path().parent_path().parent_path(); }

// The Awards folder stands for the whole render: once it exists, a file absent elsewhere is a
// failure and no longer a skip. The empty check comes first because an empty path joined with
// "Awards" would look in the working directory.
bool ArtRendered() { return !ShareDir().empty() && fs::is_directory(ShareDir() / "Awards"); }

// Has to stand in the test body itself, since GTEST_SKIP returns only from the function it is
// expanded in. The caller supplies the closing semicolon.
#define SKIP_UNLESS_RENDERED()                                                                               \
    if (!ArtRendered())                                                                                      \
    GTEST_SKIP() << "the artwork is not rendered in " << ShareDir() << " (configure with ZK_BUILD_ART=ON)"

// Pads to two digits, as the folder and file names need: 7 gives "07", 12 gives "12".
std::string Code(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Checks that the resource at path (without ".png") is a whole PNG of the given size.
void ExpectImage(const std::string& path, int width, int height) {
    const PngInfo png = ReadPng(ShareDir() / (path + ".png"));
    EXPECT_TRUE(png.Error.empty()) << path << ": " << png.Error;
    // The size is compared only for a readable file, so a damaged one gives one clear failure.
    // EXPECT rather than ASSERT lets the calling loops go on and report each bad file.
    if (png.Error.empty()) {
        EXPECT_EQ(png.Width, width) << path;
        EXPECT_EQ(png.Height, height) << path;
    }
}

// A file that cannot be opened gives an empty vector, so callers see the problem as a size of 0.
std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path WriteBytes(const std::string& name, const std::vector<char>& bytes) {
    const fs::path path = fs::temp_directory_path() / name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // bytes are on disk before the path is handed to a reader.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Pictures per category, in bundle-code order 1..9.
constexpr int PictureCounts[] = {24, 12, 12, 12, 12, 12, 12, 24, 12};

} // namespace

TEST(ResourceFiles, PngReaderAcceptsAWholeImageAndRejectsDamagedOnes) {
    SKIP_UNLESS_RENDERED();
    const std::vector<char> whole = ReadBytes(ShareDir() / "UI/WindowIcon.png");
    // Stops the test on an absent or tiny icon, which also keeps the indexing below within the
    // buffer.
    ASSERT_GT(whole.size(), 64u);
    // The untouched copy must pass first. It shows that the rejections below come from the damage
    // and not from the trip through the temp folder.
    EXPECT_TRUE(ReadPng(WriteBytes("zk_whole.png", whole)).Error.empty());

    std::vector<char> truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    std::vector<char> flipped = whole;
    // Flips one bit and leaves the file length as it was, so the damage has to be found from the
    // content of the chunks.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
    std::vector<char> notPng = whole;
    // Byte 1 is the 'P' of the PNG signature.
    notPng[1] = 'Q';
    for (const auto& [name, bytes] :
         {std::pair{"zk_truncated.png", truncated}, std::pair{"zk_flipped.png", flipped},
          std::pair{"zk_notpng.png", notPng}}) {
        EXPECT_FALSE(ReadPng(WriteBytes(name, bytes)).Error.empty()) << name;
    }
    // An absent file must come back as an Error text too.
    EXPECT_FALSE(ReadPng(fs::temp_directory_path() / "zk_no_such_file.png").Error.empty());
}

// Both sides of every drawn picture and their previews load. Until all 132 are drawn, the pictures
// without a source are counted and named, and the test passes on the rest.
TEST(ResourceFiles, EveryDrawnPictureHasBothSidesAndPreviews) {
    SKIP_UNLESS_RENDERED();
    const fs::path sources = SourceDir() / "art/pictures";
    std::vector<std::string> missing;
    for (int bundle = 1; bundle <= 9; ++bundle) {
        for (int code = 1; code <= PictureCounts[bundle - 1]; ++code) {
            const std::string name = Code(bundle) + "/" + Code(code);
            // The SVG source decides, not the PNG: a picture with a source but no rendered file
            // fails below, while one without a source is only listed.
            if (!fs::exists(sources / (name + ".svg"))) {
                missing.push_back(name);
                continue;
            }
            for (const char* side : {"Opened", "Closed"}) {
                ExpectImage(std::string("Puzzle/") + side + "/" + name, 840, 1008);
                // Bundle 3, code 7 is read from Puzzle/Opened/03/07.png and its preview from
                // Puzzle/Opened/03/Preview/07.png. The preview keeps the 5:6 shape of the full
                // picture.
                ExpectImage(std::string("Puzzle/") + side + "/" + Code(bundle) + "/Preview/" + Code(code),
                            320, 384);
            }
        }
    }
    if (!missing.empty()) {
        std::cout << "[ pictures ] " << missing.size() << " of 132 pictures are not drawn yet:";
        for (const auto& name : missing)
            std::cout << ' ' << name;
        std::cout << '\n';
    }
    // Puts the count into the XML report as well, where it can be followed without reading the
    // console.
    RecordProperty("pictures_not_drawn", static_cast<int>(missing.size()));
}

// Every picture source is one the game loads, drawn at the picture size, and renders the same on every
// machine: no text (fonts differ), no bitmaps or files from elsewhere, and small enough for the budget.
TEST(ResourceFiles, PictureSourcesAreKnownAndSelfContained) {
    const fs::path sources = SourceDir() / "art/pictures";
    // Works on the sources alone, so it runs without rendered artwork. The iterator below would
    // throw on a folder that does not exist.
    if (!fs::is_directory(sources)) GTEST_SKIP() << "no picture sources yet";
    // Matched as plain text, so a marker inside an SVG comment counts too. "href=\"http" also
    // covers https and xlink:href.
    const char* forbidden[] = {"<text",       "<image",      "<font",   "@import",
                               "href=\"http", "href=\"file", "url(http"};
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), sources);
        const std::string name = "art/pictures/" + relative.string();
        bool known = false;
        // Any regular file in the tree has to match a bundle and code: 02/12.svg is known,
        // 02/13.svg is not because bundle 2 holds 12, and 2/12.svg fails for want of the leading
        // zero.
        for (int bundle = 1; bundle <= 9 && !known; ++bundle)
            for (int code = 1; code <= PictureCounts[bundle - 1] && !known; ++code)
                known = relative == fs::path(Code(bundle)) / (Code(code) + ".svg");
        EXPECT_TRUE(known) << name << " is not a picture the game loads";

        const std::vector<char> bytes = ReadBytes(entry.path());
        const std::string svg(bytes.begin(), bytes.end());
        // The attribute must be written exactly like this; other spacing or single quotes would
        // fail.
        EXPECT_NE(svg.find("viewBox=\"0 0 840 1008\""), std::string::npos)
            << name << " is not drawn at 840 x 1008";
        for (const char* marker : forbidden)
            EXPECT_EQ(svg.find(marker), std::string::npos) << name << " holds " << marker;
        EXPECT_LE(bytes.size(), 48u * 1024) << name << " is larger than the 48 KB a picture may take";
    }
}

TEST(ResourceFiles, EveryAwardRowHasItsIcon) {
    SKIP_UNLESS_RENDERED();
    // Sprite is the bare file name, so the first row asks for Awards/01.png.
    for (const auto& row : zk::AchievementData::Data())
        ExpectImage("Awards/" + row.Sprite, 384, 384);
}

TEST(ResourceFiles, EveryRankHasItsIconAndThereIsNoneBeyondTheLast) {
    SKIP_UNLESS_RENDERED();
    for (int level = 0; level <= 14; ++level)
        ExpectImage("Statuses/status-a" + std::to_string(level), 384, 384);
    // Fails when a further rank icon is added without raising the range above.
    EXPECT_FALSE(fs::exists(ShareDir() / "Statuses/status-a15.png"));
}

TEST(ResourceFiles, InterfaceIconsLoad) {
    SKIP_UNLESS_RENDERED();
    struct Family {
        std::string prefix;
        std::vector<std::string> names;
        int width, height;
    };
    // Used for two families below, so a new button needs a file in both UI/Icons and UI/Icons/Ink.
    const std::vector<std::string> buttons = {
        "play",     "pause",     "home",    "back", "next",       "previous", "settings",
        "sound-on", "sound-off", "help",    "info", "close",      "tick",     "star",
        "award",    "trophy",    "picture", "list", "statistics", "players",  "plus",
        "minus",    "restart",   "exit",    "mail", "heart",      "lock",     "clock"};
    // A family has one size for all its names, which is why Backgrounds appears twice: upright at
    // 1080 x 2340 and wide with the sides swapped.
    const std::vector<Family> families = {
        {"UI/Stars/", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 192, 192},
        {"UI/Cups/", {"1", "2", "3"}, 384, 384},
        {"UI/Lobby/", {"lobby", "master", "ready", "playing", "done", "pause"}, 128, 128},
        {"UI/Marks/", {"up", "down", "same"}, 128, 128},
        {"UI/Flags/", {"ru", "en"}, 288, 192},
        {"UI/Categories/", {"01", "02", "03", "04", "05", "06", "07", "08", "09"}, 384, 384},
        {"UI/Icons/", buttons, 128, 128},
        {"UI/Icons/Ink/", buttons, 128, 128},
        {"Backgrounds/", {"menu", "play"}, 1080, 2340},
        {"Backgrounds/", {"wide"}, 2340, 1080},
        {"UI/", {"WindowIcon"}, 256, 256},
    };
    for (const auto& family : families)
        for (const auto& name : family.names)
            ExpectImage(family.prefix + name, family.width, family.height);
}

// The sounds are short, never clip, and start and end at rest so that they do not click.
TEST(ResourceFiles, SoundsAreShortAndSoft) {
    SKIP_UNLESS_RENDERED();
    const struct {
        const char* name;
        double maxSeconds;
    } sounds[] = {{"press", 0.6},   {"right", 0.6},   {"wrong", 0.6},
                  {"sparkle", 0.6}, {"fanfare", 1.5}, {"levelup", 1.5}};
    for (const auto& sound : sounds) {
        const auto wav = ReadWav(ShareDir() / (std::string("Sounds/") + sound.name + ".wav"));
        // Stops at the first unreadable sound, since its length and levels would mean nothing.
        ASSERT_TRUE(wav.Error.empty()) << sound.name << ": " << wav.Error;
        EXPECT_GT(wav.Seconds, 0.05) << sound.name;
        EXPECT_LE(wav.Seconds, sound.maxSeconds) << sound.name;
        EXPECT_LT(wav.Peak, 0.9) << sound.name;
        EXPECT_GT(wav.Peak, 0.3) << sound.name << " is too quiet to hear";
        // EdgeLevel is the larger of the first and last samples, so one bound covers both ends.
        EXPECT_LT(wav.EdgeLevel, 0.01) << sound.name << " starts or ends with a click";
    }
}
