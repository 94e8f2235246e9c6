#pragma once
// The menu played by taps: a game on a virtual clock, profiles to start it with, and the screens the menu
// can show with the taps that reach each of them from the main screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/profile/player_data_file.h"
#include "platform/scene/game_object.h"
#include "platform/system/debug_log.h"
#include "run_program.h"
#include "screen_checks.h"
#include "shell/menu/main_menu.h"
#include "test_game.h"

namespace zk::menutest {

using pilot::DriverOptions;
using pilot::TestGame;
using platform::Seconds;

inline constexpr const char* Now = "2027-03-05T10:00:00";

inline DriverOptions Options(const std::filesystem::path& data, std::string language = "en", int width = 540,
                             int height = 960) {
    DriverOptions options;
    options.dataFolder = data;
    options.size = {width, height};
    options.deviceLanguage = std::move(language);
    options.now = pilot::ParseLocalTime(Now);
    options.randomSeed = 5;
    return options;
}

inline std::filesystem::path ProfileFile(const std::filesystem::path& data) {
    return data / PlayerDataFile::FileName;
}

// Past the first run and the lessons, nothing played.
inline PlayerModel Settled(int country = 1) {
    PlayerModel model;
    model.Name = "Sam";
    model.CountryCode = country;
    model.Initialized = true;
    model.TutorialComplete = true;
    model.RateSession = 0;
    return model;
}

// Weeks of play: pictures solved and started, awards, days of statistics, a higher level; and a name that
// looks like a format.
inline PlayerModel WellPlayed(int country = 1) {
    PlayerModel model = Settled(country);
    model.Name = "Аня {0} 100%";
    for (int i = 0; i < 30; ++i) {
        auto& image = model.Images[static_cast<std::size_t>(i * 4)];
        image.Solved = true;
        image.Counter = 1;
    }
    for (int i = 0; i < 5; ++i) {
        auto& image = model.Images[static_cast<std::size_t>(i * 4 + 1)];
        image.TotalCount = 10 + i;
        image.CorrectCount = 8;
        image.ViewData = {0, 1, 2, 11, 12, 13, 30 + i, 60, 61, 119};
    }
    for (int a = 0; a < 20; ++a)
        model.Achievements[a * 3] = {a * 3, 0, 1 + a % 3, 40};
    const auto today = DayOf(*pilot::ParseLocalTime(Now));
    model.Stats.clear();
    for (int d = 14; d >= 1; --d) {
        StatisticsModel row;
        row.Index = 14 - d;
        row.Since = today - d * TicksPerDay;
        row.TotalCount = d % 4 == 0 ? 0 : 20 + d * 3;
        row.CorrectCount = row.TotalCount * 3 / 4;
        row.UserLevel = 5 - d / 4;
        row.DifficultyLevel = d % 4 == 0 ? 0 : 40 - d;
        model.Stats.push_back(row);
    }
    model.UserLevel = 5;
    model.DifficultyLevel = 40;
    model.RateSession = 2; // this start makes it 3: the rating prompt's button shows
    return model;
}

// A day of statistics `daysAgo` days before today, added after the profile's days (they go oldest first).
inline StatisticsModel& AddDay(PlayerModel& model, int daysAgo, int answers, int correct, int level) {
    StatisticsModel row;
    row.Index = static_cast<int>(model.Stats.size());
    row.Since = DayOf(*pilot::ParseLocalTime(Now)) - daysAgo * TicksPerDay;
    row.TotalCount = answers;
    row.CorrectCount = correct;
    row.DifficultyLevel = level;
    model.Stats.push_back(row);
    return model.Stats.back();
}

inline MainMenu* Menu() {
    auto* object = platform::GameObject::Find("Menu Cameras/Main Camera/Menu");
    return object ? object->GetComponent<MainMenu>() : nullptr;
}

inline MainMenuModeType ModeOf() {
    auto* menu = Menu();
    return menu ? menu->Mode() : MainMenuModeType::None;
}

// The screens that are shown now (children of the menu's "Screens").
inline std::vector<std::string> ShownScreens() {
    std::vector<std::string> shown;
    auto* screens = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens");
    if (!screens) return shown;
    for (std::size_t i = 0; i < screens->ChildCount(); ++i)
        if (screens->Child(i).ActiveSelf()) shown.push_back(screens->Child(i).Name());
    return shown;
}

// Runs until the menu is on screen and still.
inline void ReachMenu(TestGame& game) {
    (void)game.WaitForScene("Menu", 10);
    game.Wait(Seconds(0.6));
}

// A tap and the quarter of a second a screen takes to move.
inline bool Go(TestGame& game, std::string_view name) { return game.Tap(name, 0.4); }

inline void Back(TestGame& game) { game.Back(0.4); }

// One screen of the menu: the taps from the main screen, the mode it is, the screen object that shows
// it, and its way back by button.
struct Route {
    std::vector<std::string> taps;
    MainMenuModeType mode;
    std::string screen;
    std::string backButton;
    MainMenuModeType backTo;
    bool needsPlay = false; // reached only with pictures started or solved
};

inline std::vector<Route> Routes() {
    using M = MainMenuModeType;
    // clang-format off
    return {
        {{"Play"}, M::Play, "Play", "CancelPlay", M::Main},
        {{"Play", "Preview 1"}, M::PlayShortcutContinue, "Continue Preview", "CancelPreviewsContinue", M::Play, true},
        {{"Play", "UI_PlayCategory"}, M::PlayCategory, "Category", "CancelPlayCategory", M::Play},
        {{"Play", "UI_PlayCategory", "UI_OnCategorySelected 7"}, M::PlayNew, "New List", "CancelPlayNew", M::PlayCategory},
        {{"Play", "UI_PlayCategory", "UI_OnCategorySelected 0", "Preview 2"}, M::PlayNewPreview, "New Preview", "CancelPlayNewPreview", M::PlayNew},
        {{"Play", "UI_PlayCategory", "UI_OnCategorySelected 3", "CancelPlayNew", "CancelPlayCategory", "PlayNew"}, M::PlayNew, "New List", "CancelPlayNew", M::PlayCategory},
        {{"Play", "PlayContinue"}, M::PlayContinue, "Continue List", "CancelPlayContinue", M::Play, true},
        {{"Play", "PlayContinue", "Preview 3"}, M::PlayContinuePreview, "Continue Preview", "CancelPreviewsContinue", M::PlayContinue, true},
        {{"Results"}, M::Results, "Results", "CancelResults", M::Main},
        {{"Results", "Solved 2"}, M::ResultsImagesShortcut, "ImageView", "CancelImagePreviews", M::Results, true},
        {{"Results", "AchievShortcutPreview 0"}, M::ResultsAchievementsShortcut, "Level View", "CancelAchievPreviwes", M::Results},
        {{"Results", "ResultsImages"}, M::ResultsImages, "Images List", "CancelResultsImages", M::Results, true},
        {{"Results", "ResultsImages", "Preview 5"}, M::ResultsImagesPreview, "ImageView", "CancelImagePreviews", M::ResultsImages, true},
        {{"Results", "ResultsAchievements"}, M::ResultsAchievements, "Achiev List", "CancelResultsAchievements", M::Results},
        {{"Results", "ResultsAchievements", "Preview 1"}, M::ResultsAchievementsPreview, "Achiev Preview", "CancelAchievPreviwes", M::ResultsAchievements},
        {{"Results", "ResultsStats"}, M::ResultsStats, "Stats List", "CancelResultsStats", M::Results},
        {{"Settings"}, M::Settings, "Settings", "CancelSettings", M::Main},
        {{"About"}, M::About, "About", "CancelAbout", M::Main},
        {{"Exit"}, M::Exit, "Exit", "ExitBack", M::Main},
    };
    // clang-format on
}

// A screenshot for looking at, when the environment variable `folderVariable` names a folder.
inline void MaybeShoot(TestGame& game, const char* folderVariable, const std::string& name) {
    const char* folder = std::getenv(folderVariable);
    if (folder == nullptr || *folder == '\0') return;
    std::filesystem::create_directories(folder);
    (void)game.Shot(std::filesystem::path(folder) / (name + ".png"));
}

// Every text on screen fits, every control lies inside the window and is big enough for a finger, no card
// is wider than the window, and there is a control to go on by.
inline void ExpectFits(TestGame& game, const std::string& where) {
    testing::ExpectScreenFits(game, where);
    EXPECT_FALSE(game.Screen().controls.empty()) << where;
}

} // namespace zk::menutest
