#include <gtest/gtest.h>

#include <memory>

#include "core/scene/menu_data.h"
#include "platform/scene_fixture.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"

namespace zk {
namespace {

using platform::GameObject;
using platform::Seconds;

class Leaver final : public platform::Behaviour {};

class HandoverTest : public platform::testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        clock = std::make_shared<platform::ManualClock>(0);
        platform::Clock::Use(clock);
        platform::Scenes::Register("Target", [](platform::Scene& scene) { scene.AddRoot("Target Root"); });
    }
    void TearDown() override {
        MenuData::Data = nullptr;
        platform::Clock::Use(nullptr);
        SceneTest::TearDown();
    }
    void Frame() {
        clock->Advance(Seconds(1.0 / 60));
        engine.Frame(1.0 / 60);
    }
    // Leaves for "Target" with the transition reporting its end after `animation`; the seconds from the
    // start of leaving to the new scene.
    double Leave(double animation) {
        GameObject& root = Load([](GameObject& canvas) {
            canvas.AddChild("Menu Data").AddComponent<MenuData>();
            canvas.AddComponent<Leaver>();
        });
        MenuData::Data->ResetAnimation();
        int saves = 0;
        const auto start = platform::Clock::Now();
        root.GetComponent<Leaver>()->StartRoutine(LeaveFor("Target", Seconds(1.5), [&saves] { ++saves; }));
        EXPECT_EQ(saves, 1); // at the start, before the transition ends
        while (platform::Scenes::ActiveName() != "Target" && (platform::Clock::Now() - start).count() < 10) {
            if (MenuData::Data && (platform::Clock::Now() - start).count() >= animation)
                MenuData::Data->AnimationEventOff();
            Frame();
        }
        return (platform::Clock::Now() - start).count();
    }
    std::shared_ptr<platform::ManualClock> clock;
};

TEST_F(HandoverTest, AQuickTransitionStillWaitsOutTheMinimumTime) {
    const double took = Leave(0.2);
    EXPECT_GE(took, 1.5 - 1e-9);
    EXPECT_LT(took, 1.6);
}

TEST_F(HandoverTest, ASlowTransitionCountsTowardTheMinimumTime) {
    const double took = Leave(2.0);
    EXPECT_GE(took, 2.0 - 1e-9);
    EXPECT_LT(took, 2.1);
}

TEST_F(HandoverTest, NoActivationBeforeTheTransitionHasFinished) {
    const double took = Leave(5.0);
    EXPECT_GE(took, 5.0 - 1e-9);
}

// The menu's two other ways out: a load that cannot be made hands the screen back, and no scene at all
// quits once the minimum time has passed.
TEST_F(HandoverTest, ARefusedLoadCallsItsWayBackAndNoSceneQuits) {
    GameObject& root = Load([](GameObject& canvas) {
        canvas.AddChild("Menu Data").AddComponent<MenuData>();
        canvas.AddComponent<Leaver>();
    });
    auto& leaver = *root.GetComponent<Leaver>();
    MenuData::Data->AnimationEventOff();
    int refused = 0, saves = 0;
    const auto pending = platform::Scenes::LoadHeld("Target"); // a load already under way refuses another
    leaver.StartRoutine(LeaveFor("Target", Seconds(1.5), {}, true, {}, [&refused] { ++refused; }));
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(refused, 1);

    platform::Device::ClearRecords();
    const auto start = platform::Clock::Now();
    leaver.StartRoutine(LeaveFor({}, Seconds(0.5), {}, true, [&saves] { ++saves; }));
    while (!platform::Device::QuitRequested() && (platform::Clock::Now() - start).count() < 5)
        Frame();
    EXPECT_EQ(saves, 1);
    EXPECT_GE((platform::Clock::Now() - start).count(), 0.5 - 1e-9);
    EXPECT_LT((platform::Clock::Now() - start).count(), 0.6);
}

} // namespace
} // namespace zk
