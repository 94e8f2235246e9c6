// Players' names in a match, as the profile holds them: the room takes every name a child can type.
#include <gtest/gtest.h>

#include <algorithm>

#include "match_flows.h"

namespace zk {
namespace {

using testing::Device;
using testing::Player;
using testing::RoomServer;
using namespace testing::flows;

// 15 emoji, "abc" and a Cyrillic letter: 19 letters, 65 bytes, one past the room's limit for a nickname,
// with the limit inside the last letter.
std::string LongName(const char* emoji) {
    std::string name;
    for (int i = 0; i < 15; ++i)
        name += emoji;
    return name + "abc\xD1\x8F";
}

TEST(MatchNames, ANameLongerThanTheRoomTakesCreatesJoinsAndPlays) {
    const std::string ann = LongName("\xF0\x9F\x98\x80"), bob = LongName("\xF0\x9F\x90\xB1");
    ASSERT_EQ(ann.size(), 65u);
    RoomServer server;
    Device host(server.address, Player(ann), "en", 1);
    Device guest(server.address, Player(bob), "ru", 2);
    ASSERT_NO_FATAL_FAILURE(StartMatch(host, {&guest}, 2));
    // Each device lists both players under their whole names.
    for (Device* d : {&host, &guest}) {
        EXPECT_TRUE(d->Wait(
            [&] {
                auto names = LiveNames(*d);
                std::sort(names.begin(), names.end());
                return names == std::vector<std::string>{bob, ann}; // in byte order
            },
            "both whole names in the live list"));
    }
    for (Device* d : {&host, &guest})
        EXPECT_TRUE(d->Failures().empty()) << d->Failures().front();
}

} // namespace
} // namespace zk
