// "My days": every number stands clear of its up or down mark whatever its value, at every window shape in
// both languages, and a day without answers shows "-" where it has nothing to count. With ZK_SHOT_DIR set,
// the first two pages are drawn into that folder.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "arithmetic/rules/rule_data.h"
#include "menu_fixture.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk::menutest {
namespace {

using platform::GameObject;

// Twenty days of the widest numbers, rising and falling by turns so that every mark shows.
PlayerModel WideDays(int country) {
    PlayerModel model = Settled(country);
    model.Stats.clear();
    for (int d = 20; d >= 1; --d) {
        const bool up = d % 2 == 0;
        const int answers = up ? 99999 - d : (d == 3 ? 999999 : 10000 + d);
        AddDay(model, d, answers, up ? answers : answers / 2, up ? 261 : 100).UserLevel = up ? 14 : 9;
    }
    model.UserLevel = 14;
    return model;
}

// Each shown number of "My days" with the drawn rect of its mark, when the mark shows.
void ExpectMarksClear(const std::string& where) {
    auto* list = GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Stats List");
    ASSERT_NE(list, nullptr);
    const std::map<std::string, std::string> marks{{"CorrectCount", "CorrectIcon"},
                                                   {"CorrectPercent", "CorrectPercentIcon"},
                                                   {"Difficulty", "DifficultyIcon"},
                                                   {"Level", "LevelIcon"}};
    int marked = 0;
    for (const auto& [number, mark] : marks) {
        for (GameObject* textObject : list->FindChildren(number)) {
            auto* text = textObject->GetComponent<platform::Text>();
            GameObject* markObject = textObject->Parent()->FindChild(mark);
            auto* icon = markObject ? markObject->GetComponent<platform::Image>() : nullptr;
            ASSERT_NE(icon, nullptr) << textObject->Path();
            if (!textObject->ActiveInHierarchy() || icon->GetSprite().IsEmpty()) continue;
            ++marked;
            const auto drawn = text->ShownRectPixels();
            const auto markRect = markObject->ScreenRect();
            EXPECT_TRUE(platform::Intersect(drawn, markRect).Empty())
                << where << ": \"" << text->GetText() << "\" of " << textObject->Parent()->Parent()->Name()
                << " drawn at x " << drawn.x << " to " << drawn.Right() << ", its mark at " << markRect.x
                << " to " << markRect.Right();
        }
    }
    EXPECT_GE(marked, 4 * 9) << where; // the marks of the days shown, the first day's excepted
}

TEST(MenuDays, NoMarkTouchesItsNumberAtAnyShapeInEitherLanguage) {
    for (const testing::WindowShape shape : testing::EveryShape())
        for (const char* language : {"en", "ru"}) {
            const std::string tag = shape.Tag() + "-" + language;
            SCOPED_TRACE(tag);
            pilot::TemporaryFolder data;
            const int country = std::string(language) == "ru" ? 0 : 1;
            ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WideDays(country)));
            TestGame game(Options(data.Path(), language, shape.width, shape.height));
            ReachMenu(game);
            ASSERT_TRUE(Go(game, "Results"));
            ASSERT_TRUE(Go(game, "ResultsStats"));
            for (int page = 1; page <= 2; ++page) {
                const std::string where = tag + " page " + std::to_string(page);
                ExpectMarksClear(where);
                testing::ExpectScreenFits(game, where);
                MaybeShoot(game, "ZK_SHOT_DIR", "days-" + tag + "-" + std::to_string(page));
                if (page == 1) {
                    ASSERT_TRUE(Go(game, "Next Page"));
                }
            }
            EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
        }
}

TEST(MenuDays, ADayWithoutAnswersShowsADashWhereItHasNothingToCount) {
    struct Day {
        int answers, correct, level;
        std::vector<std::string> shown; // count, percent, difficulty
    };
    const auto& rules = RuleData::Data();
    const std::string at40 = std::to_string(rules[40].Difficulty());
    // Oldest first; the list shows today (no answers yet, at the last day's level) and then these, newest
    // first.
    const std::vector<Day> days = {
        {0, 0, 0, {"-", "-", "-"}},     // never played
        {12, 9, 0, {"12", "75%", "1"}}, // played at the first level
        {12, 0, 0, {"12", "-", "1"}},   // played, nothing right
        {0, 0, 40, {"-", "-", at40}},   // not played, at a level reached before
    };
    PlayerModel model = Settled();
    model.Stats.clear();
    for (const Day& day : days)
        AddDay(model, static_cast<int>(days.size() - model.Stats.size()), day.answers, day.correct,
               day.level);
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), model));
    TestGame game(Options(data.Path()));
    ReachMenu(game);
    ASSERT_TRUE(Go(game, "Results"));
    ASSERT_TRUE(Go(game, "ResultsStats"));
    std::map<std::string, std::vector<std::string>> columns;
    for (const auto& text : game.Screen().texts)
        if (text.path.find("Stats List/") != std::string::npos) columns[text.name].push_back(text.text);
    std::vector<std::vector<std::string>> shown;
    for (std::size_t row = 0; row < columns["Date"].size(); ++row) {
        std::vector<std::string> cells;
        for (const char* column : {"CorrectCount", "CorrectPercent", "Difficulty"})
            cells.push_back(row < columns[column].size() ? columns[column][row] : "(none)");
        shown.push_back(cells);
    }
    std::vector<std::vector<std::string>> expected{{"-", "-", at40}};
    for (auto day = days.rbegin(); day != days.rend(); ++day)
        expected.push_back(day->shown);
    EXPECT_EQ(shown, expected);
}

} // namespace
} // namespace zk::menutest
