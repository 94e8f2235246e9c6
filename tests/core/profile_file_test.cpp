#include "core/profile/game_save_model.h"
#include "core/profile/nrbf/nrbf_reader.h"
#include "core/profile/player_data_file.h"
#include "core/profile/profile_stream.h"
#include "profile_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace zk {
namespace {
namespace fs = std::filesystem;
using testing::At;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
// A container around a stream, as a file of that version would hold it.
std::vector<std::uint8_t> Container(const std::vector<std::uint8_t>& stream, int version) {
    GameSaveModel save;
    save.Data = stream;
    save.Version = version;
    save.Encrypt();
    return save.Save();
}
std::size_t Count(const std::vector<std::uint8_t>& bytes, std::string_view text) {
    std::size_t n = 0;
    for (auto it = bytes.begin();; ++it) {
        it = std::search(it, bytes.end(), text.begin(), text.end());
        if (it == bytes.end()) return n;
        ++n;
    }
}

// Bytes of a stream put together by hand, to show what the reader accepts beyond what the writer makes.
struct Bytes {
    std::vector<std::uint8_t> b;
    Bytes& U8(int v) {
        b.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Bytes& I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<int>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& I64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            U8(static_cast<int>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Str(std::string_view s) {
        U8(static_cast<int>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

class ProfileFileTest : public testing::ProfileTest {
protected:
    fs::path File() const { return folder / PlayerDataFile::FileName; }
};

TEST_F(ProfileFileTest, EveryFieldRoundTripsThroughTheFile) {
    const PlayerModel busy = Busy();
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), busy));
    const auto back = PlayerDataFile::LoadData(File());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, busy);

    const PlayerModel fresh;
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), fresh));
    EXPECT_EQ(PlayerDataFile::LoadData(File()), fresh);

    // Lists longer than a run of 255 nulls can say in one record.
    PlayerModel longer = busy;
    longer.Stats.resize(513, busy.Stats[1]);
    for (std::size_t i = 0; i < longer.Stats.size(); ++i)
        longer.Stats[i].Index = static_cast<int>(i);
    longer.Images[9].ViewData.assign(300, 0);
    for (int i = 0; i < 120; ++i)
        longer.Images[9].ViewData[static_cast<std::size_t>(i)] = 119 - i;
    longer.Images[9].ViewData.resize(120);
    EXPECT_EQ(ProfileStream::Read(ProfileStream::Write(longer), 6), longer);
}

TEST_F(ProfileFileTest, EachWriteTakesANewSeedAndStillReadsBack) {
    const PlayerModel busy = Busy();
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), busy));
    const auto first = ReadFile(File());
    clock->Advance(platform::Seconds(1));
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), busy));
    const auto second = ReadFile(File());

    ASSERT_EQ(first.size(), second.size());
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 13, second.begin())); // magic and version
    EXPECT_EQ(std::string(first.begin(), first.begin() + 9), "Zelkorant");
    EXPECT_EQ(first[9], 6);
    for (std::size_t at : {13u, 21u})
        EXPECT_NE(first[at], second[at]) << at; // seed, scrambled payload
    EXPECT_EQ(PlayerDataFile::LoadData(File()), busy);

    // The seed is the local clock at the moment of writing, little-endian.
    std::uint64_t seed = 0;
    for (int i = 0; i < 8; ++i)
        seed |= std::uint64_t{second[13 + static_cast<std::size_t>(i)]} << (8 * i);
    EXPECT_EQ(seed, static_cast<std::uint64_t>(platform::Clock::LocalNow()));
}

TEST_F(ProfileFileTest, StreamHasTheStandardFrameAndReusesClassMetadata) {
    const auto stream = ProfileStream::Write(Busy());
    const std::vector<std::uint8_t> header{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_GT(stream.size(), header.size());
    EXPECT_TRUE(std::equal(header.begin(), header.end(), stream.begin()));
    EXPECT_EQ(stream[header.size()], 12); // the library record
    EXPECT_EQ(stream.back(), 11);         // message end
    // 132 pictures, one class record: the name appears in the array's element type and in that record only.
    EXPECT_EQ(Count(stream, "\x1aZelkorant.Model.ImageModel"), 2u);
    EXPECT_EQ(Count(stream, "value__"), 3u); // one for each enumeration's first use
    // A misspelt stored name stays as it is.
    EXPECT_GE(Count(stream, "Zelkroant.Model.StatisticsCompareResult"), 1u);

    PlayerModel none;
    EXPECT_EQ(Count(ProfileStream::Write(none), "KeyValuePairs"), 0u); // a map that never held an entry
    EXPECT_TRUE(ProfileStream::Read(ProfileStream::Write(none), 6)->Achievements.empty());
    EXPECT_GE(Count(stream, "KeyValuePairs"), 1u);
}

TEST_F(ProfileFileTest, DatesCarryTheirKindAndReadBackUnshifted) {
    // Zero date: kind 0. Local dates: kind 2 in the top bits.
    PlayerModel m;
    m.Since = At(2027, 3, 5);
    const auto stream = ProfileStream::Write(m);
    const std::uint64_t local = (std::uint64_t{2} << 62) | static_cast<std::uint64_t>(m.Since);
    std::vector<std::uint8_t> pattern;
    for (int i = 0; i < 8; ++i)
        pattern.push_back(static_cast<std::uint8_t>(local >> (8 * i)));
    EXPECT_NE(std::search(stream.begin(), stream.end(), pattern.begin(), pattern.end()), stream.end());
    EXPECT_EQ(ProfileStream::Read(stream, 6)->Ticket.Since, 0);
}

TEST_F(ProfileFileTest, ReadsByNameInAnyLegalOrder) {
    // Objects before the root that refers to them; an untyped record with self-describing values; a member
    // the profile does not know; a missing member; a date of another kind; a level out of range.
    const platform::LocalTicks since = At(2026, 12, 31);
    Bytes s;
    s.U8(0).I32(1).I32(-1).I32(1).I32(0);
    s.U8(12).I32(7).Str("Somebody else's library");
    s.U8(6).I32(10).Str("Kim");
    s.U8(3).I32(20).Str("Zelkorant.Model.SaveTicketModel").I32(4);
    s.Str("IsValid").Str("IsSinglePlayer").Str("PuzzleIndex").Str("Extra").I32(7);
    s.U8(8).U8(1).U8(1).U8(8).U8(1).U8(1).U8(8).U8(8).I32(9).U8(10);
    s.U8(5).I32(1).Str("Zelkorant.Model.PlayerModel").I32(7);
    s.Str("Unknown")
        .Str("Name")
        .Str("TimerSpan")
        .Str("Ticket")
        .Str("DifficultyLevel")
        .Str("Since")
        .Str("Images");
    s.U8(0).U8(1).U8(0).U8(4).U8(0).U8(0).U8(4);                 // binary types
    s.U8(9).U8(8).Str("Zelkorant.Model.SaveTicketModel").I32(7); // their additional infos
    s.U8(8).U8(13).Str("Zelkorant.Model.ImageModel[]").I32(7);
    s.I32(7); // library
    s.I64(0x1122334455667788u).U8(9).I32(10).I32(1).U8(9).I32(20).I32(300);
    s.I64((std::uint64_t{1} << 62) | static_cast<std::uint64_t>(since)).U8(10);
    s.U8(11);

    const auto m = ProfileStream::Read(s.b, 6);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Name, "Kim");
    EXPECT_EQ(m->TimerSpan, 1);
    EXPECT_TRUE(m->Ticket.IsValid);
    EXPECT_TRUE(m->Ticket.IsSinglePlayer);
    EXPECT_EQ(m->Ticket.PuzzleIndex, 9);
    EXPECT_EQ(m->DifficultyLevel, 261);
    EXPECT_EQ(m->Since, since);
    EXPECT_EQ(m->Images.size(), 132u); // a null array reads as fresh pictures
    EXPECT_EQ(m->Images[24], PlayerModel::DefaultImage(24));
    EXPECT_EQ(m->CountryCode, 0); // missing: the zero value, no constructor default
    EXPECT_EQ(m->RateSession, 0);

    // Not a profile at the root: nothing.
    Bytes other = s;
    const std::string_view name = "Zelkorant.Model.PlayerModel";
    auto at = std::search(other.b.begin(), other.b.end(), name.begin(), name.end());
    *(at + 16) = 'X';
    EXPECT_FALSE(ProfileStream::Read(other.b, 6));
}

TEST_F(ProfileFileTest, TheClassLibrarysNamesDoNotMatter) {
    // Another writer names its lists, map, pairs and comparer as it likes: rename every such stored name
    // (to one of the same length, so that the length prefixes stay right).
    auto stream = ProfileStream::Write(Busy());
    const std::string_view from = "Zelkorant.Runtime";
    const std::string_view to = "Other.Library.Gen";
    ASSERT_EQ(from.size(), to.size());
    std::size_t renames = 0;
    for (auto it = stream.begin();
         (it = std::search(it, stream.end(), from.begin(), from.end())) != stream.end();) {
        it = std::copy(to.begin(), to.end(), it);
        ++renames;
    }
    EXPECT_GE(renames, 10u);
    EXPECT_EQ(ProfileStream::Read(stream, 6), Busy());
}

TEST_F(ProfileFileTest, ContainersThatDoNotReadGiveNothing) {
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), Busy()));
    const auto good = ReadFile(File());
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto wrongMagic = good;
    wrongMagic[0] = 'z';
    const std::vector<Case> cases{
        {"empty", {}},
        {"header only", {good.begin(), good.begin() + 21}},
        {"short header", {good.begin(), good.begin() + 12}},
        {"wrong magic", wrongMagic},
        {"cut in the middle", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}},
        {"last byte missing", {good.begin(), good.end() - 1}},
    };
    for (const auto& c : cases) {
        WriteFile(File(), c.bytes);
        EXPECT_FALSE(PlayerDataFile::LoadData(File())) << c.what;
    }
    EXPECT_FALSE(PlayerDataFile::LoadData(folder / "none"));
}

// Files of every version, as earlier builds of the game wrote them (a first run, pictures played on two
// days, old versions' containers, a profile of two years), each beside the stream that reading and writing
// it again gave then. Reading and writing must keep giving those bytes: the format is what players have.
TEST_F(ProfileFileTest, KeptFilesOfEveryVersionReadAndWriteAsBefore) {
    const fs::path kept = fs::path(ZK_TEST_DATA_DIR) / "profiles";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kept)) {
        if (entry.path().extension() != ".data") continue;
        ++files;
        const std::string name = entry.path().stem().string();
        fs::path written = entry.path();
        written.replace_extension(".stream");
        const auto m = PlayerDataFile::LoadData(entry.path());
        ASSERT_TRUE(m) << name;
        EXPECT_TRUE(ProfileStream::Write(*m) == ReadFile(written)) << name;

        // A file of this version that the game wrote holds exactly what it writes again.
        GameSaveModel save;
        ASSERT_TRUE(save.Load(ReadFile(entry.path()))) << name;
        save.Decrypt();
        if (save.Version == ProfileStream::CurrentVersion && name.starts_with("game-")) {
            EXPECT_TRUE(save.Data == ReadFile(written)) << name;
        }
    }
    EXPECT_EQ(files, 11);
}

TEST_F(ProfileFileTest, LaterVersionsReadWithoutMigration) {
    const PlayerModel busy = Busy();
    for (int version : {6, 7, 1000}) {
        WriteFile(File(), Container(ProfileStream::Write(busy), version));
        EXPECT_EQ(PlayerDataFile::LoadData(File()), busy) << version;
    }
}

TEST_F(ProfileFileTest, VersionThreeRenumbersPicturesAndAwards) {
    PlayerModel old = Busy();
    old.Images.resize(48);
    for (int i = 0; i < 48; ++i)
        old.Images[static_cast<std::size_t>(i)] = ImageModel{};
    old.Images[0].Solved = true;
    old.Images[0].Counter = 3;
    old.Images[1].ViewData = {7};
    old.Achievements.clear();
    for (int key : {0, 4, 5, 6, 70, 71, 80})
        old.Achievements[key] = {key, At(2027, 1, 1), 1, key};
    old.Ticket.IsValid = true;
    old.Ticket.IsSinglePlayer = true;
    old.Ticket.PuzzleIndex = 3;
    old.Ticket.Since = platform::Clock::LocalNow() - 60 * platform::TicksPerSecond;
    old.Rated = true;
    WriteFile(File(), Container(ProfileStream::Write(old), 3));

    const auto m = PlayerDataFile::LoadData(File());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->ImageBundles, PlayerModel::DefaultBundles());
    ASSERT_EQ(m->Images.size(), 132u);
    EXPECT_TRUE(m->Images[24].Solved); // old 0 is the first big cat
    EXPECT_EQ(m->Images[24].Counter, 3);
    EXPECT_EQ(m->Images[24].BundleCode, 2);
    EXPECT_EQ(m->Images[24].Code, 1);
    EXPECT_EQ(m->Images[96].ViewData, std::vector<int>{7}); // old 1 is the first dog
    for (int i = 36; i < 84; ++i)
        EXPECT_EQ(m->Images[static_cast<std::size_t>(i)], PlayerModel::DefaultImage(i));
    EXPECT_EQ(m->Images[19], PlayerModel::DefaultImage(19)); // cats beyond the 19 old ones start fresh
    for (int i = 0; i < 132; ++i)
        EXPECT_EQ(m->Images[static_cast<std::size_t>(i)].Index, i);

    std::vector<int> keys;
    for (const auto& [key, value] : m->Achievements)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{0, 4, 9, 73, 83}));
    EXPECT_EQ(m->Achievements.at(9).Index, 6); // the value moves unchanged
    EXPECT_FALSE(m->Ticket.IsValid);
    EXPECT_EQ(m->Ticket.PuzzleIndex, -1);
    EXPECT_FALSE(m->Rated); // and the version-4 step follows
    EXPECT_EQ(m->RateSession, 6);

    old.Images.resize(47);
    WriteFile(File(), Container(ProfileStream::Write(old), 3));
    EXPECT_FALSE(PlayerDataFile::LoadData(File())); // too few old pictures to migrate
}

TEST_F(ProfileFileTest, VersionFourResetsTheRatingOnly) {
    PlayerModel busy = Busy();
    WriteFile(File(), Container(ProfileStream::Write(busy), 4));
    auto m = PlayerDataFile::LoadData(File());
    ASSERT_TRUE(m);
    EXPECT_FALSE(m->Rated);
    EXPECT_EQ(m->RateSession, 6);
    m->Rated = busy.Rated;
    m->RateSession = busy.RateSession;
    EXPECT_EQ(*m, busy);
}

TEST_F(ProfileFileTest, StoredIndexesAreBroughtIntoRangeAndTheRestKept) {
    PlayerModel bad = Busy();
    bad.CountryCode = 9;
    bad.TimerSpan = 9;
    bad.DifficultyLevel = -3;
    bad.UserLevel = 40;
    bad.Stats[2].UserLevel = -1;
    bad.Stats[2].DifficultyLevel = 999;
    bad.Stats[4].Index = 77;
    bad.ImageBundles.pop_back();
    bad.Images.resize(100);
    bad.Images[3].ViewData = {5, -1, 120, 5, 119};
    bad.Images[3].SessionAchievements = {84, 12, -2};
    bad.Images[7].Index = 99;
    bad.Images[7].BundleCode = 40;
    bad.Achievements[84] = {84, 0, 1, 1};
    bad.Achievements[-1] = {0, 0, 1, 1};
    bad.Ticket.IsSinglePlayer = true;
    bad.Ticket.PuzzleIndex = 500;
    bad.Ticket.Achievements = std::vector<int>{3, 99};

    const auto m = ProfileStream::Read(ProfileStream::Write(bad), 6);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->CountryCode, 1);
    EXPECT_EQ(m->TimerSpan, 2);
    EXPECT_EQ(m->DifficultyLevel, 0);
    EXPECT_EQ(m->UserLevel, 14);
    EXPECT_EQ(m->Stats[2].UserLevel, 0);
    EXPECT_EQ(m->Stats[2].DifficultyLevel, 261);
    EXPECT_EQ(m->Stats[4].Index, 4);
    EXPECT_EQ(m->ImageBundles, PlayerModel::DefaultBundles());
    ASSERT_EQ(m->Images.size(), 132u);
    EXPECT_EQ(m->Images[3].ViewData, (std::vector<int>{5, 119}));
    EXPECT_EQ(m->Images[3].SessionAchievements, std::vector<int>{12});
    EXPECT_EQ(m->Images[3].CorrectCount, 5); // the rest of the picture is kept
    EXPECT_EQ(m->Images[7], PlayerModel::DefaultImage(7));
    EXPECT_EQ(m->Images[120], PlayerModel::DefaultImage(120));
    EXPECT_EQ(m->Achievements.size(), 2u);
    EXPECT_FALSE(m->Ticket.IsValid);
    EXPECT_EQ(m->Name, bad.Name);
    EXPECT_EQ(m->Stats.size(), bad.Stats.size());
}

// Cuts and damaged bytes must never crash, hang or run away with memory; what reads must be usable.
TEST_F(ProfileFileTest, TruncatedAndMutatedFilesNeverBreakTheReader) {
    PlayerModel busy = Busy();
    for (int d = 0; d < 60; ++d)
        busy.Stats.push_back(busy.Stats[static_cast<std::size_t>(d % 6)]);
    const auto good = Container(ProfileStream::Write(busy), 6);
    std::mt19937 random(12345);
    int read = 0;
    auto check = [&](const std::vector<std::uint8_t>& bytes) {
        GameSaveModel save;
        if (!save.Load(bytes)) return;
        save.Decrypt();
        const auto m = save.Get();
        if (!m) return;
        ++read;
        ASSERT_EQ(m->Images.size(), 132u);
        ASSERT_EQ(m->ImageBundles.size(), 9u);
        ASSERT_GE(m->TimerSpan, 0);
        ASSERT_LE(m->TimerSpan, 2);
        for (const auto& image : m->Images)
            for (int cell : image.ViewData)
                ASSERT_TRUE(cell >= 0 && cell < 120);
        for (const auto& [key, value] : m->Achievements)
            ASSERT_TRUE(key >= 0 && key < 84);
    };
    for (std::size_t length = 0; length < good.size(); length += 1 + length / 32)
        check({good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length)});
    for (int round = 0; round < 1500; ++round) {
        auto bytes = good;
        const int changes = 1 + static_cast<int>(random() % 4);
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = 21 + random() % (bytes.size() - 21);
            switch (random() % 3) {
            case 0:
                bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:
                bytes[at] = static_cast<std::uint8_t>(random());
                break;
            default:
                bytes[at] = 0xFF;
                break; // large lengths and counts
            }
        }
        check(bytes);
    }
    EXPECT_GT(read, 0); // some damage lands in values that read anyway
}

TEST_F(ProfileFileTest, FailedWriteLeavesThePreviousProfile) {
    ASSERT_TRUE(PlayerDataFile::SaveData(File(), Busy()));
    fs::path blocker = File();
    blocker += ".tmp";
    fs::create_directory(blocker); // the temporary file cannot be made
    EXPECT_FALSE(PlayerDataFile::SaveData(File(), PlayerModel{}));
    EXPECT_EQ(PlayerDataFile::LoadData(File()), Busy());
    EXPECT_FALSE(PlayerDataFile::SaveData(folder / "missing" / "player.data", PlayerModel{}));
}

TEST_F(ProfileFileTest, UnreadableFilesAreKeptUnderNumberedNames) {
    for (int i = 0; i < 3; ++i) {
        WriteFile(File(), {1, 2, static_cast<std::uint8_t>(i)});
        const auto kept = PlayerDataFile::KeepUnreadable(File());
        ASSERT_TRUE(kept);
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_EQ(ReadFile(*kept), (std::vector<std::uint8_t>{1, 2, static_cast<std::uint8_t>(i)}));
    }
    EXPECT_TRUE(fs::exists(folder / "player.data.unreadable"));
    EXPECT_TRUE(fs::exists(folder / "player.data.unreadable.2"));
    EXPECT_TRUE(fs::exists(folder / "player.data.unreadable.3"));
    EXPECT_FALSE(PlayerDataFile::KeepUnreadable(File())); // nothing there to keep
}

} // namespace
} // namespace zk
