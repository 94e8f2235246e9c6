/*
 * Serves award reads from the loaded PlayerData, fetched again on each call, so the forwarder
 * holds no profile state of its own. Current gives out this forwarder until Use installs another
 * source, and callers see the switch at their next Current call.
 */
#include "awards/awards_profile.h"

#include "core/profile/player_data.h"

#include <stdexcept>

namespace zk {
namespace {

// The profile behaviour of the run.
class PlayerDataProfile final : public AwardsProfile {
public:
    std::vector<StatisticsModel>& Stats() override { return Player().Stats(); }
    bool IsToday() const override { return Player().IsToday(); }
    const std::vector<ImageModel>& Images() const override { return Player().Images(); }
    const ImageModel& CurrentPuzzle() const override { return Player().CurrentPuzzle(); }
    void GetCategoryStat(int code, int& solved, int& total) const override {
        Player().GetCategoryStat(code, solved, total);
    }
    int TotalCorrectCount() const override { return Player().TotalCorrectCount; }
    double TotalScore() const override { return Player().TotalScore; }
    int UserLevel() const override { return Player().UserLevel(); }

private:
    static PlayerData& Player() {
        // The forwarder can be handed out before the profile exists; the first read through it
        // then throws instead of dereferencing null.
        if (!PlayerData::Data) throw std::logic_error("the awards read the profile before it is loaded");
        return *PlayerData::Data;
    }
};

PlayerDataProfile playerData;
AwardsProfile* installed = nullptr;

} // namespace

AwardsProfile& AwardsProfile::Current() { return installed ? *installed : playerData; }

void AwardsProfile::Use(AwardsProfile* profile) { installed = profile; }

} // namespace zk
