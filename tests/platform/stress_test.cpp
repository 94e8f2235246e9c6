/*
 * Runs twenty rounds of 120 frames in which five Chaos items and their offspring alter the tree
 * while random taps arrive. Updates, clicks and routines all lead to Act, which picks one change
 * by a dice roll. Objects and taps draw from one generator, reseeded with the round number, so an
 * added or removed draw changes what follows in that round. The run passes if no failure was
 * logged and enough changes and clicks took place.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/ui/canvas_group.h"
#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

// Behaviours that change the tree under themselves at random, from hooks, routines and click handlers:
// destroying themselves, their parent or a sibling, adding and moving objects, hiding and showing, and
// changing scenes. Run under the sanitizers, this shakes out dangling objects and routines.
int chaosActions = 0;
int chaosClicks = 0;

struct Chaos : Behaviour {
    std::mt19937* random = nullptr;
    // Gives 0 to n - 1; n must be above 0, as it is the divisor.
    int Roll(int n) { return static_cast<int>((*random)() % static_cast<unsigned>(n)); }

    // On a live tree this runs inside AddComponent, before random is set, so it must not roll. The
    // Button has to be added before Chaos to be found here.
    void Awake() override {
        auto* button = Object().GetComponent<Button>();
        if (button)
            button->onClick.AddListener([this] {
                ++chaosClicks;
                Act();
            });
    }
    void Update() override {
        if (Roll(4) == 0) Act();
    }
    Routine Later() {
        co_await Wait(Seconds(0.05 * Roll(5)));
        Act();
        co_await NextFrame();
        Act();
    }
    void Act() {
        ++chaosActions;
        GameObject& o = Object();
        switch (Roll(9)) {
        case 0:
            GameObject::Destroy(o);
            break;
        case 1:
            // Needs a grandparent, which spares the canvas: for an item directly below it, the
            // parent is the root.
            if (o.Parent() && o.Parent()->Parent()) GameObject::Destroy(*o.Parent());
            break;
        case 2:
            Spawn(o);
            break;
        case 3:
            if (o.Parent()) Spawn(*o.Parent());
            break;
        case 4:
            if (o.ChildCount() > 0) o.Child(0).SetActive(!o.Child(0).ActiveSelf());
            break;
        case 5:
            StartRoutine(Later());
            break;
        case 6:
            if (o.Parent() && o.Parent()->ChildCount() > 1) o.SetAsFirstSibling();
            break;
        case 7:
            // About one action in 180 (9 x 20) reloads the scene, with the builder still stored in
            // the fixture.
            if (Roll(20) == 0) Scenes::Load("Test");
            break;
        case 8:
            // The first child is left out, as it would otherwise become its own parent.
            if (o.Parent() && o.Parent()->ChildCount() > 1 && &o.Parent()->Child(0) != &o)
                o.SetParent(o.Parent()->Child(0));
            break;
        }
    }
    void Spawn(GameObject& parent) {
        // A parent with six children may still get a seventh, which keeps spawning from growing
        // without end.
        if (parent.IsDestroyed() || parent.ChildCount() > 6) return;
        auto& child = parent.AddChild("Spawned");
        child.Rect().Place({0, 0}, {static_cast<float>(Roll(500)), static_cast<float>(Roll(900))}, {60, 60});
        child.AddComponent<Image>();
        child.AddComponent<Button>();
        child.AddComponent<Chaos>().random = random;
    }
};

TEST_F(SceneTest, RandomTreeChangesFromHooksRoutinesAndClicksStaySafe) {
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round) {
        random.seed(static_cast<unsigned>(round));
        Load([&](GameObject& root) {
            root.AddComponent<CanvasGroup>();
            for (int i = 0; i < 5; ++i) {
                auto& o = root.AddChild("Item " + std::to_string(i));
                o.Rect().Place({0, 0}, {100.0f * i, 100.0f * i}, {120, 120});
                o.AddComponent<Image>();
                o.AddComponent<Button>();
                o.AddComponent<Chaos>().random = &random;
            }
        });
        Vec2 at;
        for (int frame = 0; frame < 120; ++frame) {
            // Taps at random places: down in one frame, up in the next, now and then a second finger.
            if (frame % 3 == 0) {
                at = {static_cast<float>(random() % 540), static_cast<float>(random() % 960)};
                engine.PointerDown(0, at);
                // Swapping the axes and halving y keeps the second finger in the window: y below
                // 960 gives x below 480.
                if (random() % 4 == 0) engine.PointerDown(1, {at.y / 2, at.x});
            } else if (frame % 3 == 1) {
                engine.PointerUp(0, at);
                // Sent whether or not the second finger went down, so releases without a press are
                // exercised too.
                engine.PointerUp(1, {at.y / 2, at.x});
            }
            engine.Frame(1.0 / 60);
            if (frame % 10 == 0) engine.Look();
        }
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(DebugLog::Failures().empty()) << DebugLog::Failures().front();
    // The run really shook the tree.
    EXPECT_GT(chaosActions, 1000);
    EXPECT_GT(chaosClicks, 20);
}

} // namespace
} // namespace zk::platform::testing
