#include "profile_checks.h"

#include "core/profile/profile_stream.h"

#include <bitset>
#include <cstdio>
#include <cstdlib>

namespace zk::fuzz {
namespace {

[[noreturn]] void Broken(const char* what) {
    std::fprintf(stderr, "profile read back with %s\n", what);
    std::abort();
}

void Expect(bool holds, const char* what) {
    if (!holds) Broken(what);
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

} // namespace

void CheckProfile(const PlayerModel& m) {
    const auto bundles = PlayerModel::DefaultBundles();
    Expect(m.ImageBundles.size() == bundles.size(), "a wrong number of picture categories");
    for (std::size_t i = 0; i < m.ImageBundles.size(); ++i) {
        const auto& fresh = bundles[i];
        const auto& b = m.ImageBundles[i];
        Expect(b.Code == fresh.Code && b.Count == fresh.Count && b.From == fresh.From && b.To == fresh.To,
               "a picture category out of place");
    }
    Expect(m.Images.size() == 132, "a wrong number of pictures");
    for (std::size_t i = 0; i < m.Images.size(); ++i) {
        const ImageModel& picture = m.Images[i];
        const ImageModel fresh = PlayerModel::DefaultImage(static_cast<int>(i));
        Expect(picture.Index == static_cast<int>(i), "a picture at another's position");
        Expect(picture.BundleCode == fresh.BundleCode && picture.Code == fresh.Code,
               "a picture naming another's sprite");
        std::bitset<120> seen;
        for (int cell : picture.ViewData) {
            Expect(InRange(cell, 0, 119), "an open cell off the puzzle");
            Expect(!seen.test(static_cast<std::size_t>(cell)), "a cell open twice");
            seen.set(static_cast<std::size_t>(cell));
        }
        for (int award : picture.SessionAchievements)
            Expect(InRange(award, 0, 83), "a picture's award out of range");
    }
    for (const auto& [key, value] : m.Achievements)
        Expect(InRange(key, 0, 83), "an award key out of range");
    for (std::size_t i = 0; i < m.Stats.size(); ++i) {
        const StatisticsModel& row = m.Stats[i];
        Expect(row.Index == static_cast<int>(i), "a statistics row out of place");
        Expect(InRange(row.UserLevel, 0, 14), "a row's level out of range");
        Expect(InRange(row.DifficultyLevel, 0, 261), "a row's difficulty out of range");
    }
    Expect(InRange(m.TimerSpan, 0, PlayerModel::TimerSpanCount - 1), "a timer out of range");
    Expect(InRange(m.DifficultyLevel, 0, 261), "a difficulty out of range");
    Expect(InRange(m.UserLevel, 0, 14), "a level out of range");

    const SaveTicketModel& t = m.Ticket;
    if (t.Achievements)
        for (int award : *t.Achievements)
            Expect(InRange(award, 0, 83), "a ticket's award out of range");
    if (t.IsValid && t.IsSinglePlayer) Expect(InRange(t.PuzzleIndex, 0, 131), "a ticket for no picture");
    if (t.IsValid && !t.IsSinglePlayer) {
        Expect(t.RoomNumber.has_value(), "a room ticket without a room");
        Expect(InRange(t.RoomDifficultyLevel, 0, 261), "a room ticket's difficulty out of range");
    }

    // Compared as bytes, so that a stored NaN compares equal to itself.
    const auto stream = ProfileStream::Write(m);
    const auto again = ProfileStream::Read(stream, ProfileStream::CurrentVersion);
    Expect(again.has_value(), "a profile whose own stream does not read");
    Expect(ProfileStream::Write(*again) == stream, "a profile that changes when written and read again");
}

} // namespace zk::fuzz
