/*
 * Steps an animator through the engine in frames of chosen length and checks the state it is in,
 * the events it fired and the values it wrote. A test builds clips and a controller and gives the
 * controller to the fixture, which puts the animator on a child of the canvas; time then moves
 * only through engine.Frame. Events reach a recorder on the same object, so their order can be
 * compared as a list. A controller starts in the state that was added to it first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/ui/canvas_group.h"
#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

// Only the names registered in Awake are recorded. An event with another name finds no handler
// here, which the test of unknown receivers relies on.
struct EventLog : Behaviour {
    std::vector<std::string> fired;
    void Awake() override {
        // The handler keeps a copy of the pointer to a string literal, so the name stays valid
        // after the loop has ended.
        for (const char* name : {"A", "B", "C", "Done", "Paused"})
            HandleMessage(name, [this, name] { fired.push_back(name); });
    }
};

class AnimatorTest : public SceneTest {
protected:
    // The CanvasGroup gives Alpha tracks with an empty path something to write to. Call this
    // before reading log, which is null until then.
    Animator& Make(std::shared_ptr<AnimatorController> controller) {
        auto& canvas = Load();
        auto& o = canvas.AddChild("Screen");
        o.AddComponent<CanvasGroup>();
        log = &o.AddComponent<EventLog>();
        return o.AddComponent<Animator>(std::move(controller));
    }
    // Points at a component that the scene object owns, so it must not be used once that object is
    // destroyed.
    EventLog* log = nullptr;
};

// The events are added out of order on purpose. The first frame stops at 0.05, before the earliest
// event at 0.1.
TEST_F(AnimatorTest, EveryEventOfALongFrameFiresInTimeOrder) {
    auto clip = std::make_shared<AnimationClip>("Show", 1.0);
    clip->AddEvent(0.5, "B").AddEvent(0.1, "A").AddEvent(1.0, "C");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    Make(controller);
    engine.Frame(0.05);
    EXPECT_TRUE(log->fired.empty());
    engine.Frame(5.0); // one long frame passes all three
    EXPECT_EQ(log->fired, (std::vector<std::string>{"A", "B", "C"}));
    engine.Frame(1.0);
    EXPECT_EQ(log->fired.size(), 3u); // a clip that has ended fires nothing more
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryPassAndEventsCanBeAddedWhilePlaying) {
    auto clip = std::make_shared<AnimationClip>("Pulse", 0.5, true);
    clip->AddEvent(0.25, "A");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pulse", clip);
    auto& animator = Make(controller);
    engine.Frame(1.3); // passes 0.25, 0.75, 1.25
    EXPECT_EQ(log->fired, (std::vector<std::string>{"A", "A", "A"}));
    // The event goes into the clip the animator is already playing. Rebind takes it up without
    // restarting the state: from 1.3 the next frame reaches 1.55, past the loop start at 1.5 but
    // short of A at 1.75.
    controller->Clips().front()->AddEvent(0, "B");
    animator.Rebind();
    log->fired.clear();
    engine.Frame(0.25); // 1.3 -> 1.55 passes the loop start (B) then nothing else
    EXPECT_EQ(log->fired, (std::vector<std::string>{"B"}));
}

TEST_F(AnimatorTest, TriggerSetDuringATransitionIsKeptForTheNextStateThatCanTakeIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Game", std::make_shared<AnimationClip>("Game", 0.25));
    controller->AddState("Pause", std::make_shared<AnimationClip>("Pause", 0.25));
    controller->AddState("Help", std::make_shared<AnimationClip>("Help", 0.25));
    // The transition lasts 0.25 s, so frames of 0.1 leave it running at 0.1 and 0.2 and end it in
    // the third. The target already counts as the current state while it runs.
    controller->AddTransition("Game", "Pause").When("Stop").Duration(0.25);
    controller->AddTransition("Pause", "Help").When("Help");
    auto& animator = Make(controller);
    animator.SetTrigger("Stop");
    engine.Frame(0.1);
    EXPECT_EQ(animator.CurrentState(), "Pause");
    EXPECT_TRUE(animator.InTransition());
    animator.SetTrigger("Help"); // while the transition runs
    engine.Frame(0.1);
    EXPECT_EQ(animator.CurrentState(), "Pause");
    engine.Frame(0.1); // the transition ends in this frame
    engine.Frame(0.1); // and now Pause takes the kept trigger
    EXPECT_EQ(animator.CurrentState(), "Help");
    // A trigger that no transition of the current state uses waits too.
    animator.SetTrigger("Stop");
    engine.Frame(0.5);
    EXPECT_EQ(animator.CurrentState(), "Help");
}

TEST_F(AnimatorTest, ExitTimeHandsTheRestOfTheFrameToTheNextState) {
    auto first = std::make_shared<AnimationClip>("First", 0.25);
    first->AddEvent(0.25, "A");
    auto second = std::make_shared<AnimationClip>("Second", 0.5);
    second->AddEvent(0.1, "B");
    second->AddEvent(0.4, "Done");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("First", first);
    controller->AddState("Second", second);
    // Exit time is a share of the clip, so 1 means its end, at 0.25 s. The event on that last
    // instant still fires before the state is left, and Done at 0.4 is not reached by the 0.2 s
    // left over.
    controller->AddTransition("First", "Second").AfterExitTime(1);
    auto& animator = Make(controller);
    engine.Frame(0.45); // 0.25 in First, 0.2 in Second
    EXPECT_EQ(animator.CurrentState(), "Second");
    EXPECT_NEAR(animator.StateTimeSeconds(), 0.2, 1e-9);
    EXPECT_EQ(log->fired, (std::vector<std::string>{"A", "B"}));
}

TEST_F(AnimatorTest, ClipsTweenTheTreeAndFlagsDriveTransitions) {
    auto fade = std::make_shared<AnimationClip>("Fade", 1.0);
    // An empty path means the animator's own object. Half a second into the one-second clip, alpha
    // is 0.5 and x is halfway from -100 to 0, at -50.
    fade->AddTrack("", AnimatedProperty::Alpha, {{0, 0}, {1, 1}});
    fade->AddTrack("", AnimatedProperty::PositionX, {{0, -100}, {1, 0}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", std::make_shared<AnimationClip>("Idle", 0));
    controller->AddState("Fade", fade);
    controller->AddTransition("Idle", "Fade").WhenTrue("On");
    auto& animator = Make(controller);
    auto& screen = animator.Object();
    engine.Frame(0.1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetBool("On", true);
    engine.Frame(0.5);
    EXPECT_NEAR(screen.GetComponent<CanvasGroup>()->Alpha(), 0.5, 1e-6);
    EXPECT_NEAR(screen.Rect().AnchoredPosition().x, -50, 1e-4);
    engine.Frame(2);
    EXPECT_FLOAT_EQ(screen.GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(animator.IsAnimating());
    // Once the clip has ended, code may change what it tweened.
    screen.GetComponent<CanvasGroup>()->SetAlpha(0.3f);
    engine.Frame(0.1);
    EXPECT_FLOAT_EQ(screen.GetComponent<CanvasGroup>()->Alpha(), 0.3f);
}

// Hiding and showing the object resets the flags as well as the state. Were "On" still set, the
// transition to Closed would be open again. A fires once in each run, hence twice in the log.
TEST_F(AnimatorTest, ShownAgainItStartsOverInItsDefaultState) {
    auto open = std::make_shared<AnimationClip>("Open", 0.25);
    open->AddEvent(0.2, "A");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Open", open);
    controller->AddState("Closed", std::make_shared<AnimationClip>("Closed", 0));
    controller->AddTransition("Open", "Closed").WhenTrue("On");
    auto& animator = Make(controller);
    engine.Frame(0.5);
    animator.SetBool("On", true);
    engine.Frame(0.1);
    EXPECT_EQ(animator.CurrentState(), "Closed");
    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Open");
    EXPECT_FALSE(animator.GetBool("On"));
    engine.Frame(0.5);
    EXPECT_EQ(log->fired, (std::vector<std::string>{"A", "A"}));
}

TEST_F(AnimatorTest, UnknownStatesParametersReceiversAndAnimatedObjectsAreFailures) {
    auto clip = std::make_shared<AnimationClip>("Show", 0.1);
    clip->AddEvent(0.05, "NobodyListens");
    // Every frame of the clip moves the missing object; it is said once.
    clip->AddTrack("Nowhere/Panel", AnimatedProperty::Alpha, {{0, 0}, {0.1, 1}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    auto& animator = Make(controller);
    animator.Play("Missing");
    animator.SetTrigger("Missing");
    animator.SetBool("Missing", true);
    EXPECT_FALSE(animator.GetBool("Missing"));
    for (int i = 0; i < 5; ++i)
        engine.Frame(0.02);
    // The six are the four calls that name "Missing" (Play, SetTrigger, SetBool, GetBool), the
    // event without a receiver and the missing object. Five frames of 0.02 s play the whole 0.1 s
    // clip, so the event at 0.05 is passed once.
    EXPECT_EQ(DebugLog::Failures().size(), 6u);
    const auto& failures = DebugLog::Failures();
    EXPECT_EQ(std::count(failures.begin(), failures.end(),
                         "clip \"Show\" of Canvas/Screen animates a missing object \"Nowhere/Panel\""),
              1);
    EXPECT_EQ(animator.CurrentState(), "Show");
}

// Both events lie inside the first one-second frame, so the object is destroyed while the animator
// still has B to deliver. Afterwards the object is looked up by path, since log no longer points
// at anything usable.
TEST_F(AnimatorTest, HandlerDestroyingTheAnimatedObjectStopsTheRestOfTheEvents) {
    auto clip = std::make_shared<AnimationClip>("Show", 1.0);
    clip->AddEvent(0.1, "A").AddEvent(0.2, "B");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Show", clip);
    auto& animator = Make(controller);
    log->HandleMessage("A", [this] {
        log->fired.push_back("A");
        GameObject::Destroy(log->Object());
    });
    (void)animator;
    engine.Frame(1);
    engine.Frame(1);
    EXPECT_EQ(GameObject::Find("Canvas/Screen"), nullptr);
    EXPECT_TRUE(DebugLog::Failures().empty());
}

} // namespace
} // namespace zk::platform::testing
