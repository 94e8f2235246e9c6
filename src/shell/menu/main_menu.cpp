/*
 * Drives the menu as a state machine: an operation sets the mode, plays an animator state and
 * raises the tap blocker, which Update lowers once the animator rests. The mode decides what the
 * back key does, while the name of the shown screen decides which screens stay active when the
 * clip reports its end. Start fills the controls and lists before it picks the first screen.
 * Loading a scene and quitting both run as one routine, and while it runs further plays, page
 * flips and exits are refused.
 */
#include "shell/menu/main_menu.h"

#include "core/events/game_event_manager.h"
#include "core/helpers/scene_links.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "core/text/locale_info.h"
#include "platform/input/input.h"
#include "platform/localization/localization.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/clock.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"
#include "play/single/puzzle_control.h"
#include "shell/menu/menu_screens.h"
#include "shell/menu/menu_states.h"

namespace zk {

using platform::GameObject;
using Mode = MainMenuModeType;
using MenuScreens::Of;

// Gives null for a state without a row in the table. The result is used as a C string, so the
// table's screen names must end in a null character.
const char* MainMenu::ScreenOfState(std::string_view state) {
    const auto* found = menu::FindState(state);
    return found ? found->screen.data() : nullptr;
}

void MainMenu::Awake() {
    animator = Object().GetComponent<platform::Animator>();
    // The handler reads shownScreen when the message arrives, not now, so it keeps the screen of
    // the latest state played.
    HandleMessage("ScreenShown", [this] { HideScreensBut(shownScreen); });
}

void MainMenu::OnEnable() {
    GameEventManager::OnLocaleSelected.Subscribe(this, &MainMenu::OnEvent_LocaleSelected);
}

void MainMenu::OnDisable() {
    GameEventManager::OnLocaleSelected.Unsubscribe(this, &MainMenu::OnEvent_LocaleSelected);
}

void MainMenu::Start() {
    // 1. The device: one finger at a time, and the screen may sleep again.
    platform::Input::SetMultiTouchEnabled(false);
    platform::Device::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
    // 2.
    sprites = std::make_unique<SpriteManager>();
    // 3. Version texts.
    for (auto* text : versions) {
        if (!text) continue;
        if (auto* localized = text->Object().GetComponent<platform::LocalizedText>())
            localized->SetArguments({platform::Device::Info().version});
    }
    // 4. Settings controls from the profile. The name field's colours come first: the fill colours the
    // field's frame with them, which would otherwise stay clear until the name was edited.
    redColor = {0.8862745f, 0.09803922f, 0.09803922f, 1};
    blueColor = {0.023529412f, 0.44313726f, 0.72156864f, 1};
    CheckSettingsControls();
    // 5. Lists.
    InitializeLists();
    // 6. Preview images.
    colorTransparent = {1, 1, 1, 1};
    colorBlank = {0, 0, 0, 0};
    HandedIn(previewNewGameImage, *this, "new picture's preview");
    HandedIn(previewContinueGameImage, *this, "preview of the picture in progress");
    HandedIn(previewImage, *this, "solved picture's preview");
    previewTexture = MaskTextureObject::Create();
    // 7. The rating prompt's button.
    PlayerData& player = *PlayerData::Data;
    // With the counter at 3, an unrated player sees the button from a rate session of 3 on; at 2
    // it stays hidden.
    if (rateUsButton) rateUsButton->SetActive(!player.Rated() && player.RateSession() >= RATE_US_COUNTER);
    // 8. Sound.
    if (player.Sound()) {
        GameEventManager::Event_OnSoundOn();
    } else {
        GameEventManager::Event_OnSoundOff();
    }
    // 9. The first screen.
    const SceneStartType start = MenuData::Data ? MenuData::Data->StartType : SceneStartType::FromMenu;
    if (start == SceneStartType::FromPlayMenu) {
        GameEventManager::Event_OnLocaleSelected(static_cast<int>(player.Country()));
        Play();
    } else if (start == SceneStartType::FromMenu) {
        menuMode = Of(Mode::Main).mode;
        GameEventManager::Event_OnLocaleSelected(static_cast<int>(player.Country()));
    } else {
        GameEventManager::Event_OnLocaleSelected(static_cast<int>(LocaleInfo::Get()));
        Enter(Of(Mode::SettingsShort), "SettingsShort");
    }
}

void MainMenu::Update() {
    if (transitionBlocker && transitionBlocker->ActiveSelf() && animator && !animator->IsAnimating())
        transitionBlocker->SetActive(false);
    if (!platform::Input::BackKeyDown()) return;
    // An open list of options closes first, as a tap beside it would; the screen stays.
    for (auto* dropdown : {settingsTimer, settingsDateFormat, settingsSignFormat}) {
        if (dropdown && dropdown->IsExpanded()) {
            dropdown->Hide();
            return;
        }
    }
    BackKey();
}

void MainMenu::OnEvent_LocaleSelected(int localeId) {
    const auto locale = static_cast<Locale>(localeId);
    // Several places announce the locale, some of them repeatedly; the language is set only when
    // it differs from the current one.
    if (locale == currentLocale) return;
    currentLocale = locale;
    LocaleInfo::Set(locale, [](std::string_view name) { platform::Localization::SetLanguage(name); });
}

// ----- the machine

void MainMenu::PlayState(const std::string& state) {
    // This comes before the clip starts because the clip's end message hides the screens that
    // don't match shownScreen. A state without a row leaves the previous name in place.
    if (const char* screen = ScreenOfState(state)) shownScreen = screen;
    // The screens move for a quarter of a second; taps wait for them, so that a quick finger never
    // lands on a screen that is leaving.
    if (transitionBlocker) transitionBlocker->SetActive(true);
    if (animator) animator->Play(state);
}

void MainMenu::Enter(const MenuScreen& screen, const std::string& state) {
    // Mode and state must belong together: the back key looks up its way out by the mode, whatever
    // the animator is showing.
    menuMode = screen.mode;
    PlayState(state);
}

void MainMenu::HideScreensBut(const std::string& screen) {
    if (!HandedIn(screens, *this, "screens")) return;
    // These two lie over the main screen, so it must stay active beneath them. For "Exit" both
    // "Exit" and "Main" are kept and the rest are hidden; for "Main" just that one is kept.
    const bool popup = screen == "RateUs" || screen == "Exit";
    for (std::size_t i = 0; i < screens->ChildCount(); ++i) {
        GameObject& s = screens->Child(i);
        const bool keep = s.Name() == screen || (popup && s.Name() == "Main");
        if (s.ActiveSelf() != keep) s.SetActive(keep);
    }
}

std::string MainMenu::Paged(const ui::PaginatorControl* pager, const std::string& first,
                            const std::string& second) {
    // A missing pager counts as standing on its main page and gives the first name.
    return pager == nullptr || pager->MainPage() ? first : second;
}

void MainMenu::Flip(ui::PaginatorControl* pager, bool next) {
    // A flip asked for while a screen still moves is dropped: it would otherwise wait for that move
    // and then flip a screen that may have gone.
    if (!pager || (animator && animator->IsAnimating()) || Leaving()) return;
    if (next && !pager->IsNext()) return;
    if (!next && !pager->IsPrevious()) return;
    if (next) {
        pager->NextPage();
    } else {
        pager->PreviousPage();
    }
    // A flip stays on the same screen, so it bypasses PlayState and leaves mode and shownScreen
    // alone. That is why the blocker is raised here; Update lowers it as usual.
    if (transitionBlocker) transitionBlocker->SetActive(true);
}

// The id is not cleared when the routine ends, so a set id alone proves nothing; the routine must
// also still be running.
bool MainMenu::Leaving() const { return static_cast<bool>(leaving) && IsRunning(leaving); }

void MainMenu::Play() {
    if (Leaving()) return;
    PlayerData& player = *PlayerData::Data;
    if (player.IsTutorialComplete()) {
        // The category figures and the count of pictures in progress are refreshed on each entry,
        // since the profile may have changed since the last one.
        if (newGameImageCategoriesStatsControl) newGameImageCategoriesStatsControl->Inititalize();
        if (ContinueFrame3) ContinueFrame3->Initialize(static_cast<int>(player.ContinueImages().size()));
        ShowPlayNew();
        Enter(Of(Mode::Play), "PlayGame");
        return;
    }
    // Without a finished tutorial the menu is left at once. LoadSceneAsync then remembers the mode
    // None, so a failed load ends on the main screen.
    menuMode = Of(Mode::None).mode;
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    PlayState("PlayToTutorial");
    LoadSceneAsync("PlayTutorial");
}

void MainMenu::CancelPlay() { Enter(Of(Mode::Main), "PlayGameBack"); }
void MainMenu::Exit() { Enter(Of(Mode::Exit), "Exit"); }
void MainMenu::ExitBack() { Enter(Of(Mode::Main), "ExitBack"); }

void MainMenu::CancelPreviewsContinue() {
    // One operation serves two previews that were opened from different screens, and the mode
    // tells which way leads back. Any mode but the shortcut's takes the list's way. The two
    // operations below work alike.
    if (menuMode == Mode::PlayShortcutContinue) {
        CancelPlayShortcutContinue();
    } else {
        CancelPlayContinuePreview();
    }
}

void MainMenu::CancelImagePreviews() {
    if (menuMode == Mode::ResultsImagesShortcut) {
        CancelImageShortcutPreview();
    } else {
        CancelImagePreview();
    }
}

void MainMenu::CancelAchievPreviwes() {
    if (menuMode == Mode::ResultsAchievementsShortcut) {
        CancelAchievShortcutPreview();
    } else {
        CancelAchievPreview();
    }
}

void MainMenu::BackKey() {
    const MenuScreen* screen = screens::FindOrFail(MenuScreens::Rows, menuMode, "the menu");
    if (!screen) return;
    // Rows not marked Leave ignore the key. For the others the row holds a pointer to a member
    // function, called on this menu.
    if (screen->back == MenuBack::Leave) (this->*screen->operation)();
}

// ----- leaving

void MainMenu::LoadSceneAsync(std::string sceneName) {
    if (Leaving()) return;
    // The wait speaks the language on screen, which may have changed since the scene was built.
    if (waitPanelText) waitPanelText->SetText(platform::Localization::Get("Loading").value_or(""));
    loadRequested = false;
    // The mode is copied because the player may move on while the load is pending, and the failure
    // handler needs to know where it began.
    const MainMenuModeType leavingMode = menuMode;
    leaving = StartRoutine(LeaveFor(
        std::move(sceneName), platform::Seconds(LoadAtLeastSeconds), {}, true,
        [this] { loadRequested = true; },
        [this, leavingMode] {
            loadRequested = false;
            ReturnAfterFailedLoad(leavingMode);
        }));
}

void MainMenu::ReturnAfterFailedLoad(MainMenuModeType leavingMode) {
    // A failed network load returns to the play screen only if the player is still on the network
    // screen. If they have already gone back, menuMode is Play and nothing moves, so the failure
    // can't pull them off the screen they chose.
    if (leavingMode == Mode::PlayNet) {
        if (menuMode == Mode::PlayNet) Enter(Of(Mode::Play), "PlayToNetBack");
        return;
    }
    Enter(Of(Mode::Main), "PlayGameBack");
}

void MainMenu::UI_Shutdown() {
    if (Leaving()) return;
    // The mode changes before the routine starts, so the back key no longer acts for the screen
    // that was left.
    menuMode = Of(Mode::ShuttingDown).mode;
    if (waitPanelText) waitPanelText->SetText(platform::Localization::Get("Shutdown").value_or(""));
    if (MenuData::Data) MenuData::Data->ResetAnimation();
    PlayState("WaitExit");
    // No scene to load: the application quits once the profile is saved and half a second has passed.
    leaving = StartRoutine(LeaveFor({}, platform::Seconds(ExitAtLeastSeconds), {}, true, [this] {
        PlayerData& player = *PlayerData::Data;
        // The reset must come before the save to be kept. An unrated player at 3 starts again from
        // 0 and meets the rating button only after the count is back at 3; a count of 2 is saved
        // as it is.
        if (player.RateSession() >= RATE_US_COUNTER && !player.Rated()) player.SetRateSession(0);
        player.SavePlayerData();
    }));
}

} // namespace zk
