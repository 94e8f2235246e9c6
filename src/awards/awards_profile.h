#pragma once
// What the award tracker and the level lookups read from the player's profile, and the one count the
// tracker writes (today's match wins). The profile behaviour is the source unless another is installed.
#include "core/models/player_model.h"

#include <vector>

namespace zk {

class AwardsProfile {
public:
    virtual ~AwardsProfile() = default;

    // One row a calendar day, oldest first; the last row is the profile's today.
    virtual std::vector<StatisticsModel>& Stats() = 0;
    // The last row is dated today.
    virtual bool IsToday() const = 0;
    virtual const std::vector<ImageModel>& Images() const = 0;
    // The picture being played.
    virtual const ImageModel& CurrentPuzzle() const = 0;
    // Solved pictures and all pictures of a category, by bundle code 1..9.
    virtual void GetCategoryStat(int code, int& solved, int& total) const = 0;
    // Correct single-player answers of all time.
    virtual int TotalCorrectCount() const = 0;
    // Points of all modes of all time.
    virtual double TotalScore() const = 0;
    // The stored user level 0..14.
    virtual int UserLevel() const = 0;

    // Throws std::out_of_range while there is no row.
    StatisticsModel& Today() { return Stats().at(Stats().size() - 1); }

    // The installed source; null installs the profile behaviour again. The caller keeps it alive meanwhile.
    static AwardsProfile& Current();
    static void Use(AwardsProfile* profile);
};

} // namespace zk
