#pragma once
// The menu's screen modes, one row each with what the back key does there: the operation that leaves
// the screen, or nothing while the menu is on its main screen or leaving. The back key is made from this
// table, and the menu enters its modes through `MenuScreens::Of`, which the compiler evaluates: a mode
// without its row, or a row without its back key, does not compile. The screens that each mode shows and
// the animator's states are the table of menu_states.h.
#include <array>

#include "core/scene/screen_table.h"
#include "shell/menu/main_menu.h"

namespace zk {

enum class MenuBack {
    Unset,  // no row may keep it
    Ignore, // the main screen, and leaving the menu: nothing
    Leave,  // the row's operation
};

struct MenuScreen {
    MainMenuModeType mode;
    MenuBack back;
    void (MainMenu::*operation)(); // the way back of a `Leave` row
};

namespace MenuScreens {

using M = MainMenuModeType;
using B = MenuBack;

// clang-format off
inline constexpr auto Rows = std::to_array<MenuScreen>({
    {M::None,                        B::Ignore, nullptr},
    {M::Main,                        B::Ignore, nullptr},
    {M::Play,                        B::Leave,  &MainMenu::CancelPlay},
    {M::PlayShortcutContinue,        B::Leave,  &MainMenu::CancelPlayShortcutContinue},
    {M::PlayCategory,                B::Leave,  &MainMenu::CancelPlayCategory},
    {M::PlayNew,                     B::Leave,  &MainMenu::CancelPlayNew},
    {M::PlayNewPreview,              B::Leave,  &MainMenu::CancelPlayNewPreview},
    {M::PlayContinue,                B::Leave,  &MainMenu::CancelPlayContinue},
    {M::PlayContinuePreview,         B::Leave,  &MainMenu::CancelPlayContinuePreview},
    {M::PlayNet,                     B::Leave,  &MainMenu::CancelPlayNet},
    {M::PlayLoadScene,               B::Ignore, nullptr},
    {M::Settings,                    B::Leave,  &MainMenu::CancelSettings},
    {M::SettingsShort,               B::Leave,  &MainMenu::CancelShortSettings},
    {M::Results,                     B::Leave,  &MainMenu::CancelResults},
    {M::ResultsImagesShortcut,       B::Leave,  &MainMenu::CancelImageShortcutPreview},
    {M::ResultsAchievementsShortcut, B::Leave,  &MainMenu::CancelAchievShortcutPreview},
    {M::ResultsImages,               B::Leave,  &MainMenu::CancelResultsImages},
    {M::ResultsImagesPreview,        B::Leave,  &MainMenu::CancelImagePreview},
    {M::ResultsAchievements,         B::Leave,  &MainMenu::CancelResultsAchievements},
    {M::ResultsAchievementsPreview,  B::Leave,  &MainMenu::CancelAchievPreview},
    {M::ResultsStats,                B::Leave,  &MainMenu::CancelResultsStats},
    {M::About,                       B::Leave,  &MainMenu::CancelAbout},
    {M::RateUs,                      B::Leave,  &MainMenu::UI_Later},
    {M::RateUsThanks,                B::Leave,  &MainMenu::UI_Thanks},
    {M::Exit,                        B::Leave,  &MainMenu::ExitBack},
    {M::ShuttingDown,                B::Ignore, nullptr},
});
// clang-format on

// Whether exactly the `Leave` rows name an operation. Checked by a test, not by the compiler: g++ does
// not take the comparison of a member function's pointer as a constant in the sanitizer build.
inline bool LeavingRowsAndOnlyTheyHaveAnOperation() {
    for (const auto& row : Rows)
        if ((row.back == B::Leave) != (row.operation != nullptr)) return false;
    return true;
}
static_assert(screens::EachModeOnceWithItsWayBack(Rows),
              "every screen mode has one row, and its row a back key");

consteval const MenuScreen& Of(MainMenuModeType mode) { return screens::RowOf<Rows>(mode); }
constexpr const MenuScreen* Find(MainMenuModeType mode) { return screens::Find(Rows, mode); }

} // namespace MenuScreens
} // namespace zk
