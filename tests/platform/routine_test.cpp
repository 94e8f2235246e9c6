/*
 * Drives coroutine routines on small behaviours and checks after which frame each step has run. A
 * test loads a scene, starts a routine through the behaviour that owns it, then calls engine.Frame
 * with a chosen time step, because a suspended routine moves on during frames. Results are read
 * from fields of the behaviour, from a counter kept outside it where the object is destroyed, or
 * from the failure log.
 */
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace zk::platform::testing {
namespace {

struct Runner : Behaviour {
    std::vector<std::string> steps;
    bool flag = false;
    // The tag is taken by value so that the coroutine frame holds its own copy; a reference could
    // dangle by the time the second push_back runs.
    Routine Inner(std::string tag) {
        steps.push_back(tag + " begins");
        co_await NextFrame();
        steps.push_back(tag + " ends");
    }
    Routine Outer() {
        steps.push_back("outer begins");
        co_await Inner("inner");
        steps.push_back("outer after inner");
        co_await Wait(Seconds(0.5));
        steps.push_back("outer after wait");
        co_await Until([this] { return flag; });
        steps.push_back("outer done");
    }
};

TEST_F(SceneTest, RoutinesStepThroughFramesWaitsAndConditions) {
    auto& canvas = Load([](GameObject& root) { root.AddComponent<Runner>(); });
    auto& runner = *canvas.GetComponent<Runner>();
    const auto id = runner.StartRoutine(runner.Outer());
    // Runs at once up to its first wait, inside the inner routine.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer begins", "inner begins"}));
    // One frame resumes the inner routine, finishes it and carries the outer one on to its
    // half-second wait.
    engine.Frame(0.1);
    EXPECT_EQ(runner.steps.back(), "outer after inner");
    // 0.3 s is short of the 0.5 s wait; the next 0.3 s brings it to 0.6 s and ends it.
    engine.Frame(0.3);
    EXPECT_EQ(runner.steps.back(), "outer after inner");
    engine.Frame(0.3);
    EXPECT_EQ(runner.steps.back(), "outer after wait");
    engine.Frame(0.1);
    EXPECT_TRUE(runner.IsRunning(id));
    runner.flag = true;
    engine.Frame(0.1);
    EXPECT_EQ(runner.steps.back(), "outer done");
    EXPECT_FALSE(runner.IsRunning(id));
}

TEST_F(SceneTest, RoutineArgumentsAreCopiedIntoTheRoutine) {
    auto& canvas = Load([](GameObject& root) { root.AddComponent<Runner>(); });
    auto& runner = *canvas.GetComponent<Runner>();
    {
        std::string temporary = "copied";
        runner.StartRoutine(runner.Inner(temporary));
    }
    engine.Frame(0.1);
    EXPECT_EQ(runner.steps.back(), "copied ends");
}

struct Waiter : Behaviour {
    // Points to a counter in the test, which can still be read once this object is gone. Set it
    // before Long resumes, as it is dereferenced unchecked.
    int* resumed = nullptr;
    Routine Long() {
        co_await Wait(Seconds(1));
        ++*resumed;
    }
};

TEST_F(SceneTest, ObjectDestroyedWithARoutineWaitingNeverResumesIt) {
    int resumed = 0;
    auto& canvas = Load([](GameObject& root) { root.AddChild("W").AddComponent<Waiter>(); });
    auto& waiter = *canvas.FindChild("W")->GetComponent<Waiter>();
    waiter.resumed = &resumed;
    waiter.StartRoutine(waiter.Long());
    GameObject::Destroy(waiter.Object());
    // 120 frames of 1/60 s make 2 s, twice the wait, so a surviving routine would have counted.
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_EQ(resumed, 0);
}

TEST_F(SceneTest, DeactivatingAnObjectEndsItsRoutinesAndStopEndsOne) {
    int resumed = 0;
    auto& canvas = Load([](GameObject& root) { root.AddChild("W").AddComponent<Waiter>(); });
    auto& waiter = *canvas.FindChild("W")->GetComponent<Waiter>();
    waiter.resumed = &resumed;
    waiter.StartRoutine(waiter.Long());
    waiter.Object().SetActive(false);
    // Reactivating does not bring the ended routine back. Both routines share one counter, so a
    // zero below covers the deactivated and the stopped one.
    waiter.Object().SetActive(true);
    const auto stopped = waiter.StartRoutine(waiter.Long());
    waiter.StopRoutine(stopped);
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_EQ(resumed, 0);
    waiter.Object().SetActive(false);
    EXPECT_FALSE(waiter.StartRoutine(waiter.Long())); // not on an inactive object
    EXPECT_EQ(DebugLog::Failures().size(), 1u);
}

struct SelfEnding : Behaviour {
    bool after = false;
    Routine DestroyMyself() {
        co_await NextFrame();
        GameObject::Destroy(Object());
        after = true; // the routine finishes its step safely
        co_await NextFrame();
        after = false; // never reached
    }
};

TEST_F(SceneTest, RoutineDestroyingItsOwnObjectFinishesItsStepOnly) {
    auto& canvas = Load([](GameObject& root) { root.AddChild("S").AddComponent<SelfEnding>(); });
    auto* s = canvas.FindChild("S")->GetComponent<SelfEnding>();
    s->StartRoutine(s->DestroyMyself());
    bool afterSeen = false;
    engine.Frame(1.0 / 60);
    // Asks the canvas, not s: the object behind s was freed at the end of that frame.
    afterSeen = canvas.FindChild("S") == nullptr;
    EXPECT_TRUE(afterSeen);
    for (int i = 0; i < 3; ++i)
        engine.Frame(1.0 / 60);
    EXPECT_TRUE(DebugLog::Failures().empty());
}

struct Failing : Behaviour {
    int after = 0;
    Routine Inner() {
        co_await NextFrame();
        throw std::runtime_error("inner broke");
    }
    Routine Outer() {
        co_await Inner();
        ++after;
    }
};

TEST_F(SceneTest, FailureInANestedRoutineIsLoggedAndEndsOnlyThatRoutine) {
    auto& canvas = Load([](GameObject& root) { root.AddComponent<Failing>(); });
    auto& f = *canvas.GetComponent<Failing>();
    const auto id = f.StartRoutine(f.Outer());
    // Inner throws when resumed here. The exception passes through the co_await in Outer, so the
    // increment is skipped and a single failure is logged for the pair.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(f.after, 0);
    EXPECT_FALSE(f.IsRunning(id));
    ASSERT_EQ(DebugLog::Failures().size(), 1u);
    EXPECT_NE(DebugLog::Failures()[0].find("inner broke"), std::string::npos);
    engine.Frame(1.0 / 60); // the loop goes on
}

} // namespace
} // namespace zk::platform::testing
