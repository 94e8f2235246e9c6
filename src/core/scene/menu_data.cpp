/*
 * Carries values from one scene to the next and runs the routine by which a scene is left. The
 * first instance to wake becomes MenuData::Data and outlives scene changes; clip events, its own
 * or those passed on by LoadAnimationHelper, set LastAnimationState there. LeaveFor polls that
 * state, so it must be reset before each transition: a Finished left from the last one would end
 * the wait at once.
 */
#include "core/scene/menu_data.h"

#include "core/profile/player_data.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"

namespace zk {

void MenuData::Awake() {
    if (Data == nullptr) {
        Data = this;
        platform::GameObject::DontDestroyOnLoad(Object());
        HandleMessage("AnimationEventOn", [this] { AnimationEventOn(); });
        HandleMessage("AnimationEventOff", [this] { AnimationEventOff(); });
    } else if (Data != this) {
        // The start-up scene loaded a second time: the first instance keeps its values.
        platform::GameObject::Destroy(Object());
    }
}

void MenuData::Start() {
    if (Data == this && PlayerData::Data && !PlayerData::Data->SettingsApplied())
        StartType = SceneStartType::FromShortSettings;
}

void MenuData::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the instance that lives on.
    if (Data == this) Data = nullptr;
}

void LoadAnimationHelper::Awake() {
    HandleMessage("AnimationEventStart", [] { AnimationEventStart(); });
    HandleMessage("AnimationEventStop", [] { AnimationEventStop(); });
}

void LoadAnimationHelper::AnimationEventStart() {
    if (MenuData::Data) MenuData::Data->AnimationEventOn();
}

void LoadAnimationHelper::AnimationEventStop() {
    if (MenuData::Data) MenuData::Data->AnimationEventOff();
}

platform::Routine LeaveFor(std::string scene, platform::Seconds atLeast, std::function<void()> first,
                           bool waitForAnimation, std::function<void()> beforeLoad,
                           std::function<void()> refused) {
    // Taken before `first` runs, so its time counts too: with `atLeast` 1.5 s and 0.4 s gone, the
    // later wait is 1.1 s.
    const auto started = platform::Clock::Now();
    if (first) first();
    if (waitForAnimation) {
        co_await platform::Until([] {
            // Without an instance nothing could report Finished, so the wait ends.
            return MenuData::Data == nullptr ||
                   MenuData::Data->LastAnimationState == AnimationStateType::Finished;
        });
    }
    if (beforeLoad) beforeLoad();
    if (scene.empty()) {
        co_await platform::Wait(atLeast - (platform::Clock::Now() - started));
        platform::Device::Quit();
        co_return;
    }
    auto load = platform::Scenes::LoadHeld(scene);
    co_await platform::Until([&load] { return load.Refused() || load.Progress() >= 0.9f; });
    if (load.Refused()) {
        if (refused) refused();
        co_return;
    }
    co_await platform::Wait(atLeast - (platform::Clock::Now() - started));
    load.Activate();
}

} // namespace zk
