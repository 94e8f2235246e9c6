// The menu as a family meets it, played by taps and the back key alone.
#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

#include "arithmetic/rules/rule_data.h"
#include "core/helpers/game_object_extension.h"
#include "core/text/locale_info.h"
#include "menu_fixture.h"
#include "monkey.h"
#include "platform/analytics/analytics.h"
#include "platform/localization/localization.h"
#include "shell/menu/menu_screens.h"

namespace zk::menutest {
namespace {

using M = MainMenuModeType;

std::vector<std::string> Links(TestGame& game) {
    return game.Look()["links"].get<std::vector<std::string>>();
}

void Start(TestGame& game) {
    ReachMenu(game);
    ASSERT_EQ(game.Screen().scene, "Menu");
}

TEST(MenuFlow, FirstRunToAStartedPicture) {
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path(), "uk"));
    Start(game);
    // A Ukrainian device speaks Russian until the child chooses.
    EXPECT_EQ(ModeOf(), M::SettingsShort);
    EXPECT_EQ(platform::Localization::Language(), "Russian");
    ASSERT_TRUE(Go(game, "OnLocaleSelected 1"));
    EXPECT_EQ(platform::Localization::Language(), "English");
    ASSERT_TRUE(Go(game, "PlayerName"));
    for (int i = 0; i < 20; ++i)
        (void)game.Erase();
    EXPECT_EQ(game.Type("  Маша Ivanova  "), "");
    ASSERT_TRUE(Go(game, "SaveShortSettings"));
    EXPECT_EQ(ModeOf(), M::Main);
    EXPECT_EQ(game.Text("Player Name"), "Маша Ivanova");

    // The lessons are put aside in the settings, so Play leads to the pictures.
    ASSERT_TRUE(Go(game, "Settings"));
    ASSERT_TRUE(Go(game, "Tutorial"));
    ASSERT_TRUE(Go(game, "SaveSettings"));
    ASSERT_TRUE(Go(game, "Play"));
    ASSERT_TRUE(Go(game, "UI_PlayCategory"));
    ASSERT_TRUE(Go(game, "UI_OnCategorySelected 4"));
    ASSERT_TRUE(Go(game, "Preview 3"));
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
    ASSERT_TRUE(Go(game, "LoadNewLevel"));
    EXPECT_EQ(ModeOf(), M::PlayLoadScene);
    game.Wait(Seconds(3));
    EXPECT_EQ(game.Screen().scene, "PlayLocal");
    EXPECT_FALSE(game.Text("Example").empty());

    const auto saved = PlayerDataFile::LoadData(ProfileFile(data.Path()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Name, "Маша Ivanova");
    EXPECT_EQ(saved->CountryCode, 1);
    EXPECT_EQ(saved->SignFormat, SignFormatType::XRange);
    EXPECT_EQ(saved->DateFormat, DateFormatType::MonthSlashDay);
    EXPECT_TRUE(saved->Initialized);
    EXPECT_TRUE(saved->TutorialComplete);
}

TEST(MenuFlow, FirstRunLeftByTheBackKeyKeepsTheNameAndSetsTheFormats) {
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path(), "ru"));
    Start(game);
    Back(game);
    EXPECT_EQ(ModeOf(), M::Main);
    const auto saved = PlayerDataFile::LoadData(ProfileFile(data.Path()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->CountryCode, 0);
    EXPECT_EQ(saved->SignFormat, SignFormatType::DotColumn);
    EXPECT_EQ(saved->DateFormat, DateFormatType::DayDotMonth);
    EXPECT_FALSE(saved->Name.empty());
}

TEST(MenuFlow, TheNameTakesTwentyLettersOfEitherAlphabet) {
    pilot::TemporaryFolder data;
    TestGame game(Options(data.Path(), "ru"));
    Start(game);
    ASSERT_TRUE(Go(game, "PlayerName"));
    for (int i = 0; i < 20; ++i)
        (void)game.Erase();
    // Letters, not bytes: the Cyrillic ones take two bytes each.
    EXPECT_EQ(game.Type("Щукаёжик Ivanov Петровна"), "");
    ASSERT_TRUE(Go(game, "SaveShortSettings"));
    EXPECT_EQ(game.Text("Player Name"), "Щукаёжик Ivanov Петр");
    EXPECT_EQ(PlayerDataFile::LoadData(ProfileFile(data.Path()))->Name, "Щукаёжик Ivanov Петр");
}

TEST(MenuFlow, EveryScreenIsEnteredAndLeftByItsButtonAndByTheBackKey) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_EQ(ModeOf(), M::Main);
    for (const bool byButton : {true, false}) {
        for (const Route& route : Routes()) {
            SCOPED_TRACE(route.screen + (byButton ? " by button" : " by the back key"));
            for (const auto& tap : route.taps)
                ASSERT_TRUE(Go(game, tap));
            EXPECT_EQ(ModeOf(), route.mode);
            EXPECT_EQ(ShownScreens(), std::vector<std::string>(route.screen == "Exit"
                                                                   ? std::vector<std::string>{"Main", "Exit"}
                                                                   : std::vector<std::string>{route.screen}));
            if (byButton) {
                ASSERT_TRUE(Go(game, route.backButton));
            } else {
                Back(game);
            }
            EXPECT_EQ(ModeOf(), route.backTo);
            // Home again along the screens' own ways back.
            for (int i = 0; i < 4 && ModeOf() != M::Main; ++i)
                Back(game);
            ASSERT_EQ(ModeOf(), M::Main);
            EXPECT_EQ(ShownScreens(), std::vector<std::string>{"Main"});
        }
    }
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// The back key in every mode of the menu's table of screens, each reached by taps from a fresh start:
// the mode that follows, and the screens shown agree with it. Where the earlier test has a route to the
// mode, that is the way there. A mode that is given a row gets its way here, or the test fails.
TEST(MenuFlow, TheBackKeyInEveryModeLeadsToItsNextScreen) {
    struct Way {
        std::vector<std::string> taps;
        M after;
        bool firstRun = false;   // an empty profile: the first-run settings
        bool lessonsDue = false; // the lessons not yet done: Play leads to them
        std::string atOnce;      // a last tap with the key right after it, while its screen still moves
    };
    std::map<M, Way> ways{
        {M::None, {{"Play"}, M::None, false, true}},
        {M::Main, {{}, M::Main}},
        // The key goes back until the match scene is asked for, when the screen has moved.
        {M::PlayNet, {{"Play"}, M::Play, false, false, "PlayNet 1"}},
        {M::PlayLoadScene, {{"Play", "PlayContinue", "Preview 3", "LoadContinueLevel"}, M::PlayLoadScene}},
        {M::SettingsShort, {{}, M::Main, true}},
        {M::RateUs, {{"UI_RateUs"}, M::Main}},
        {M::RateUsThanks, {{"UI_RateUs", "UI_GiveUs5"}, M::Main}},
        {M::ShuttingDown, {{"Exit", "UI_Shutdown"}, M::ShuttingDown}},
    };
    for (const Route& route : Routes())
        ways.try_emplace(route.mode, Way{route.taps, route.backTo});
    for (const auto& row : MenuScreens::Rows) {
        const auto way = ways.find(row.mode);
        if (way == ways.end()) {
            ADD_FAILURE() << "no way to the mode " << static_cast<int>(row.mode);
            continue;
        }
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(row.mode)));
        pilot::TemporaryFolder data;
        if (!way->second.firstRun) {
            PlayerModel model = WellPlayed();
            model.TutorialComplete = !way->second.lessonsDue;
            ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), model));
        }
        TestGame game(Options(data.Path()));
        Start(game);
        for (const auto& tap : way->second.taps)
            ASSERT_TRUE(Go(game, tap));
        if (!way->second.atOnce.empty()) {
            ASSERT_TRUE(game.Tap(way->second.atOnce));
        }
        ASSERT_EQ(ModeOf(), row.mode);
        Back(game);
        EXPECT_EQ(ModeOf(), way->second.after);
        EXPECT_EQ(testing::Disagreement(game.Look()), "");
        EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
    }
}

TEST(MenuFlow, TheAwardsListFlipsToItsLastPageAndBack) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_TRUE(Go(game, "Results"));
    ASSERT_TRUE(Go(game, "ResultsAchievements"));
    EXPECT_EQ(game.Text("Page Text"), "1 / 7");
    EXPECT_FALSE(game.Has("Previous Page"));
    for (int page = 2; page <= 7; ++page) {
        ASSERT_TRUE(Go(game, "Next Page"));
        EXPECT_EQ(game.Text("Page Text"), std::to_string(page) + " / 7");
    }
    EXPECT_FALSE(game.Has("Next Page"));
    // The last page is full: 84 awards.
    EXPECT_TRUE(game.Has("Preview 12"));
    // A preview from the last page and back keeps the page.
    ASSERT_TRUE(Go(game, "Preview 4"));
    EXPECT_EQ(ModeOf(), M::ResultsAchievementsPreview);
    Back(game);
    EXPECT_EQ(game.Text("Page Text"), "7 / 7");
    for (int page = 6; page >= 1; --page) {
        ASSERT_TRUE(Go(game, "Previous Page"));
        EXPECT_EQ(game.Text("Page Text"), std::to_string(page) + " / 7");
    }
    EXPECT_FALSE(game.Has("Previous Page"));
    ASSERT_TRUE(Go(game, "Next Page"));
    EXPECT_EQ(game.Text("Page Text"), "2 / 7");
    Back(game);
    EXPECT_EQ(ModeOf(), M::Results);
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

TEST(MenuFlow, TheDaysListShowsTheDifficultyOfEveryLevelTheFirstIncluded) {
    // Days played at level 0 show that row's difficulty, as the statistics card does, not "-". With
    // ZK_SHOT_DIR set, the list is drawn into that folder in both languages.
    for (const int country : {1, 0}) {
        SCOPED_TRACE(country);
        PlayerModel model = Settled(country);
        const auto today = DayOf(*pilot::ParseLocalTime(Now));
        model.Stats.clear();
        for (const int level : {0, 40}) {
            StatisticsModel row;
            row.Index = static_cast<int>(model.Stats.size());
            row.Since = today - (2 - row.Index) * TicksPerDay;
            row.TotalCount = 12;
            row.CorrectCount = 9;
            row.DifficultyLevel = level;
            model.Stats.push_back(row);
        }
        pilot::TemporaryFolder data;
        ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), model));
        TestGame game(Options(data.Path()));
        Start(game);
        ASSERT_TRUE(Go(game, "Results"));
        ASSERT_TRUE(Go(game, "ResultsStats"));
        if (const char* folder = std::getenv("ZK_SHOT_DIR"))
            game.Shot(std::filesystem::path(folder) / ("days-" + std::to_string(country) + ".png"));
        std::vector<std::string> shown;
        for (const auto& text : game.Screen().texts)
            if (text.name == "Difficulty" && text.path.find("Stats List") != std::string::npos)
                shown.push_back(text.text);
        // Today first, then the stored days, newest first.
        const auto& rules = RuleData::Data();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1], std::to_string(rules[40].Difficulty()));
        EXPECT_EQ(shown[2], std::to_string(rules[0].Difficulty()));
    }
}

TEST(MenuFlow, AStoredLanguageOutOfRangeStillGivesTheAwardsTheirTexts) {
    // The award cards' texts are built in code in the player's language; a damaged language code is
    // brought to the nearest one, so they never come out empty.
    const auto description = [](int country, const char* device) {
        pilot::TemporaryFolder data;
        EXPECT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed(country)));
        TestGame game(Options(data.Path(), device));
        Start(game);
        EXPECT_TRUE(Go(game, "Results"));
        EXPECT_TRUE(Go(game, "ResultsAchievements"));
        EXPECT_TRUE(Go(game, "Preview 1"));
        return game.TextOf("Description").value_or("");
    };
    const std::string english = description(1, "ru"), russian = description(0, "en");
    ASSERT_FALSE(english.empty());
    ASSERT_NE(english, russian);
    EXPECT_EQ(description(7, "ru"), english);
    EXPECT_EQ(description(-4, "ru"), russian); // none chosen: the device's language
}

TEST(MenuFlow, QuickTapsAndBackKeysNeverLeaveAHalfShownScreen) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    TestGame game(Options(data.Path()));
    Start(game);
    auto settled = [&] {
        game.Wait(Seconds(0.6));
        const auto shown = ShownScreens();
        return shown.size() == 1 || (shown.size() == 2 && shown[0] == "Main");
    };
    // A back key in every frame of a move, and taps on what is leaving.
    ASSERT_TRUE(game.Tap("Results"));
    game.Back();
    game.Back();
    EXPECT_TRUE(settled());
    EXPECT_EQ(ModeOf(), M::Main);
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"Main"});

    // Flips asked for while the list still comes in are dropped; the pager goes on flipping afterwards.
    ASSERT_TRUE(Go(game, "Results"));
    ASSERT_TRUE(game.Tap("ResultsAchievements"));
    for (int i = 0; i < 10; ++i)
        (void)game.TapControl("Next Page");
    game.Back();
    EXPECT_TRUE(settled());
    EXPECT_EQ(ModeOf(), M::Results);
    ASSERT_TRUE(Go(game, "ResultsAchievements"));
    EXPECT_EQ(game.Text("Page Text"), "1 / 7");
    ASSERT_TRUE(Go(game, "Next Page"));
    EXPECT_EQ(game.Text("Page Text"), "2 / 7");
    Back(game);
    Back(game);

    // The back key just after a match was asked for: the menu stays one scene and goes back to play.
    ASSERT_TRUE(Go(game, "Play"));
    ASSERT_TRUE(game.Tap("PlayNet 1"));
    game.Back();
    EXPECT_TRUE(settled());
    EXPECT_EQ(ModeOf(), M::Play);
    game.Wait(Seconds(3));
    EXPECT_EQ(game.Screen().scene, "Menu");
    EXPECT_EQ(ShownScreens(), std::vector<std::string>{"Play"});
    // And a picture still starts after it.
    ASSERT_TRUE(Go(game, "Preview 1"));
    ASSERT_TRUE(Go(game, "LoadLevelShortcut"));
    game.Wait(Seconds(3));
    EXPECT_EQ(game.Screen().scene, "PlayLocal");
}

// Keeps the debug log's lines for the test, and still prints them.
class LogLines {
public:
    LogLines() {
        platform::DebugLog::SetSink([this](std::string_view line) {
            lines.emplace_back(line);
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    ~LogLines() {
        platform::DebugLog::SetSink([](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    std::vector<std::string> Containing(std::string_view part) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) found.push_back(line);
        return found;
    }

private:
    std::vector<std::string> lines;
};

// The quick finger: the named control and, a frame later, the same spot again.
bool DoubleTap(TestGame& game, std::string_view name) {
    const auto control = game.Control(name);
    if (!control) {
        ADD_FAILURE() << "no control " << name << " to tap";
        return false;
    }
    const auto centre = control->rect.Center();
    game.TapAt(centre.x, centre.y);
    game.TapAt(centre.x, centre.y);
    game.Back();
    return true;
}

TEST(MenuFlow, AButtonThatLeavesTheSceneTakesOneTapHoweverQuick) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    LogLines log;
    TestGame game(Options(data.Path()));
    Start(game);
    // From the menu to a picture and back, twice over: every leaving button tapped twice and the back
    // key at once after it.
    for (const char* shortcut : {"Preview 1", "Preview 2"}) {
        ASSERT_TRUE(Go(game, "Play"));
        ASSERT_TRUE(Go(game, shortcut));
        ASSERT_TRUE(DoubleTap(game, "LoadLevelShortcut"));
        game.Wait(Seconds(3));
        ASSERT_EQ(game.Screen().scene, "PlayLocal");
        ASSERT_TRUE(Go(game, "UI_Pause"));
        ASSERT_TRUE(DoubleTap(game, "UI_BackToMainMenu"));
        game.Wait(Seconds(3));
        ReachMenu(game);
        ASSERT_EQ(game.Screen().scene, "Menu");
        EXPECT_EQ(ModeOf(), M::Main);
        EXPECT_EQ(ShownScreens(), std::vector<std::string>{"Main"});
    }
    ASSERT_TRUE(Go(game, "Play"));
    ASSERT_TRUE(Go(game, "UI_PlayCategory"));
    ASSERT_TRUE(Go(game, "UI_OnCategorySelected 2"));
    ASSERT_TRUE(Go(game, "Preview 4"));
    ASSERT_TRUE(DoubleTap(game, "LoadNewLevel"));
    game.Wait(Seconds(3));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
    EXPECT_EQ(log.Containing("is loading already"), std::vector<std::string>{});
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

TEST(MenuFlow, TheLessonsAndTheExitTakeOneTapHoweverQuick) {
    pilot::TemporaryFolder data;
    PlayerModel fresh = Settled();
    fresh.TutorialComplete = false;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), fresh));
    LogLines log;
    {
        TestGame game(Options(data.Path()));
        Start(game);
        ASSERT_TRUE(DoubleTap(game, "Play"));
        game.Wait(Seconds(3));
        EXPECT_EQ(game.Screen().scene, "PlayTutorial");
    }
    {
        TestGame game(Options(data.Path()));
        Start(game);
        ASSERT_TRUE(Go(game, "Exit"));
        ASSERT_TRUE(DoubleTap(game, "UI_Shutdown"));
        game.Wait(Seconds(2));
        EXPECT_TRUE(game.Look()["quit"].get<bool>());
        EXPECT_EQ(ModeOf(), M::ShuttingDown);
    }
    EXPECT_EQ(log.Containing("is loading already"), std::vector<std::string>{});
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

TEST(MenuFlow, ThePlayScreenOffersTheLastKindAgainAfterAPicture) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), Settled()));
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_TRUE(Go(game, "Play"));
    EXPECT_FALSE(game.Has("PlayNew"));
    ASSERT_TRUE(Go(game, "UI_PlayCategory"));
    ASSERT_TRUE(Go(game, "UI_OnCategorySelected 4"));
    ASSERT_TRUE(Go(game, "Preview 2"));
    ASSERT_TRUE(Go(game, "LoadNewLevel"));
    game.Wait(Seconds(3));
    ASSERT_EQ(game.Screen().scene, "PlayLocal");
    ASSERT_TRUE(Go(game, "UI_Pause"));
    ASSERT_TRUE(Go(game, "UI_BackToMainMenu"));
    ReachMenu(game);
    // A new menu, and the rabbits' list is whole again.
    ASSERT_TRUE(Go(game, "Play"));
    ASSERT_TRUE(Go(game, "PlayNew"));
    EXPECT_EQ(ModeOf(), M::PlayNew);
    EXPECT_TRUE(game.Has("Preview 12"));
    Back(game);
    EXPECT_EQ(ModeOf(), M::PlayCategory);
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

TEST(MenuFlow, SettingsSurviveARestart) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), Settled()));
    {
        TestGame game(Options(data.Path()));
        Start(game);
        ASSERT_TRUE(Go(game, "Settings"));
        ASSERT_TRUE(Go(game, "Sound"));
        ASSERT_TRUE(Go(game, "Timer"));
        ASSERT_TRUE(Go(game, "Item 0"));
        ASSERT_TRUE(Go(game, "Date"));
        ASSERT_TRUE(Go(game, "Item 1"));
        // The back key on an open list closes the list, not the screen.
        ASSERT_TRUE(Go(game, "MathSigns"));
        Back(game);
        EXPECT_EQ(ModeOf(), M::Settings);
        EXPECT_FALSE(game.Has("Item 5"));
        ASSERT_TRUE(Go(game, "MathSigns"));
        ASSERT_TRUE(Go(game, "Item 5"));
        ASSERT_TRUE(Go(game, "OnLocaleSelected 0"));
        EXPECT_EQ(game.Text("Title"), "Настройки");
        ASSERT_TRUE(Go(game, "PlayerName"));
        EXPECT_EQ(game.Type("{1}%d"), "");
        // Leaving by the back key keeps what changed.
        Back(game); // ends the edit
        if (ModeOf() == M::Settings) Back(game);
        EXPECT_EQ(ModeOf(), M::Main);
        EXPECT_EQ(game.Text("Player Name"), "Sam{1}%d");
    }
    TestGame again(Options(data.Path()));
    Start(again);
    EXPECT_EQ(platform::Localization::Language(), "Russian");
    ASSERT_TRUE(Go(again, "Settings"));
    EXPECT_EQ(again.Text("Caption"), "15 секунд");
    // The sound's switch shows it off, as the saved setting is, and the chosen language carries the mark.
    auto* settings = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Settings");
    ASSERT_NE(settings, nullptr);
    auto* sound = GameObjectExtension::FindObjectInChilds(*settings, "Sound");
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->GetComponent<ToggleHelper>(), nullptr);
    EXPECT_FALSE(sound->GetComponent<ToggleButtonNew>()->IsOn());
    EXPECT_FALSE(sound->GetComponent<ToggleHelper>()->Toggle());
    for (const auto& [name, on] :
         {std::pair{"OnLocaleSelected 0", true}, std::pair{"OnLocaleSelected 1", false}}) {
        auto* language = GameObjectExtension::FindObjectInChilds(*settings, name);
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(language->GetComponent<ToggleButtonState>()->On(), on) << name;
    }
    const auto saved = PlayerDataFile::LoadData(ProfileFile(data.Path()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Name, "Sam{1}%d");
    EXPECT_FALSE(saved->UseSound);
    EXPECT_EQ(saved->TimerSpan, 0);
    EXPECT_EQ(saved->DateFormat, DateFormatType::DaySlashMonth);
    EXPECT_EQ(saved->SignFormat, SignFormatType::XSlash);
    EXPECT_EQ(saved->CountryCode, 0);
}

TEST(MenuFlow, AnEmptyNameKeepsTheSettingsOpen) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), Settled()));
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_TRUE(Go(game, "Settings"));
    // The name's frame is blue from the first look, red once the name is gone.
    auto* settings = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Settings");
    ASSERT_NE(settings, nullptr);
    auto* frameObject = GameObjectExtension::FindObjectInChilds(*settings, "PlayerName Frame");
    ASSERT_NE(frameObject, nullptr);
    const auto* frame = frameObject->GetComponent<platform::Image>();
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->GetColor().b, 0.5f);
    EXPECT_EQ(frame->GetColor().a, 1);
    ASSERT_TRUE(Go(game, "PlayerName"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(game.Erase(), "");
    EXPECT_GT(frame->GetColor().r, 0.5f);
    EXPECT_LT(frame->GetColor().b, 0.5f);
    ASSERT_TRUE(Go(game, "CancelSettings"));
    EXPECT_EQ(ModeOf(), M::Settings);
    ASSERT_TRUE(Go(game, "SaveSettings"));
    EXPECT_EQ(ModeOf(), M::Settings);
    EXPECT_EQ(PlayerDataFile::LoadData(ProfileFile(data.Path()))->Name, "Sam");
}

TEST(MenuFlow, StoreAndMailLinksAndTheRatingEvent) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    {
        TestGame game(Options(data.Path()));
        Start(game);
        ASSERT_TRUE(Go(game, "About"));
        ASSERT_TRUE(Go(game, "SendFeedback 0"));
        ASSERT_EQ(Links(game).size(), 1u);
        const std::string support = Links(game)[0];
        EXPECT_EQ(support.rfind("mailto:support@example.org?subject=", 0), 0u) << support;
        EXPECT_EQ(support.find('+'), std::string::npos);
        EXPECT_EQ(support.find(' '), std::string::npos);
        EXPECT_NE(support.find("%0A"), std::string::npos);
        // Sending without a star does nothing; two stars send the complaint mail.
        ASSERT_TRUE(Go(game, "SendFeedback 1"));
        EXPECT_EQ(Links(game).size(), 1u);
        ASSERT_TRUE(Go(game, "SetStarState 1"));
        ASSERT_TRUE(Go(game, "SendFeedback 1"));
        ASSERT_EQ(Links(game).size(), 2u);
        EXPECT_NE(Links(game)[1].find("fare%20rate%20is%202%20because"), std::string::npos) << Links(game)[1];
        EXPECT_TRUE(PlayerDataFile::LoadData(ProfileFile(data.Path()))->Rated);
        Back(game);
        EXPECT_FALSE(game.Has("UI_RateUs"));
    }
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_TRUE(Go(game, "About"));
    for (const char* star : {"SetStarState 2", "SetStarState 4", "SetStarState 3"})
        ASSERT_TRUE(Go(game, star));
    ASSERT_TRUE(Go(game, "SendFeedback 1"));
    EXPECT_EQ(Links(game), std::vector<std::string>{"market://details?id=org.example.zelkorant"});
}

TEST(MenuFlow, TheRatingPromptGivesFiveStars) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_TRUE(Go(game, "UI_RateUs"));
    EXPECT_EQ(ModeOf(), M::RateUs);
    ASSERT_TRUE(Go(game, "UI_GiveUs5"));
    EXPECT_EQ(ModeOf(), M::RateUsThanks);
    EXPECT_EQ(Links(game), std::vector<std::string>{"market://details?id=org.example.zelkorant"});
    EXPECT_EQ(game.Look()["analytics"], nlohmann::ordered_json::array({"g_r"}));
    Back(game);
    EXPECT_EQ(ModeOf(), M::Main);
    EXPECT_FALSE(game.Has("UI_RateUs"));
    EXPECT_TRUE(PlayerDataFile::LoadData(ProfileFile(data.Path()))->Rated);
}

TEST(MenuFlow, TheRatingPromptReturnsAfterThreeCountedStarts) {
    pilot::TemporaryFolder data;
    PlayerModel model = Settled();
    model.RateSession = 0;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), model));
    // Each start is counted; the orderly exit puts a count of 3 or more back to 0.
    const std::vector<bool> shown{false, false, true, false, false, true};
    for (std::size_t start = 0; start < shown.size(); ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        TestGame game(Options(data.Path()));
        Start(game);
        EXPECT_EQ(game.Has("UI_RateUs"), shown[start]);
        ASSERT_TRUE(Go(game, "Exit"));
        ASSERT_TRUE(Go(game, "UI_Shutdown"));
        game.Wait(Seconds(1));
        EXPECT_TRUE(game.Look()["quit"].get<bool>());
    }
    // "Later" puts it away until three more starts.
    for (int start = 0; start < 2; ++start) {
        TestGame game(Options(data.Path()));
        Start(game);
        Go(game, "Exit");
        Go(game, "UI_Shutdown");
        game.Wait(Seconds(1));
    }
    TestGame game(Options(data.Path()));
    Start(game);
    ASSERT_TRUE(Go(game, "UI_RateUs"));
    Back(game);
    EXPECT_FALSE(game.Has("UI_RateUs"));
    EXPECT_EQ(PlayerDataFile::LoadData(ProfileFile(data.Path()))->RateSession, 0);
}

// What the settings show, read off the screen: where each switch's knob sits (right is on) and which
// language carries the tick.
struct SettingsLook {
    bool sound = false, lessons = false, russian = false, english = false;
    bool operator==(const SettingsLook&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SettingsLook& look) {
    return out << "sound " << look.sound << ", lessons " << look.lessons << ", ticks ru " << look.russian
               << " en " << look.english;
}

SettingsLook LookOfSettings() {
    SettingsLook look;
    auto* settings = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Settings");
    if (!settings) return look;
    const auto knobOn = [&](const char* name) {
        auto* toggle = GameObjectExtension::FindObjectInChilds(*settings, name);
        auto* knob = toggle ? toggle->FindPath("Switch/Knob") : nullptr;
        return knob && knob->Rect().AnchoredPosition().x > 0;
    };
    const auto ticked = [&](const char* name) {
        auto* button = GameObjectExtension::FindObjectInChilds(*settings, name);
        auto* mark = button ? button->FindPath("Chosen Mark") : nullptr;
        auto* image = mark ? mark->GetComponent<platform::Image>() : nullptr;
        return image && image->GetColor().a > 0.5f;
    };
    look.sound = knobOn("Sound");
    look.lessons = knobOn("Tutorial");
    look.russian = ticked("OnLocaleSelected 0");
    look.english = ticked("OnLocaleSelected 1");
    return look;
}

TEST(MenuFlow, SettingsOpenedAgainShowWhatIsSet) {
    pilot::TemporaryFolder data;
    PlayerModel model = Settled();
    model.UseSound = false;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), model));
    TestGame game(Options(data.Path()));
    Start(game);
    const SettingsLook quietEnglish{false, false, false, true};
    // Opened, left unchanged, and opened again: by its button and by the back key.
    for (const bool byButton : {true, false}) {
        ASSERT_TRUE(Go(game, "Settings"));
        EXPECT_EQ(LookOfSettings(), quietEnglish) << (byButton ? "by button" : "by the back key");
        if (byButton) {
            ASSERT_TRUE(Go(game, "CancelSettings"));
        } else {
            Back(game);
        }
        ASSERT_EQ(ModeOf(), M::Main);
    }
    // Changed and saved, then shown again as changed.
    ASSERT_TRUE(Go(game, "Settings"));
    ASSERT_TRUE(Go(game, "Sound"));
    ASSERT_TRUE(Go(game, "OnLocaleSelected 0"));
    EXPECT_EQ(LookOfSettings(), (SettingsLook{true, false, true, false}));
    ASSERT_TRUE(Go(game, "SaveSettings"));
    ASSERT_EQ(ModeOf(), M::Main);
    ASSERT_TRUE(Go(game, "Settings"));
    EXPECT_EQ(LookOfSettings(), (SettingsLook{true, false, true, false}));
    // The lessons switched on and the screen left by the back key: it keeps the change and shows it.
    ASSERT_TRUE(Go(game, "Tutorial"));
    Back(game);
    ASSERT_TRUE(Go(game, "Settings"));
    EXPECT_EQ(LookOfSettings(), (SettingsLook{true, true, true, false}));
    EXPECT_EQ(platform::DebugLog::Failures(), std::vector<std::string>{});
}

// The wait before a play scene speaks the language on screen, not the one the menu was built in.
TEST(MenuFlow, TheWaitSpeaksTheChosenLanguage) {
    struct Case {
        const char* device;
        bool firstRun;
        const char* language; // the button tapped in the settings, or at the first run
        const char* loading;
    };
    for (const Case& c : {Case{"ru", true, "OnLocaleSelected 1", "Loading…"},
                          Case{"en", false, "OnLocaleSelected 0", "Загрузка…"}}) {
        SCOPED_TRACE(c.device);
        pilot::TemporaryFolder data;
        if (!c.firstRun) {
            ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), WellPlayed()));
        }
        TestGame game(Options(data.Path(), c.device));
        Start(game);
        if (c.firstRun) {
            ASSERT_TRUE(Go(game, c.language));
            ASSERT_TRUE(Go(game, "SaveShortSettings"));
            // Straight on to the lessons.
            ASSERT_TRUE(game.Tap("Play"));
        } else {
            ASSERT_TRUE(Go(game, "Settings"));
            ASSERT_TRUE(Go(game, c.language));
            ASSERT_TRUE(Go(game, "SaveSettings"));
            ASSERT_TRUE(Go(game, "Play"));
            ASSERT_TRUE(Go(game, "Preview 1"));
            ASSERT_TRUE(game.Tap("LoadLevelShortcut"));
        }
        game.Wait(Seconds(0.3));
        EXPECT_EQ(game.Text("Wait Text"), c.loading);
    }
}

} // namespace
} // namespace zk::menutest
