/*
 * Tests how sprites are found by name, shared and reloaded, how addresses are escaped, and how PNG
 * files are decoded. The sprite tests put a counting loader behind the resource lookup and a
 * temporary folder behind the device's share folder, so they see exactly when a file is read. The
 * PNG test calls the real image loader directly and uses the fixture only for its folder and its
 * clean failure list. Loader, device info and failures are static, so the fixture restores them
 * after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/render/resources.h"
#include "platform/sdl/sdl_image_loader.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"

namespace zk::platform {
namespace {

// Loads any file that exists as a 4 x 2 texture and counts the loads.
class CountingLoader final : public ResourceLoader {
public:
    std::shared_ptr<Texture> LoadImage(const std::filesystem::path& file) override {
        ++loads;
        lastFile = file;
        // The content is never looked at, so the fixture can write any bytes as a picture. A null
        // texture stands for a file that could not be loaded.
        return std::filesystem::exists(file) ? Texture::Create(4, 2) : nullptr;
    }
    int loads = 0;
    std::filesystem::path lastFile;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        share = std::filesystem::temp_directory_path() / ("zk-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(share / "Puzzle/Opened/05");
        std::ofstream(share / "Puzzle/Opened/05/07.png") << "png";
        // Lies beside the picture under the same name; its four numbers come back as the sprite's
        // borders, in this order.
        std::ofstream(share / "Puzzle/Opened/05/07.slice") << "1 2 3 0";
        saved = Device::Info();
        auto info = saved;
        info.shareFolder = share;
        Device::SetInfo(info);
        // A new loader for each test, so the counts start from 0.
        loader = std::make_shared<CountingLoader>();
        Resources::SetLoader(loader);
        DebugLog::ClearFailures();
    }
    void TearDown() override {
        // Detaches the counting loader, so that later tests do not go through it.
        Resources::SetLoader(nullptr);
        Device::SetInfo(saved);
        std::filesystem::remove_all(share);
        DebugLog::ClearFailures();
    }
    std::filesystem::path share;
    DeviceInfo saved;
    std::shared_ptr<CountingLoader> loader;
};

TEST_F(ResourcesTest, SpriteByNameIsLoadedOnceWithItsBorders) {
    // Kept alive while the second lookup runs, which is what allows the texture to be shared and
    // the load count to stay at 1.
    const Sprite a = Resources::LoadSprite("Puzzle/Opened/05/07");
    const Sprite b = Resources::LoadSprite("Puzzle/Opened/05/07");
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(loader->loads, 1);
    // The name is given without an extension; the lookup adds the share folder in front and .png
    // behind.
    EXPECT_EQ(loader->lastFile, share / "Puzzle/Opened/05/07.png");
    EXPECT_EQ(a.PixelWidth(), 4);
    EXPECT_EQ(a.borders, (SliceBorders{1, 2, 3, 0}));
    EXPECT_TRUE(DebugLog::Failures().empty());
}

TEST_F(ResourcesTest, SpriteNobodyHoldsIsLoadedAgain) {
    {
        // The only holder of the sprite goes away at the end of this block. The second load below
        // shows that the lookup itself does not keep textures alive.
        const Sprite held = Resources::LoadSprite("Puzzle/Opened/05/07");
        EXPECT_FALSE(held.IsEmpty());
    }
    const Sprite again = Resources::LoadSprite("Puzzle/Opened/05/07");
    EXPECT_EQ(loader->loads, 2);
    // The borders must come back with the second load too, not only with the first.
    EXPECT_EQ(again.borders, (SliceBorders{1, 2, 3, 0}));
}

TEST_F(ResourcesTest, MissingSpriteIsEmptyAndAFailureUnlessQuiet) {
    // Quiet suits pictures that may rightly be absent: the result is empty as usual, but no
    // failure is noted.
    EXPECT_TRUE(Resources::LoadSprite("Statuses/status-a15", Resources::Missing::Quiet).IsEmpty());
    EXPECT_TRUE(DebugLog::Failures().empty());
    EXPECT_TRUE(Resources::LoadSprite("Puzzle/Opened/05/99").IsEmpty());
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    // A name that climbs out of the share folder is never read.
    const int before = loader->loads;
    EXPECT_TRUE(Resources::LoadSprite("../../etc/passwd", Resources::Missing::Quiet).IsEmpty());
    EXPECT_EQ(loader->loads, before);
}

TEST(DeviceTest, EscapeUrlEncodesEverythingButUnreservedCharacters) {
    // A space becomes %20 and not a plus sign; a real plus is escaped as %2B in the next line.
    EXPECT_EQ(Device::EscapeUrl("Zelkorant 1.0 & more"), "Zelkorant%201.0%20%26%20more");
    EXPECT_EQ(Device::EscapeUrl("a+b=c?d/e#f"), "a%2Bb%3Dc%3Fd%2Fe%23f");
    // Escaping works on the UTF-8 bytes, so each of these letters, two bytes long, gives two
    // escapes.
    EXPECT_EQ(Device::EscapeUrl("Ёж"), "%D0%81%D0%B6");
    EXPECT_EQ(Device::EscapeUrl("-_.~"), "-_.~");
}

// Two pictures of 2 x 1 pixels, opaque red then half-transparent blue: in RGBA, and with a palette.
constexpr unsigned char RgbaPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                                     0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                                     0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
                                     0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                                     0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00,
                                     0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
constexpr unsigned char PalettePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3, 0xfc, 0x8f, 0xb8, 0x00,
    0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x6c, 0xa1, 0xfd, 0x8e,
    0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4e, 0x53, 0xff, 0x80, 0x08, 0x0f, 0xb3, 0x6a, 0x00, 0x00, 0x00,
    0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xbf,
    0x7a, 0x3f, 0x4a, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(ResourcesTest, APngIsDecodedOnlyWhenItsPixelsAreAskedFor) {
    const auto write = [&](const std::string& name, const unsigned char* bytes, std::size_t count) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed back. Binary mode keeps the bytes unchanged.
        std::ofstream(share / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(count));
        return share / name;
    };
    SdlImageLoader images;
    const struct {
        const char* kind;
        const unsigned char* bytes;
        // Taken with sizeof from the arrays themselves; the pointer beside it no longer knows the
        // length.
        std::size_t count;
    } files[] = {{"rgba", RgbaPng, sizeof RgbaPng}, {"palette", PalettePng, sizeof PalettePng}};
    for (const auto& f : files) {
        const auto loaded = images.LoadImage(write(std::string(f.kind) + ".png", f.bytes, f.count));
        ASSERT_TRUE(loaded) << f.kind;
        EXPECT_EQ(loaded->Width(), 2) << f.kind;
        EXPECT_EQ(loaded->Height(), 1) << f.kind;
        // Has to be checked before the first GetPixel, since asking for a pixel is what triggers
        // the decoding. Width and height are known without it.
        EXPECT_FALSE(loaded->HoldsPixels()) << f.kind;
        EXPECT_EQ(loaded->GetPixel(0, 0), (Color32{255, 0, 0, 255})) << f.kind;
        // Both kinds must give the same colours, so the palette's separate transparency has to
        // reach the alpha value, here 128.
        EXPECT_EQ(loaded->GetPixel(1, 0), (Color32{0, 0, 255, 128})) << f.kind;
    }
    EXPECT_TRUE(DebugLog::Failures().empty());

    // The header alone: the size is known at once, the broken pixels read as transparent when drawn.
    const auto cut = images.LoadImage(write("cut.png", RgbaPng, 33));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Width(), 2);
    EXPECT_TRUE(DebugLog::Failures().empty());
    EXPECT_EQ(cut->GetPixel(0, 0), Color32{});
    // The failure is noted when the pixels are first needed, not at loading, where the list was
    // still empty.
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    DebugLog::ClearFailures();

    // The fixture wrote only the text "png" into this file. Without a readable header there is no
    // size to report, so loading itself gives nothing, just as for the absent file below.
    EXPECT_FALSE(images.LoadImage(share / "Puzzle/Opened/05/07.png")); // no picture at all
    EXPECT_FALSE(images.LoadImage(share / "missing.png"));
}

} // namespace
} // namespace zk::platform
