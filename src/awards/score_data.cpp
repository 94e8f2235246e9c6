/*
 * Turns scores into user levels and levels into thresholds and rank texts. Negative arguments are
 * replaced from the current AwardsProfile: GetUserLevel takes the total score, while the other
 * lookups take the stored level, which is not recomputed here.
 */
#include "awards/score_data.h"

#include "awards/awards_profile.h"

#include <algorithm>

namespace zk {
namespace {

int StoredUserLevel() { return AwardsProfile::Current().UserLevel(); }

const RankModel& RankRow(int index) {
    // Any negative index means the stored level. The clamp comes afterwards, so it bounds the
    // stored value too.
    if (index < 0) index = StoredUserLevel();
    index = std::clamp(index, 0, ScoreData::Levels - 1);
    return RankData::Data()[static_cast<std::size_t>(index)];
}

} // namespace

int ScoreData::GetUserLevel(double score) {
    if (score < 0) score = AwardsProfile::Current().TotalScore();
    if (score < scores[1]) return 0;
    // Settling the top level here keeps the loop's level + 1 inside the table.
    if (score >= scores[Levels - 1]) return Levels - 1;
    int level = 1;
    // For 7000 the thresholds 3000 and 6000 are passed and 15000 is not, so the result is 3.
    while (scores[static_cast<std::size_t>(level) + 1] <= score)
        ++level;
    return level;
}

double ScoreData::GetNextScore(int userLevel) {
    // A stored level of 3 gives row 4, 15000; at level 14 the cap below repeats the last
    // threshold, 3000000.
    if (userLevel < 0) userLevel = StoredUserLevel() + 1;
    return scores[static_cast<std::size_t>(std::min(userLevel, Levels - 1))];
}

const std::array<RankModel, ScoreData::Levels>& RankData::Data() {
    // clang-format off
    static const std::array<RankModel, ScoreData::Levels> ranks{{
        {LocalizedString("Новичок", "Beginner"), 15},
        {LocalizedString("Ученик", "Schoolboy"), 14},
        {LocalizedString("Выпускник", "Graduate"), 13},
        {LocalizedString("Эрудит", "Erudite"), 12},
        {LocalizedString("Студент", "Student"), 11},
        {LocalizedString("Специалист", "Specialist"), 10},
        {LocalizedString("Эксперт", "Expert"), 9},
        {LocalizedString("Бакалавр", "Bachelor"), 8},
        {LocalizedString("Магистр", "Master"), 7},
        {LocalizedString("Аспирант", "Assistant"), 6},
        {LocalizedString("Ученый", "Scientist"), 5},
        {LocalizedString("Профессор", "Professor"), 4},
        {LocalizedString("Академик", "Talent"), 3},
        {LocalizedString("Мудрец", "Sage"), 2},
        {LocalizedString("Гений", "Genius"), 1},
    }};
    // clang-format on
    return ranks;
}

std::string RankData::Name(int index) { return RankRow(index).Name.GetValue(); }
std::string RankData::Rank(int index) { return RankRow(index).Rank(); }
std::string RankData::Fullrank(int index) { return RankRow(index).Fullrank(); }
bool RankData::IsLast() { return StoredUserLevel() + 1 == ScoreData::Levels; }

} // namespace zk
