/*
 * Turns clip events into animator flags and reads those flags back to tell which screen is up. A
 * trigger only asks for a transition; the flags change when the new clip's event arrives as a
 * message and SetState rewrites them. The flags live in the animator, with no copy kept here.
 */
#include "play/single/single_player_menu_helper.h"

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/system/device.h"

namespace zk {

void SinglePlayerMenuHelper::Awake() {
    animator = Object().GetComponent<platform::Animator>();
    // One event a state flag, as the table names it; rows that share a flag share its event.
    for (const auto& flag : animatorStates) {
        for (const auto& row : SinglePlayerScreens::Rows) {
            // Paused and Card share PauseState; the break stops at the first, so Event_PauseState
            // is registered once, with index 1.
            if (row.flag != flag) continue;
            const int index = SinglePlayerScreens::FlagIndex(flag);
            HandleMessage(std::string(row.stateEvent), [this, index] { SetState(index); });
            break;
        }
    }
    HandleMessage("Event_UnknownState", [this] { Event_UnknownState(); });
}

void SinglePlayerMenuHelper::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void SinglePlayerMenuHelper::SetState(int index) {
    if (!animator) return;
    // With -1 no index matches, so every flag is cleared.
    for (int i = 0; i < static_cast<int>(animatorStates.size()); ++i)
        animator->SetBool(animatorStates[static_cast<std::size_t>(i)], i == index);
}

int SinglePlayerMenuHelper::State() const {
    if (!animator) return -1;
    for (int i = 0; i < static_cast<int>(animatorStates.size()); ++i)
        if (animator->GetBool(animatorStates[static_cast<std::size_t>(i)])) return i;
    return -1;
}

bool SinglePlayerMenuHelper::Shows(const SinglePlayerScreen& screen) const {
    // The empty flag is tested first because its FlagIndex is -1, which State() equals only while
    // no flag is set.
    return screen.flag.empty() || State() == SinglePlayerScreens::FlagIndex(screen.flag);
}

void SinglePlayerMenu::Awake() {
    platform::Input::SetMultiTouchEnabled(false);
    platform::Device::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    animator = Object().GetComponent<platform::Animator>();
    menuHelper = Object().GetComponent<SinglePlayerMenuHelper>();
    currentMenuMode = SinglePlayerMenuModeType::Playing;
}

void SinglePlayerMenu::Update() {
    // The driver acts on the back key; this component only looks.
    (void)platform::Input::BackKeyDown();
}

} // namespace zk
