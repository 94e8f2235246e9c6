#pragma once
// The menu scene's driver. Every screen of the menu is a state of one animator, and every move between
// screens is one operation here that sets the current mode and plays one state by name. The back key maps
// the mode to that screen's way back. Leaving for a play scene and the orderly exit are routines.
//
// Operations are bound to the scene's buttons by the scene builder (menu_scene.cpp, with the screens'
// builders of menu_screen_builders.h); the fields below marked "scene" are set by them before Awake.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "core/models/game_type.h"
#include "core/text/localized_string.h"
#include "platform/animation/animator.h"
#include "platform/render/material.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/controls.h"
#include "play/widgets/panels.h"
#include "shell/helpers/ui_helpers.h"
#include "ui/lists/list_widgets.h"

namespace zk {

enum class MainMenuModeType {
    None = -1,
    Main = 0,
    Play = 1,
    PlayShortcutContinue = 2,
    PlayCategory = 3,
    PlayNew = 4,
    PlayNewPreview = 5,
    PlayContinue = 7,
    PlayContinuePreview = 8,
    PlayNet = 10,
    PlayLoadScene = 11,
    Settings = 12,
    SettingsShort = 13,
    Results = 14,
    ResultsImagesShortcut = 15,
    ResultsAchievementsShortcut = 16,
    ResultsImages = 17,
    ResultsImagesPreview = 18,
    ResultsAchievements = 19,
    ResultsAchievementsPreview = 20,
    ResultsStats = 21,
    About = 23,
    RateUs = 24,
    RateUsThanks = 25,
    Exit = 26,
    ShuttingDown = 27,
};

struct MenuScreen;

class MainMenu : public platform::Behaviour {
public:
    int RATE_US_COUNTER = 3;
    static constexpr double LoadAtLeastSeconds = 1.5;
    static constexpr double ExitAtLeastSeconds = 0.5;

    // ----- scene
    ui::PaginatorControl *NewPaginator = nullptr, *ContinuePaginator = nullptr, *ImagesPaginator = nullptr;
    ui::PaginatorControl *AchievPaginator = nullptr, *StatsPaginator = nullptr;
    ui::Frame3Control* ContinueFrame3 = nullptr;
    ui::Frame3Control* SolvedFrame3 = nullptr; // the results' three solved pictures
    ui::ImagesFrameControl* ImagesFrame3 = nullptr;
    AchievementsFrameControl* AchievFrame3 = nullptr;
    StatsFrameControl* StatsFrame3 = nullptr;
    ImageCategoriesStatsControl* newGameImageCategoriesStatsControl = nullptr;
    SelectCategoriesStatsControl* selectCategoryStatsControl = nullptr;
    AchievementViewControl* achievementViewControl = nullptr;
    UserStatusLevelControl* userStatusLevelControl = nullptr;
    UserStarLevelControl* userStarLevelControl = nullptr;
    StarsControl* starsControl = nullptr;
    WaitablePanelControl *ratePanelControl = nullptr, *rateUsControl = nullptr;
    platform::GameObject* rateUsButton = nullptr;
    platform::GameObject* loadContinueButton = nullptr; // the continue preview's two play buttons
    platform::GameObject* loadShortcutButton = nullptr;
    platform::GameObject* playNewButton = nullptr; // the play screen's way back to the last kind chosen
    std::vector<platform::Text*> versions;
    platform::Text* waitPanelText = nullptr;
    platform::Text* playerNameText = nullptr; // the main screen's greeting
    platform::Sprite statUp, statDown;
    std::shared_ptr<platform::Material> achievementOkMaterial, achievementMaterial;
    platform::GameObject* transitionBlocker = nullptr; // catches taps while a screen moves
    platform::GameObject* screens = nullptr;           // the screens, of which one shows at a time
    // The pictures of the previews: a new picture's, a picture in progress's and a solved one's.
    platform::Image *previewNewGameImage = nullptr, *previewContinueGameImage = nullptr,
                    *previewImage = nullptr;
    // The settings' controls, and the first-run settings' name.
    platform::InputField *shortSettingsPlayerName = nullptr, *settingsPlayerName = nullptr;
    platform::Image* settingsPlayerNameImage = nullptr; // the name field's frame
    ToggleButtonNew *settingsSound = nullptr, *settingsTutorial = nullptr;
    platform::Dropdown *settingsTimer = nullptr, *settingsDateFormat = nullptr, *settingsSignFormat = nullptr;

    // ----- life
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    MainMenuModeType Mode() const { return menuMode; }
    Locale CurrentLocale() const { return currentLocale; }

    // ----- screen machine (main_menu.cpp)
    void Play();
    void CancelPlay();
    void Exit();
    void ExitBack();
    void UI_Shutdown();
    void CancelPreviewsContinue();
    void CancelImagePreviews();
    void CancelAchievPreviwes();
    void OnEvent_LocaleSelected(int localeId);

    // ----- play flows and results (main_menu_play.cpp)
    void UI_PlayCategory();
    void CancelPlayCategory();
    void PlayNew();
    void UI_OnCategorySelected(int category);
    void CancelPlayNew();
    void PlayNewPreview(int index);
    void CancelPlayNewPreview();
    void LoadNewLevel();
    void PlayContinue();
    void CancelPlayContinue();
    void PlayContinuePreview(int index);
    void CancelPlayContinuePreview();
    void LoadContinueLevel();
    void PlayShortcutContinue(int index);
    void CancelPlayShortcutContinue();
    void LoadLevelShortcut();
    void PlayNet(bool createMatch);
    void CancelPlayNet();
    void Results();
    void CancelResults();
    void ResultsImages();
    void CancelResultsImages();
    void ImagePreview(int index);
    void ImageShortcutPreview(int index);
    void CancelImagePreview();
    void CancelImageShortcutPreview();
    void ResultsAchievements();
    void CancelResultsAchievements();
    void AchievPreview(int index);
    void AchievShortcutPreview(int index);
    void CancelAchievPreview();
    void CancelAchievShortcutPreview();
    void ResultsStats();
    void CancelResultsStats();
    void PreviousNewGameImagesPage() { Flip(NewPaginator, false); }
    void NextNewGameImagesPage() { Flip(NewPaginator, true); }
    void PreviousContinueGameImagesPage() { Flip(ContinuePaginator, false); }
    void NextContinueGameImagesPage() { Flip(ContinuePaginator, true); }
    void PreviousImagesPage() { Flip(ImagesPaginator, false); }
    void NextImagesPage() { Flip(ImagesPaginator, true); }
    void PreviousAchievePage() { Flip(AchievPaginator, false); }
    void NextAchievePage() { Flip(AchievPaginator, true); }
    void PreviousStatsPage() { Flip(StatsPaginator, false); }
    void NextStatsPage() { Flip(StatsPaginator, true); }

    void NewPaginator_ItemUpdate(int index, platform::GameObject& item);
    void ContinuePaginator_ItemUpdate(int index, platform::GameObject& item);
    void ContinueFrame3_ItemUpdate(int index, platform::GameObject& item);
    void ImagesPaginator_ItemUpdate(int index, platform::GameObject& item);
    void AchievPaginator_ItemUpdate(int index, platform::GameObject& item);
    void StatsPaginator_ItemUpdate(int index, platform::GameObject& item);

    // ----- settings, rating and feedback (main_menu_settings.cpp)
    void Settings();
    void CancelSettings();
    void SaveSettings();
    void PlayerNameChanged();
    void ChangeSound();
    void ChangeTutorialMode();
    void SaveShortSettings();
    void CancelShortSettings();
    void UI_RateUs();
    void UI_GiveUs5();
    void UI_Later();
    void UI_Thanks();
    void About();
    void CancelAbout();
    void SendFeedback(bool complain);

    // What the dropdowns offer, option i for value i.
    static std::vector<std::string> DateFormatOptions();
    static std::vector<std::string> SignFormatOptions();

    // The screen each animator state shows (for the end-of-clip tidy-up).
    static const char* ScreenOfState(std::string_view state);

private:
    // ----- machine
    // The mode of a row (`MenuScreens::Of`), and the state that shows it.
    void Enter(const MenuScreen& screen, const std::string& state);
    void PlayState(const std::string& state);
    void BackKey();
    void LoadSceneAsync(std::string sceneName);
    void ReturnAfterFailedLoad(MainMenuModeType leavingMode);
    bool Leaving() const;
    void HideScreensBut(const std::string& screen);
    static std::string Paged(const ui::PaginatorControl* pager, const std::string& first,
                             const std::string& second);
    void Flip(ui::PaginatorControl* pager, bool next);

    // ----- play
    void InitializeLists();
    void ShowPlayNew();
    void ShowContinuePreview(int imageIndex, bool fromList);
    static void SetImage(platform::Image& image, platform::Sprite sprite);
    static void SetObjectImageChild(platform::GameObject& item, platform::Sprite sprite);
    static void SetObjectsImage(platform::GameObject& item, platform::Sprite sprite);
    void SetMark(platform::GameObject& item, const char* child, StatisticsCompareResult mark, bool swapped);

    // ----- settings
    void CheckSettingsControls();
    void InitializeSettingsFromData();
    void ApplyFormatsByLanguage();

    MainMenuModeType menuMode = MainMenuModeType::None;
    Locale currentLocale = Locale::Default;
    platform::Animator* animator = nullptr;
    std::unique_ptr<SpriteManager> sprites;
    std::string shownScreen = "Main";

    platform::Color redColor, blueColor, colorTransparent, colorBlank;
    bool settingsPlayerNameEmpty = false;
    std::shared_ptr<platform::Texture> previewTexture;
    std::shared_ptr<platform::Material> previewMaterial;

    platform::RoutineId leaving;
    bool loadRequested = false;
    SceneStartType startTypeBeforeNet = SceneStartType::FromMenu;
    std::array<unsigned, 7> itemListeners{};
};

} // namespace zk
