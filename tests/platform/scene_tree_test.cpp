/*
 * Checks the object tree: the order of life cycle hooks, lookup, templates, layout rectangles,
 * sibling order and which behaviours are updated after a change. Most tests build a tree through
 * Load, which already runs the activating frame with Awake and OnEnable; Start and the first
 * Update come in the next frame. Tests then clear the shared hook log, make one change or run one
 * frame, and compare the log with an exact list, so both missing and extra calls fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

using Log = std::vector<std::string>;

TEST_F(SceneTest, LifeCycleRunsInTheDocumentedOrder) {
    auto& canvas = Load([](GameObject& root) {
        root.AddComponent<Recorder>("root");
        auto& child = root.AddChild("Child");
        child.AddComponent<Recorder>("child");
        auto& hidden = root.AddChild("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>("hidden");
    });
    // Woken at activation, parent first; the inactive object is created but not enabled.
    EXPECT_EQ(HookLog(),
              (Log{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable", "hidden:Awake"}));
    HookLog().clear();
    // Start runs for both objects before either gets its first Update. The hidden object gets
    // neither, as it was never enabled.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(HookLog(), (Log{"root:Start", "child:Start", "root:Update", "child:Update"}));

    HookLog().clear();
    canvas.FindChild("Hidden")->SetActive(true);
    canvas.FindChild("Child")->SetActive(false);
    // No frame has run since the two calls: enabling and disabling call their hooks inside
    // SetActive.
    EXPECT_EQ(HookLog(), (Log{"hidden:OnEnable", "child:OnDisable"}));

    HookLog().clear();
    // Hidden was enabled but never saw a frame, so it is disabled and destroyed without a Start.
    // Its parent hears of the lost child last.
    GameObject::Destroy(*canvas.FindChild("Hidden"));
    EXPECT_EQ(HookLog(), (Log{"hidden:OnDisable", "hidden:OnDestroy", "root:ChildrenChanged"}));
    EXPECT_EQ(canvas.FindChild("Hidden"), nullptr); // out of the tree at once
}

TEST_F(SceneTest, ComponentAddedToALiveObjectWakesAtOnceAndStartsNextFrame) {
    auto& canvas = Load();
    // The canvas is already live, so Awake runs inside AddComponent, before the caller can set any
    // field on the new component. Templates, tested below, avoid this.
    canvas.AddChild("Late").AddComponent<Recorder>("late");
    EXPECT_EQ(HookLog(), (Log{"late:Awake", "late:OnEnable"}));
    HookLog().clear();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(HookLog(), (Log{"late:Start", "late:Update"}));
}

// Lives in the test, outside the object, so that the results outlast the object that writes them.
struct DestroyReport {
    std::string nameAfterDestroy;
    int updates = 0;
    int destroyed = 0;
};

class SelfDestroyer : public Behaviour {
public:
    // Must be set before the first Update. Setting it in the scene builder is early enough, since
    // nothing updates during Load's frame.
    DestroyReport* report = nullptr;
    void Update() override {
        GameObject::Destroy(Object());
        // Still usable until the end of the frame.
        report->nameAfterDestroy = Object().Name();
        ++report->updates;
    }
    void OnDestroy() override { ++report->destroyed; }
};

TEST_F(SceneTest, ObjectDestroyedInsideItsOwnHookIsSafe) {
    DestroyReport report;
    auto& canvas = Load(
        [&](GameObject& root) { root.AddChild("Doomed").AddComponent<SelfDestroyer>().report = &report; });
    engine.Frame(1.0 / 60); // Start, Update: destroyed there, freed at the end of the frame
    engine.Frame(1.0 / 60); // nothing runs it again
    EXPECT_EQ(report.nameAfterDestroy, "Doomed");
    EXPECT_EQ(report.updates, 1);
    EXPECT_EQ(report.destroyed, 1);
    EXPECT_EQ(canvas.FindChild("Doomed"), nullptr);
    EXPECT_TRUE(DebugLog::Failures().empty());
}

TEST_F(SceneTest, ButtonDestroyingItselfInItsClickHandlerIsSafe) {
    auto& canvas = Load();
    auto& button = AddButton(canvas, "Once", {100, 100, 200, 100});
    int clicks = 0;
    button.onClick.AddListener([&] {
        ++clicks;
        GameObject::Destroy(button.Object());
        button.SetInteractable(false); // still a valid object inside the handler
    });
    // The point is the middle of the button, which spans x 100 to 300 and y 100 to 200. The second
    // tap lands on the same place and must find nothing there.
    Tap({200, 150});
    Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(canvas.FindChild("Once"), nullptr);
}

TEST_F(SceneTest, FailureInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("broken"); }
    };
    // Bad comes before Good among the siblings, so Good's entries show that the frame carried on
    // past the exception. Load's own frame runs no Update and thus logs no failure.
    Load([](GameObject& root) {
        root.AddChild("Bad").AddComponent<Thrower>();
        root.AddChild("Good").AddComponent<Recorder>("good");
    });
    HookLog().clear();
    engine.Frame(1.0 / 60);
    // ASSERT stops the test here if the list is empty, because the next lines index its first
    // entry.
    ASSERT_EQ(DebugLog::Failures().size(), 1u);
    EXPECT_NE(DebugLog::Failures()[0].find("Canvas/Bad"), std::string::npos);
    EXPECT_NE(DebugLog::Failures()[0].find("broken"), std::string::npos);
    EXPECT_EQ(HookLog(), (Log{"good:Start", "good:Update"}));
}

TEST_F(SceneTest, LookupByNameAndPathIncludesInactiveObjects) {
    auto& canvas = Load([](GameObject& root) {
        auto& game = root.AddChild("Game");
        auto& board = game.AddChild("Board");
        board.SetActive(false);
        board.AddChild("Example");
        root.AddChild("Example"); // a later one of the same name: depth first finds the board's
    });
    // FindChild searches at any depth and goes down into Game before it looks at the canvas's
    // second child.
    EXPECT_EQ(canvas.FindChild("Example")->Path(), "Canvas/Game/Board/Example");
    EXPECT_EQ(canvas.FindChildren("Example").size(), 2u);
    EXPECT_EQ(GameObject::Find("Canvas/Game/Board/Example"), canvas.FindChild("Example"));
    EXPECT_EQ(GameObject::Find("Canvas/Game/Nothing"), nullptr);
    // FindPath starts below the object it is called on, whereas GameObject::Find takes the path
    // from the root's name.
    EXPECT_EQ(canvas.FindPath("Game/Board")->Name(), "Board");
}

TEST_F(SceneTest, TemplateIsBuiltCompletelyBeforeItWakes) {
    struct Row : Behaviour {
        int value = 0;
        // Starts at -1 to tell the outcomes apart: -1 means Awake never ran, 0 that it ran before
        // the value was set, 7 that it ran after.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    auto& canvas = Load();
    const Template rowTemplate = [](GameObject& parent) -> GameObject& {
        auto& row = parent.AddChild("Row");
        row.AddComponent<Row>().value = 7;
        row.AddChild("Label").AddComponent<Text>("x");
        return row;
    };
    // Although the canvas is live, waking is held back until the template function has returned,
    // so Awake sees the 7 assigned after AddComponent.
    auto& a = Instantiate(rowTemplate, canvas);
    auto& b = Instantiate(rowTemplate, canvas);
    EXPECT_EQ(a.GetComponent<Row>()->seenInAwake, 7);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.SiblingIndex(), a.SiblingIndex() + 1);
    EXPECT_NE(b.FindChild("Label"), nullptr);
}

TEST_F(SceneTest, RectsFollowAnchorsPivotsOffsetsAndScales) {
    // The canvas is 540 x 960 at one pixel a unit; each case places a 200 x 100 parent at (100, 200).
    struct Case {
        const char* what;
        std::function<void(RectTransform&)> place;
        RectF expected;
    };
    // Y grows downwards, and the parent spans x 100 to 300 and y 200 to 300. In the first case the
    // margins are left, top, right and bottom: the width is 200 - 10 - 30 = 160 and the height 100
    // - 20 - 40 = 40.
    const std::vector<Case> cases = {
        {"stretched with margins", [](RectTransform& r) { r.Stretch(10, 20, 30, 40); }, {110, 220, 160, 40}},
        {"at the top right",
         [](RectTransform& r) {
             // The child's own top right corner is put at the anchor: 300 - 5 - 50 = 245 across
             // and 200 + 5 = 205 down.
             r.Place({1, 0}, {-5, 5}, {50, 30});
         },
         {245, 205, 50, 30}},
        {"centred, moved",
         [](RectTransform& r) {
             // The parent's centre is (200, 250). Moving by 10 and going back half of 40 gives
             // (190, 230).
             r.Place({0.5f, 0.5f}, {10, 0}, {40, 40});
         },
         {190, 230, 40, 40}},
        {"offsets on a stretch",
         [](RectTransform& r) {
             // The offsets move the two corners separately: (105, 205) and (295, 285), hence 190 x
             // 80.
             r.SetAnchors({0, 0}, {1, 1}).SetOffsets({5, 5}, {-5, -15});
         },
         {105, 205, 190, 80}},
        {"bottom band, pivot at its foot",
         [](RectTransform& r) {
             // Both anchors lie on the bottom edge, y 300. The width is the parent's plus 0, and a
             // pivot at the foot makes the 20 units of height grow upwards from there.
             r.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 20});
         },
         {100, 280, 200, 20}},
        {"scaled about its pivot",
         [](RectTransform& r) {
             // With the pivot at the top left that corner stays put and the size halves.
             r.Stretch().SetPivot({0, 0}).SetScale({0.5f, 0.5f});
         },
         {100, 200, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading again replaces the canvas, so no case sees the children of the one before.
        auto& canvas = Load();
        auto& parent = canvas.AddChild("Parent");
        parent.Rect().Place({0, 0}, {100, 200}, {200, 100});
        auto& child = parent.AddChild("Child");
        c.place(child.Rect());
        engine.Look();
        ExpectNear(child.ScreenRect(), c.expected);
    }
    // A parent's scale carries its subtree along.
    auto& canvas = Load();
    auto& parent = canvas.AddChild("Parent");
    parent.Rect().Place({0, 0}, {100, 200}, {200, 100}).SetScale({2, 2});
    auto& child = parent.AddChild("Child");
    child.Rect().Place({0, 0}, {10, 10}, {20, 20});
    engine.Look();
    // The parent's top left stays at (100, 200) and the child's offset and size double: 100 + 10 x
    // 2 = 120, 200 + 10 x 2 = 220, 20 x 2 = 40.
    ExpectNear(child.ScreenRect(), {120, 220, 40, 40});
    EXPECT_FLOAT_EQ(child.PixelsPerUnit(), 2);
}

TEST_F(SceneTest, SiblingOrderCanChange) {
    auto& canvas = Load([](GameObject& root) {
        root.AddChild("A");
        root.AddChild("B");
        root.AddChild("C");
    });
    canvas.FindChild("A")->SetAsLastSibling();
    EXPECT_EQ(canvas.Child(0).Name(), "B");
    EXPECT_EQ(canvas.Child(2).Name(), "A");
    // Moving C under B takes it out of the canvas's own children, and its path follows.
    canvas.FindChild("C")->SetParent(*canvas.FindChild("B"));
    EXPECT_EQ(canvas.FindChild("C")->Path(), "Canvas/B/C");
}

// The engine keeps its own lists of what to call each frame; every change to the tree must show in them.
TEST_F(SceneTest, UpdatesFollowEveryChangeOfTheTree) {
    auto& canvas = Load([](GameObject& root) {
        for (const char* name : {"A", "B", "C"})
            root.AddChild(name).AddComponent<Recorder>(name);
        root.AddChild("Quiet").AddComponent<Behaviour>(); // the default Update: called no more
    });
    // These references stay good through the table of steps because C is destroyed in the last
    // one.
    auto& a = *canvas.FindChild("A");
    auto& b = *canvas.FindChild("B");
    auto& c = *canvas.FindChild("C");
    // Uses up the first Start calls, so that a Start seen later belongs to a newly added object.
    engine.Frame(1.0 / 60);
    const auto updates = [&] {
        // Drops the hooks that the change itself caused, such as OnEnable; what is left is one
        // frame's Start and Update calls in order.
        HookLog().clear();
        engine.Frame(1.0 / 60);
        Log only;
        for (const auto& line : HookLog())
            if (line.ends_with(":Update") || line.ends_with(":Start")) only.push_back(line);
        return only;
    };
    // The steps build on one another, each starting from the tree the last one left, so their
    // order matters. Updates go parent first, then by sibling: with C under B and A last, the
    // order is B, C, A, and hiding B silences C too. D is last in the tree, yet its Start comes
    // before the other objects' updates.
    const struct {
        const char* change;
        std::function<void()> apply;
        Log expected;
    } steps[] = {
        {"nothing", [] {}, {"A:Update", "B:Update", "C:Update"}},
        {"B disabled", [&] { b.GetComponent<Recorder>()->SetEnabled(false); }, {"A:Update", "C:Update"}},
        {"B enabled",
         [&] { b.GetComponent<Recorder>()->SetEnabled(true); },
         {"A:Update", "B:Update", "C:Update"}},
        {"A last", [&] { a.SetAsLastSibling(); }, {"B:Update", "C:Update", "A:Update"}},
        {"C under B", [&] { c.SetParent(b); }, {"B:Update", "C:Update", "A:Update"}},
        {"B hidden", [&] { b.SetActive(false); }, {"A:Update"}},
        {"B shown", [&] { b.SetActive(true); }, {"B:Update", "C:Update", "A:Update"}},
        {"a new one",
         [&] { canvas.AddChild("D").AddComponent<Recorder>("D"); },
         {"D:Start", "B:Update", "C:Update", "A:Update", "D:Update"}},
        {"C destroyed", [&] { GameObject::Destroy(c); }, {"B:Update", "A:Update", "D:Update"}},
    };
    for (const auto& step : steps) {
        step.apply();
        EXPECT_EQ(updates(), step.expected) << step.change;
    }
}

// A behaviour that another one enables or destroys during Update is called as the tree then stands.
class Switcher : public Behaviour {
public:
    std::function<void()> onUpdate;
    void Update() override {
        // The slot is emptied before the call, so the action runs once and may set a new one
        // without destroying itself while it runs.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
};

TEST_F(SceneTest, ABehaviourChangedDuringUpdateIsCalledAsTheTreeThenStands) {
    auto& canvas = Load([](GameObject& root) {
        root.AddChild("Switch").AddComponent<Switcher>();
        auto& later = root.AddChild("Later");
        // Disabled while the scene is still being built, so its first OnEnable comes from the
        // switch below.
        later.AddComponent<Recorder>("later").SetEnabled(false);
        root.AddChild("Doomed").AddComponent<Recorder>("doomed");
    });
    // Gets the Start calls and first updates out of the way. Switch is the first sibling, so when
    // its action runs in the next frame, the turns of Later and Doomed are still to come.
    engine.Frame(1.0 / 60);
    auto* switcher = canvas.FindChild("Switch")->GetComponent<Switcher>();
    switcher->onUpdate = [&] {
        canvas.FindChild("Later")->GetComponent<Recorder>()->SetEnabled(true);
        GameObject::Destroy(*canvas.FindChild("Doomed"));
    };
    HookLog().clear();
    engine.Frame(1.0 / 60);
    // Enabled in mid-frame: it starts next frame; destroyed before its turn: not called.
    EXPECT_EQ(HookLog(), (Log{"later:OnEnable", "doomed:OnDisable", "doomed:OnDestroy"}));
    HookLog().clear();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(HookLog(), (Log{"later:Start", "later:Update"}));
}

} // namespace
} // namespace zk::platform::testing
