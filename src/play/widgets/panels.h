#pragma once
// Content components that several screens share: a panel switcher by number, the results of a finished
// picture or tutorial run, one match result line, the ask and help popup, and the rule card. None shows
// or hides itself as a whole; the screen's driver fills it and then plays its animator.
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace zk {

enum class AchievementPanelType { Achievement = 0, UserLevel = 1, DifficultyLevel = 2 };
enum class CreatePanelType { Help = 0, Default = 1, Creating = 2, ServerFull = 3, Error = 4 };
enum class JoinPanelType {
    Help = 0,
    Default = 1,
    Joining = 2,
    ServerFull = 3,
    RoomError = 4,
    RoomFull = 5,
    KickedOff = 6,
    Error = 7
};
enum class LobbyPanelType {
    Default = 0,
    Updating = 1,
    Ready = 2,
    NotReady = 3,
    NoPlayers = 4,
    Error = 5,
    RoomLeft = 6,
    Rejoining = 7,
    Help = 8
};
enum class StartPanelType { Default = 0, Error = 1 };
enum class PlayPanelType { Default = 0, Waiting = 1, WaitingMaster = 2, Error = 3 };
enum class MatchAchievementPanelType { Score = 0, Medal = 1, Level = 2 };

// Shows one of its panels; the scene starts with panel 0 shown and the others hidden. Panel 0 takes
// input, every other one is a waiting or message panel.
class WaitablePanelControl : public platform::Behaviour {
public:
    platform::CanvasGroup* interactableControl = nullptr;
    platform::Text* waitingText = nullptr;
    std::vector<platform::GameObject*> panels;

    // A number outside the panels is a programming error (std::out_of_range).
    void ShowPanel(int panelId, const std::optional<std::string>& panelMessage = std::nullopt);
    template <class PanelType>
    void ShowPanel(PanelType panel, const std::optional<std::string>& panelMessage = std::nullopt) {
        ShowPanel(static_cast<int>(panel), panelMessage);
    }
    int CurrentPanel() const { return currentPanelId; }

private:
    int currentPanelId = 0;
};

// The results of a finished picture or tutorial run; each text is optional.
class EndGameStatControl : public platform::Behaviour {
public:
    platform::Text *totalCount = nullptr, *correctCount = nullptr, *achievementCount = nullptr;
    platform::Text *difficultyLevel = nullptr, *scoreCount = nullptr, *timePlayed = nullptr;

    void TotalCount(int value);
    void CorrectCount(int value);
    void AchievmenetCount(int value);
    void DifficultyLevel(int value);
    void ScoreCount(double value);
    void TimePlayed(double seconds);
    // "01:02:05", with "1d " in front from a whole day on.
    static std::string TimeText(double seconds);
};

// One match result line: the place and the points it earned.
class EndGameStatControl2 : public platform::Behaviour {
public:
    platform::Text *place = nullptr, *score = nullptr;
    void Initialize(int placeNumber, double points);
};

// The yes/no ask dialog and the help popups: a header (upper case), a message, two optional captions.
class HelpPopupControl : public platform::Behaviour {
public:
    static constexpr const char* DefaultContinue = "ДА";
    static constexpr const char* DefaultCancel = "НЕТ";
    platform::Text* continueText = nullptr;
    platform::Text* cancelText = nullptr;

    void Start() override;
    void Initialize(const std::string& headerText, const std::string& messageText,
                    const std::string& continueCaption = {}, const std::string& cancelCaption = {});

private:
    void Bind();
    platform::Text* header = nullptr;
    platform::Text* message = nullptr;
};

// The card that presents a calculation rule: its generic example, operand range, result bound, level
// number and points.
class RuleDescriptionControl : public platform::Behaviour {
public:
    platform::Text *exampleGenericText = nullptr, *exampleDifficulty = nullptr, *rangeValues = nullptr;
    platform::Text *maxResultValue = nullptr, *scoreValue = nullptr;
    // A row outside 0..261 is a programming error (std::out_of_range).
    void Initialize(int ruleIndex, const std::string& genericExampleString);
};

} // namespace zk
