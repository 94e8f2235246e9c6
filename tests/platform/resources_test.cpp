#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/render/resources.h"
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
        std::ofstream(share / "Puzzle/Opened/05/07.slice") << "1 2 3 0";
        saved = Device::Info();
        auto info = saved;
        info.shareFolder = share;
        Device::SetInfo(info);
        loader = std::make_shared<CountingLoader>();
        Resources::SetLoader(loader);
        DebugLog::ClearFailures();
    }
    void TearDown() override {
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
    const Sprite a = Resources::LoadSprite("Puzzle/Opened/05/07");
    const Sprite b = Resources::LoadSprite("Puzzle/Opened/05/07");
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_EQ(a.texture, b.texture);
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(loader->lastFile, share / "Puzzle/Opened/05/07.png");
    EXPECT_EQ(a.PixelWidth(), 4);
    EXPECT_EQ(a.borders, (SliceBorders{1, 2, 3, 0}));
    EXPECT_TRUE(DebugLog::Failures().empty());
}

TEST_F(ResourcesTest, SpriteNobodyHoldsIsLoadedAgain) {
    {
        const Sprite held = Resources::LoadSprite("Puzzle/Opened/05/07");
        EXPECT_FALSE(held.IsEmpty());
    }
    const Sprite again = Resources::LoadSprite("Puzzle/Opened/05/07");
    EXPECT_EQ(loader->loads, 2);
    EXPECT_EQ(again.borders, (SliceBorders{1, 2, 3, 0}));
}

TEST_F(ResourcesTest, MissingSpriteIsEmptyAndAFailureUnlessQuiet) {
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
    EXPECT_EQ(Device::EscapeUrl("Zelkorant 1.0 & more"), "Zelkorant%201.0%20%26%20more");
    EXPECT_EQ(Device::EscapeUrl("a+b=c?d/e#f"), "a%2Bb%3Dc%3Fd%2Fe%23f");
    EXPECT_EQ(Device::EscapeUrl("Ёж"), "%D0%81%D0%B6");
    EXPECT_EQ(Device::EscapeUrl("-_.~"), "-_.~");
}

} // namespace
} // namespace zk::platform
