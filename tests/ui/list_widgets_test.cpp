/*
 * Checks how stored arithmetic signs are turned into drawn ones, and how the list widgets page,
 * fill and hide their items. The list tests build object trees by hand, attach the control once
 * its children exist, subscribe to ItemUpdate and then call Initialize, so the very first fill is
 * recorded. Page changes also depend on the static MenuData, which the fixture owns and whose
 * end-of-animation event lets a waiting page through.
 */
#include <gtest/gtest.h>

#include "core/scene/menu_data.h"
#include "platform/scene_fixture.h"
#include "ui/lists/list_widgets.h"
#include "ui/sign_glyphs.h"

namespace zk::ui {
namespace {

using platform::GameObject;
using platform::Text;

TEST(SignGlyphs, EveryStyleIsDrawnAsItsOwnGlyph) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    for (const Case c :
         {Case{"3 \u00D7 X = 12", "3 \u2219 X = 12"}, Case{"3 \u261A 4 =  ? ", "3 \u00D7 4 = ?"},
          Case{"3 \u261B 4", "3 * 4"}, Case{"8 \u00F7 2", "8 : 2"}, Case{"8 \u261C 2", "8 \u00F7 2"},
          Case{"( 8 \u261D 2 ) + 1", "( 8 / 2 ) + 1"}})
        EXPECT_EQ(ShownSigns(c.stored), c.shown) << c.stored;
}

class ListTest : public platform::testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        menu = std::make_unique<MenuData>();
        MenuData::Data = menu.get();
    }
    void TearDown() override {
        // The static pointer does not own the data; it is cleared here because the fixture's
        // unique_ptr frees the object soon after.
        MenuData::Data = nullptr;
        SceneTest::TearDown();
    }
    // A pager with its two containers of twelve items, buttons and page text.
    PaginatorControl& Pager(std::vector<int>& filled) {
        GameObject& root = Load([](GameObject& canvas) {
            auto& pager = canvas.AddChild("Pager");
            pager.AddChild("Page Text").AddComponent<Text>();
            pager.AddChild("Previous Page");
            pager.AddChild("Next Page");
            for (const char* page : {"Page 1", "Page 2"}) {
                auto& container = pager.AddChild(page);
                for (int i = 1; i <= 12; ++i)
                    container.AddChild("Preview " + std::to_string(i));
            }
            pager.AddComponent<PaginatorControl>();
        });
        auto& pager = *root.FindChild("Pager")->GetComponent<PaginatorControl>();
        // The handler keeps a reference to the caller's vector, which must outlive any further use
        // of the pager.
        pager.ItemUpdate.Add([&filled](int index, GameObject&) { filled.push_back(index); });
        return pager;
    }
    // The result of Find is dereferenced unchecked, so the path must exist, and hidden objects
    // have to be found as well.
    bool Shown(const char* path) {
        return GameObject::Find(std::string("Canvas/Pager/") + path)->ActiveSelf();
    }
    std::unique_ptr<MenuData> menu;
};

TEST_F(ListTest, PagesOfTwelveWithAShortLastPage) {
    std::vector<int> filled;
    PaginatorControl& pager = Pager(filled);
    // 25 items at 12 a page give 12 + 12 + 1, hence three pages.
    pager.Initialize(25);
    EXPECT_EQ(pager.PagesCount(), 3);
    EXPECT_EQ(GameObject::Find("Canvas/Pager/Page Text")->GetComponent<Text>()->GetText(), "1 / 3");
    EXPECT_FALSE(Shown("Previous Page"));
    EXPECT_TRUE(Shown("Next Page"));
    EXPECT_EQ(filled.size(), 12u);

    filled.clear();
    pager.NextPage(); // page 2 of 3: at once
    EXPECT_EQ(pager.CurrentPage(), 2);
    // Indices count from 0 across the whole list, so page 2 starts at (2 - 1) * 12 = 12.
    EXPECT_EQ(filled.front(), 12);
    EXPECT_EQ(pager.GetIndexAt(0), 12);
    EXPECT_FALSE(pager.MainPage());

    // Onto the last page only after the running transition has finished; a second tap meanwhile is lost.
    filled.clear();
    pager.NextPage();
    pager.NextPage();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(pager.CurrentPage(), 2);
    // Ends the transition that the step to page 2 began; the page change held back until now
    // happens in the next frame.
    MenuData::Data->AnimationEventOff();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(pager.CurrentPage(), 3);
    // Page 3 starts at 2 * 12 = 24 and holds just that item, so a single update is expected.
    EXPECT_EQ(filled, std::vector<int>{24});
    // With two containers for three pages, page 3 reuses the first one, and slots filled for page
    // 1 must be hidden again.
    EXPECT_TRUE(Shown("Page 1/Preview 1"));
    EXPECT_FALSE(Shown("Page 1/Preview 2"));
    EXPECT_FALSE(Shown("Next Page"));
    EXPECT_EQ(MenuData::Data->LastAnimationState, AnimationStateType::Unknown);
    EXPECT_FALSE(pager.Busy());
}

TEST_F(ListTest, OnePageOrNoneShowsNoPaging) {
    std::vector<int> filled;
    PaginatorControl& pager = Pager(filled);
    // Exactly 12 items must round to one page, not spill into an empty second.
    pager.Initialize(12);
    EXPECT_FALSE(Shown("Page Text"));
    EXPECT_FALSE(Shown("Next Page"));
    // Initialize is called again on the same pager, so the items shown a moment ago have to
    // disappear.
    pager.Initialize(0);
    EXPECT_EQ(pager.PagesCount(), 0);
    EXPECT_FALSE(Shown("Page 1/Preview 1"));
}

TEST_F(ListTest, AThreeItemFrameShowsMoreOrEmpty) {
    GameObject& root = Load([](GameObject& canvas) {
        auto& frame = canvas.AddChild("Frame");
        frame.AddChild("Empty List");
        auto& list = frame.AddChild("List");
        for (int i = 1; i <= 3; ++i)
            list.AddChild("Preview " + std::to_string(i));
        frame.AddChild("More");
        frame.AddComponent<Frame3Control>();
        auto& images = canvas.AddChild("Images");
        for (const char* name : {"Text Total", "Text Partly", "Text Opened"})
            images.AddChild(name).AddComponent<Text>();
        images.AddChild("More");
        images.AddComponent<ImagesFrameControl>();
    });
    auto& frame = *root.FindChild("Frame")->GetComponent<Frame3Control>();
    int calls = 0;
    frame.ItemUpdate.Add([&calls](int, GameObject&) { ++calls; });
    // Five items meet three slots: three updates, and "More" stands for the rest.
    frame.Initialize(5);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(root.FindPath("Frame/More")->ActiveSelf());
    EXPECT_FALSE(root.FindPath("Frame/Empty List")->ActiveSelf());
    frame.Initialize(0);
    EXPECT_TRUE(root.FindPath("Frame/Empty List")->ActiveSelf());
    EXPECT_FALSE(root.FindPath("Frame/List")->ActiveSelf());

    // Of 132 images 20 are opened, so the total line shows the 132 - 20 = 112 still unopened; the
    // 7 partly done are not subtracted.
    root.FindChild("Images")->GetComponent<ImagesFrameControl>()->Initialize(132, 7, 20);
    EXPECT_EQ(root.FindPath("Images/Text Total")->GetComponent<Text>()->GetText(), "112 / 132");
    EXPECT_EQ(root.FindPath("Images/Text Partly")->GetComponent<Text>()->GetText(), "7 / 132");
    EXPECT_EQ(root.FindPath("Images/Text Opened")->GetComponent<Text>()->GetText(), "20 / 132");
    EXPECT_TRUE(root.FindPath("Images/More")->ActiveSelf());
}

} // namespace
} // namespace zk::ui
