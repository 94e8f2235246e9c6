/*
 * Tests scene loading: held and direct loads, refused ones, objects kept across a change, and
 * routines cut off by one. A load advances inside engine.Frame: a held one is built, stops at
 * progress 0.9 and swaps scenes in a frame after Activate, while a direct one swaps without that
 * call. Tests use the handle's progress, the active scene's name and the shared hook log to see
 * how far a load has come.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

struct Leaver : Behaviour {
    SceneLoad load;
    bool activated = false;
    int afterActivate = 0;
    Routine LeaveFor(std::string scene) {
        load = Scenes::LoadHeld(scene);
        // A refused load stays at progress 0, so a routine holding one waits here until its object
        // goes.
        co_await Until([this] { return load.Progress() >= 0.9f; });
        co_await Wait(Seconds(0.5));
        load.Activate();
        activated = true;
        co_await NextFrame();
        ++afterActivate; // the scene is gone by now: never resumed
    }
};

class ScenesTest : public SceneTest {
protected:
    void SetUp() override {
        // The base set-up has to be called by hand, since this override replaces it; it clears the
        // logs and registers "Test".
        SceneTest::SetUp();
        Scenes::Register("Menu", [](Scene& scene) {
            auto& root = scene.AddRoot("Menu");
            root.AddComponent<Camera>(4.8f);
            root.AddComponent<Recorder>("menu");
        });
    }
};

TEST_F(ScenesTest, HeldLoadWaitsAtNinetyPercentUntilActivated) {
    auto& canvas = Load([](GameObject& root) { root.AddComponent<Recorder>("old"); });
    auto load = Scenes::LoadHeld("Menu");
    EXPECT_EQ(load.Progress(), 0);
    // One frame would be enough to build the scene; the further ones show that it goes on holding.
    for (int i = 0; i < 5; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Test");
    EXPECT_EQ(GameObject::Find("Menu"), nullptr); // built, not shown
    EXPECT_EQ(&canvas, GameObject::Find("Canvas"));

    HookLog().clear();
    load.Activate();
    // The old scene still gets its update in this frame, then is torn down before the new one
    // wakes.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(load.Progress(), 1);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_EQ(HookLog(), (std::vector<std::string>{"old:Update", "old:OnDisable", "old:OnDestroy",
                                                   "menu:Awake", "menu:OnEnable"}));
}

TEST_F(ScenesTest, KeptObjectsSurviveASceneChange) {
    auto& canvas = Load([](GameObject& root) { root.AddComponent<Recorder>("old"); });
    (void)canvas;
    auto& keeper = Scenes::Active()->AddRoot("Keeper");
    keeper.AddComponent<Recorder>("kept");
    // Has to come before the frame that swaps the scenes, which destroys the other roots of the
    // old one.
    GameObject::DontDestroyOnLoad(keeper);
    Scenes::Load("Menu");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(GameObject::Find("Keeper"), &keeper);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "kept:OnDestroy"), 0);
    // Found among the shown scene's behaviours and the kept ones alike.
    EXPECT_EQ(Scenes::FindAll<Recorder>().size(), 2u);
}

TEST_F(ScenesTest, RootKeptByTheSceneBuilderWakesWithTheScene) {
    Scenes::Register("Keeping", [](Scene& scene) {
        scene.AddRoot("Camera").AddComponent<Camera>();
        auto& keeper = scene.AddRoot("Keeper");
        keeper.AddComponent<Recorder>("kept");
        // Marked as kept while its scene is still unshown, which must not wake it early.
        GameObject::DontDestroyOnLoad(keeper);
    });
    Load();
    auto load = Scenes::LoadHeld("Keeping");
    engine.Frame(1.0 / 60);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "kept:Awake"), 0); // not before it is shown
    load.Activate();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "kept:Awake"), 1);
    Scenes::Load("Menu");
    engine.Frame(1.0 / 60);
    ASSERT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(std::count(HookLog().begin(), HookLog().end(), "kept:OnDestroy"), 0);
}

TEST_F(ScenesTest, SecondLoadWhilePendingIsRefusedAndLeavesOneScene) {
    Load();
    auto first = Scenes::LoadHeld("Menu");
    // The pending load wins and the newcomer is turned away; its handle stays at 0 even after the
    // first has finished.
    auto second = Scenes::Load("Test");
    EXPECT_FALSE(first.Refused());
    EXPECT_TRUE(second.Refused());
    engine.Frame(1.0 / 60);
    first.Activate();
    engine.Frame(1.0 / 60);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(second.Progress(), 0);
    EXPECT_EQ(Scenes::Active()->RootCount(), 1u);
    EXPECT_TRUE(DebugLog::Failures().empty()); // a refusal is a log line, not a failure
    // Once done, loading works again.
    EXPECT_FALSE(Scenes::Load("Test").Refused());
}

TEST_F(ScenesTest, UnknownSceneIsAFailure) {
    Load();
    // Unlike a refusal because another load is pending, an unknown name also counts as a failure.
    EXPECT_TRUE(Scenes::LoadHeld("Nowhere").Refused());
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
}

TEST_F(ScenesTest, SceneUnloadedInMidRoutineEndsItsRoutinesSafely) {
    auto& canvas = Load([](GameObject& root) {
        root.AddComponent<Leaver>();
        root.AddChild("Other").AddComponent<Leaver>();
    });
    auto* leaver = canvas.GetComponent<Leaver>();
    auto* other = canvas.FindChild("Other")->GetComponent<Leaver>();
    // LeaveFor runs at once up to its first wait, so this routine takes the one pending load, and
    // the other's handle is already set when it is checked below.
    leaver->StartRoutine(leaver->LeaveFor("Menu"));
    // A second routine, on another object, waiting on a load that was refused.
    other->StartRoutine(other->LeaveFor("Menu"));
    EXPECT_TRUE(other->load.Refused());
    double elapsed = 0;
    // The five-second limit keeps a load that never finishes from hanging the test. Once the loop
    // ends, leaver and other point to destroyed objects.
    while (Scenes::ActiveName() != "Menu" && elapsed < 5) {
        engine.Frame(1.0 / 60);
        elapsed += 1.0 / 60;
    }
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_GE(elapsed, 0.5);
    for (int i = 0; i < 10; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_TRUE(DebugLog::Failures().empty());
}

} // namespace
} // namespace zk::platform::testing

namespace zk::platform::testing {
namespace {

struct EagerStarter : Behaviour {
    int steps = 0;
    Routine Count() {
        // Never returns by itself, so a routine wrongly started here would still be alive when its
        // scene is dropped.
        while (true) {
            ++steps;
            co_await NextFrame();
        }
    }
};

TEST_F(ScenesTest, RoutineCannotStartOnASceneStillBeingBuiltOrDroppedUnshown) {
    Scenes::Register("Eager", [](Scene& scene) {
        auto& s = scene.AddRoot("Root").AddComponent<EagerStarter>();
        EXPECT_FALSE(s.StartRoutine(s.Count()));
    });
    {
        // Ends with the inner block while the load is still held. The handle is declared later and
        // so is destroyed before the engine.
        Engine second; // a run that ends with a built scene never shown
        auto load = Scenes::LoadHeld("Eager");
        second.Frame(1.0 / 60);
        EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    }
    // The one failure comes from the StartRoutine call in the builder; dropping the unshown scene
    // adds none.
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
    DebugLog::ClearFailures();
}

} // namespace
} // namespace zk::platform::testing
