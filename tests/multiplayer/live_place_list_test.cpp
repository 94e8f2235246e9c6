// The live list of a match stands in the order of the race, and a row that moves starts from where it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/match_rows.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "ui/layout.h"

namespace zk {
namespace {

using platform::GameObject;

// A list of three rows built as the place list expects them: each row holds a "Slide" child that
// fills it and carries the texts. The members are initialized in the order declared, and each
// needs the one before it, so they can't be reordered.
struct Race {
    GameObject root{"Root"};
    GameObject& list = root.AddChild("Place field");
    LivePlaceList& places;

    // The comma expression adds the layout first, drops its result, and binds places to the
    // component added second.
    Race()
        : places((list.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 6),
                  list.AddComponent<LivePlaceList>())) {
        for (const char* name : {"Ann", "Bob", "Cid"}) {
            auto& row = list.AddChild(name);
            row.Rect().SetSizeDelta({0, 40});
            auto& slide = row.AddChild("Slide");
            slide.Rect().Stretch();
            for (const char* text : {"Name", "Correct", "Total"})
                slide.AddChild(text).AddComponent<platform::Text>();
            row.AddComponent<MatchPlayerInfoControl>();
        }
        // Gives the rows their positions before the first sort, so that later moves are measured
        // from a settled layout.
        list.GetComponent<ui::StackLayout>()->Arrange();
        places.Sort(); // the order of arrival
    }
    // The name has to be one of the three rows, as the found child is used unchecked. The other
    // arguments are the same for every row and can't decide the order.
    void Counts(const char* name, int correct, int solved) {
        list.FindChild(name)->GetComponent<MatchPlayerInfoControl>()->Initialize(0, name, correct, solved,
                                                                                 -1);
    }
    // Reads the order of the children themselves, because sorting moves the rows and not a
    // separate list.
    std::string Order() const {
        std::string order;
        for (std::size_t i = 0; i < list.ChildCount(); ++i)
            order += (order.empty() ? "" : " ") + list.Child(i).Name();
        return order;
    }
};

TEST(LivePlaceList, RowsStandInTheOrderOfTheRace) {
    struct Case {
        int annCorrect, annSolved, bobCorrect, bobSolved, cidCorrect, cidSolved;
        const char* order;
    };
    const std::vector<Case> cases{
        {0, 0, 0, 0, 0, 0, "Ann Bob Cid"}, // a tie keeps the order of arrival
        {1, 1, 3, 3, 0, 0, "Bob Ann Cid"},
        {2, 3, 3, 3, 3, 3, "Bob Cid Ann"}, // equal answered: more correct first
        {1, 4, 3, 3, 0, 0, "Ann Bob Cid"}, // more answered beats more correct
        {0, 1, 0, 2, 0, 3, "Cid Bob Ann"},
    };
    for (const auto& c : cases) {
        // Each case needs a new race: ties keep the order the rows already stand in, so an earlier
        // case would leak into the next. In the third, Bob and Cid tie on 3 of 3 and stay in that
        // order while Ann, with 2 of 3, drops behind both.
        Race race;
        race.Counts("Ann", c.annCorrect, c.annSolved);
        race.Counts("Bob", c.bobCorrect, c.bobSolved);
        race.Counts("Cid", c.cidCorrect, c.cidSolved);
        race.places.Sort();
        EXPECT_EQ(race.Order(), c.order);
        EXPECT_FALSE(race.places.Sort()) << "sorted twice: " << c.order;
    }
}

// The row itself jumps to its new place at once, and its Slide is offset by the opposite amount.
// If a row went from y -92 to 0, its Slide would start at -92, and the sum is still the old place.
TEST(LivePlaceList, AMovedRowsPictureStartsWhereTheRowWas) {
    Race race;
    auto y = [&](const char* name) { return race.list.FindChild(name)->Rect().AnchoredPosition().y; };
    // Both have to be read before the sort, which overwrites them.
    const float cidWas = y("Cid"), annWas = y("Ann");
    race.Counts("Cid", 2, 2);
    ASSERT_TRUE(race.places.Sort());
    EXPECT_EQ(race.Order(), "Cid Ann Bob");
    // Cid climbs two places and Ann drops one, which covers both directions.
    for (const auto& [name, was] : {std::pair{"Cid", cidWas}, std::pair{"Ann", annWas}}) {
        GameObject& row = *race.list.FindChild(name);
        // Without this, a row that stayed put with no offset would pass the check below.
        EXPECT_NE(y(name), was) << name << " did not move";
        EXPECT_FLOAT_EQ(y(name) + row.FindChild("Slide")->Rect().AnchoredPosition().y, was) << name;
    }
}

} // namespace
} // namespace zk
