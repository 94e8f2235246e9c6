// Streams that once made the profile reader crash, hang or run away with memory. Each must read as
// nothing or as a profile with every stored index in range, and show the fix it came with.
#include "core/profile/profile_stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace zk {
namespace {
namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadData(const std::string& name) {
    std::ifstream in(fs::path(ZK_TEST_DATA_DIR) / "profile-fuzz" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void ExpectUsable(const PlayerModel& m) {
    EXPECT_EQ(m.ImageBundles, PlayerModel::DefaultBundles());
    ASSERT_EQ(m.Images.size(), 132u);
    for (std::size_t i = 0; i < m.Images.size(); ++i) {
        EXPECT_EQ(m.Images[i].Index, static_cast<int>(i));
        for (int cell : m.Images[i].ViewData)
            EXPECT_TRUE(cell >= 0 && cell < 120) << cell;
    }
    EXPECT_TRUE(m.TimerSpan >= 0 && m.TimerSpan < PlayerModel::TimerSpanCount);
}

TEST(ProfileFuzzInputs, ReadAsNothingOrAsAUsableProfile) {
    struct Case {
        const char* file;
        bool reads;
        std::function<void(const PlayerModel&)> shows;
    };
    const std::vector<Case> cases{
        // Every picture points at one long array of cells: it fills the first picture's list only,
        // rather than being copied for each of a thousand places.
        {"every-picture-shares-one-array.bin", true,
         [](const PlayerModel& m) {
             EXPECT_EQ(m.Images[0].ViewData.size(), 120u);
             for (std::size_t i = 1; i < m.Images.size(); ++i)
                 EXPECT_TRUE(m.Images[i].ViewData.empty()) << i;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto bytes = ReadData(c.file);
        ASSERT_FALSE(bytes.empty());
        for (int version : {3, ProfileStream::CurrentVersion}) {
            const auto m = ProfileStream::Read(bytes, version);
            if (version < ProfileStream::CurrentVersion && !m) continue; // too few pictures to migrate
            ASSERT_EQ(m.has_value(), c.reads) << version;
            if (!m) continue;
            ExpectUsable(*m);
            if (version == ProfileStream::CurrentVersion) c.shows(*m);
        }
    }
}

} // namespace
} // namespace zk
