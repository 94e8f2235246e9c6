/*
 * Runs the parts of a match that the player sees: it moves the scene's animator between screens,
 * fills the lobby and prize texts, shows the sums and judges the taps, and keeps the clock and
 * counters. The classes do not call each other; during play they meet through GameEventManager. A
 * tap reaches NetworkControl, which judges it and raises the solving event, and
 * CurrentPlayerStatsControl counts that event. Both need their Initialize before the start event,
 * which draws the first sum and starts the clock but brings neither the goal nor the total.
 */
#include "multiplayer/match_widgets.h"

#include <cmath>
#include <cstdio>

#include "awards/multiplayer_score_data.h"
#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "core/helpers/image_extension.h"
#include "core/text/formatter.h"
#include "platform/localization/localization.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "ui/kit.h"

namespace zk {

using GM = GameEventManager;

// ----- MultiplayerMenuHelper

void MultiplayerMenuHelper::Awake() {
    animator = Object().GetComponent<platform::Animator>();
    // The messages are the event names that the clips call at their end, as listed in
    // MatchScreens::States, so a name changed in one place must change in the other.
    HandleMessage("Event_AchieveState", [this] { Event_AchieveState(); });
    HandleMessage("Event_LazyStartHandled", [this] { Event_LazyStartHandled(); });
    HandleMessage("Event_LazyEndHandled", [this] { Event_LazyEndHandled(); });
    HandleMessage("Event_LazyAchieveHandled", [this] { Event_LazyAchieveHandled(); });
    HandleMessage("Event_LazyErrorHandled", [this] { Event_LazyErrorHandled(); });
}

void MultiplayerMenuHelper::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void MultiplayerMenuHelper::UpdateBool(const char* name, bool state) {
    // The flag is written only when it differs, so repeated calls leave the animator alone.
    if (animator && animator->GetBool(name) != state) animator->SetBool(name, state);
}

void MultiplayerMenuHelper::SetState(std::array<bool, 3> states) {
    for (std::size_t i = 0; i < states.size(); ++i)
        UpdateBool(animatorStates[i], states[i]);
}

// Raises one state flag and leaves the other two as they are, unlike Play_Default with an index,
// which clears them. An index outside 0..2 changes nothing.
void MultiplayerMenuHelper::SetDefaultState(int stateIndex) {
    if (stateIndex >= 0 && stateIndex < static_cast<int>(animatorStates.size()))
        UpdateBool(animatorStates[static_cast<std::size_t>(stateIndex)], true);
}

// A lazy flag stays up until its clip event or this call lowers it. The jumps end with it so that
// a request left from the earlier screen does not act on the new one.
void MultiplayerMenuHelper::ClearLazy() {
    for (const char* flag : {LAZY_START, LAZY_END, LAZY_ACHIEVE, LAZY_ERROR})
        UpdateBool(flag, false);
}

void MultiplayerMenuHelper::Play_Default() {
    if (animator) animator->Play("Default");
    ClearLazy();
}

void MultiplayerMenuHelper::Play_Default(int stateIndex) {
    std::array<bool, 3> states{};
    if (stateIndex >= 0 && stateIndex < static_cast<int>(states.size()))
        states[static_cast<std::size_t>(stateIndex)] = true;
    // The flags are written before the jump, so the Default state begins with them in place. Index
    // 1 gives false, true, false; an index out of range clears all three.
    SetState(states);
    Play_Default();
}

void MultiplayerMenuHelper::Play_DefaultLobby() {
    if (animator) animator->Play("DefaultLobby");
    ClearLazy();
}

void MultiplayerMenuHelper::Play_Screen(const std::string& state) {
    if (!animator) return;
    // A trigger raised but not yet used up could move the animator straight on from the new
    // screen. The list has to hold every name that the Play_ methods pass to Trigger.
    for (const char* trigger : {"Next", "Back", "Ask", "Info", "Achieve", "Stop"})
        animator->ResetTrigger(trigger);
    animator->Play(state);
    ClearLazy();
}

// ----- LobbyMatchSettings

const char* LobbyMatchSettings::ModeCaption(int mode) {
    switch (mode) {
    case 0:
        return "Низкая по игрокам";
    case 1:
        return "Средняя по игрокам";
    case 2:
        return "Максимальная по игрокам";
    default:
        return nullptr;
    }
}

const char* LobbyMatchSettings::ModeIcon(int mode) {
    switch (mode) {
    case 0:
        return "minus";
    case 1:
        return "statistics";
    case 2:
        return "plus";
    default:
        return nullptr;
    }
}

void LobbyMatchSettings::DifficultyLevel(int mode) {
    if (const char* caption = ModeCaption(mode); caption && difficultyLevel)
        difficultyLevel->SetText(caption);
    // Mode 1 loads "UI/Icons/Ink/statistics". The caption and the icon are tested apart, so either
    // widget may be absent without stopping the other.
    if (const char* icon = ModeIcon(mode); icon && difficultyIcon)
        difficultyIcon->SetSprite(platform::Resources::LoadSprite(std::string("UI/Icons/Ink/") + icon));
}

void LobbyMatchSettings::ExamplesCount(int count) {
    if (examplesCount) examplesCount->SetText(std::to_string(count));
}

void LobbyMatchSettings::MaxPlayersCount(int count) {
    // Show writes through playersCount without a test, so both setters must return here when it is
    // null.
    if (!playersCount) return;
    maxPlayersCount = count;
    Show();
}

void LobbyMatchSettings::CurrentPlayersCount(int count) {
    if (!playersCount) return;
    currentPlayersCount = count;
    Show();
}

void LobbyMatchSettings::Show() {
    // 3 players in a room for 8 read "3 / 8"; a number not yet set shows as 0.
    playersCount->SetText(std::to_string(currentPlayersCount) + " / " + std::to_string(maxPlayersCount));
}

// ----- ScoreFieldControl

void ScoreFieldControl::Bind() {
    // Start and Initialize both come here, in either order, and the flag keeps the score lists
    // from being filled twice. The pages must be in prizePage before the first call, because later
    // ones are not looked up.
    if (bound) return;
    bound = true;
    auto scoreText = [](platform::GameObject* page, const char* place) -> platform::Text* {
        platform::GameObject* holder = page ? GameObjectExtension::FindObjectInChilds(*page, place) : nullptr;
        return holder ? GameObjectExtension::FindComponentInChilds<platform::Text>(*holder, "Score")
                      : nullptr;
    };
    for (auto* page : prizePage) {
        // One entry is pushed for each page, null when its text is not found, so that an index
        // into prizePage fits all three lists.
        score1.push_back(scoreText(page, "Score 1"));
        score2.push_back(scoreText(page, "Score 2"));
        // The page of a match of two shows no third place.
        score3.push_back(page && page->FindChild("Score 3") ? scoreText(page, "Score 3") : nullptr);
    }
}

void ScoreFieldControl::Initialize(int totalPlayers) {
    Bind();
    // The stored value starts at -1, so the first real count passes; the same count again does no
    // work.
    if (totalPlayers == maxPlayersValue) return;
    maxPlayersValue = totalPlayers;
    if (totalPlayers <= 1) {
        // A lone player has no places to win, so no page is shown.
        for (auto* page : prizePage)
            if (page) page->SetActive(false);
        return;
    }
    const int players =
        totalPlayers < MultiplayerScoreData::MaxPlayers ? totalPlayers : MultiplayerScoreData::MaxPlayers;
    // Row n - 1 holds the prizes for n players: 2 players read row 1 and use page 0, 3 read row 2
    // and use page 1. A count above MaxPlayers takes the last row instead of reading past the
    // table.
    const auto& row = MultiplayerScoreData::Data[static_cast<std::size_t>(players - 1)];
    const std::size_t page = players == 2 ? 0 : 1;
    if (page < prizePage.size()) {
        auto write = [&](std::vector<platform::Text*>& texts, int value) {
            if (page < texts.size() && texts[page]) texts[page]->SetText("+ " + Formatter::ToString(value));
        };
        write(score1, row[0]);
        write(score2, row[1]);
        write(score3, row[2]);
    }
    for (std::size_t i = 0; i < prizePage.size(); ++i)
        if (prizePage[i]) prizePage[i]->SetActive(i == page);
}

// ----- NetworkWinAchievementControl

void NetworkWinAchievementControl::Initialize(const std::string& headerText, int points,
                                              platform::Sprite iconScore) {
    if (header) header->SetText(headerText);
    if (score) {
        // 5 points give "+ 5 " and the localized word, or "points" when there is no translation.
        score->SetText("+ " + Formatter::ToString(points) + " " +
                       platform::Localization::Get("Points").value_or("points"));
    }
    if (icon) ImageExtension::CenterSprite(*icon, std::move(iconScore), true);
}

// ----- NetworkControl

void NetworkControl::Awake() { panel.Bind(exampleTextField, buttons); }

void NetworkControl::OnEnable() {
    GM::OnStartGame.Subscribe(this, &NetworkControl::OnFirst);
    GM::OnOptionPressed.Subscribe(this, &NetworkControl::OnEvent_OptionPressed);
    GM::OnExampleComplete.Subscribe(this, &NetworkControl::OnEvent_NextExample);
    GM::OnEndGame.Subscribe(this, &NetworkControl::OnEvent_EndGame);
}

void NetworkControl::OnDisable() {
    GM::OnStartGame.Unsubscribe(this, &NetworkControl::OnFirst);
    GM::OnOptionPressed.Unsubscribe(this, &NetworkControl::OnEvent_OptionPressed);
    GM::OnExampleComplete.Unsubscribe(this, &NetworkControl::OnEvent_NextExample);
    GM::OnEndGame.Unsubscribe(this, &NetworkControl::OnEvent_EndGame);
}

void NetworkControl::Initialize(int totalExamplesCount, int maxDifficultyLevel, std::uint64_t seed) {
    // A new generator drops what an earlier match left in it. A new control has finished set, so
    // taps count only once this method has cleared it.
    networkMathManager = NetworkObject();
    networkMathManager.Initialize(totalExamplesCount, maxDifficultyLevel, seed);
    goal = totalExamplesCount;
    answered = 0;
    finished = false;
}

void NetworkControl::OnFirst() { GenerateNextExample(); }

void NetworkControl::GenerateNextExample() {
    exampleResult = networkMathManager.GenerateNextExample();
    panel.Show(exampleResult);
}

void NetworkControl::OnEvent_OptionPressed(int optionIndex, double seconds) {
    // A tap after the last answer, or after a stop, would count as one more.
    if (finished || answered >= goal) return;
    ++answered;
    // The tap is judged against the example on the panel, so this must come before the next one is
    // generated.
    const bool right = AnswerPanel::IsRight(exampleResult, optionIndex, TEST_MODE);
    const auto result = right ? AnswerResultType::Correct : AnswerResultType::Incorrect;
    GM::Event_ExampleSolving(result, seconds);
    networkMathManager.Event_ExampleSolving(result, seconds);
    // With a goal of 10, the tenth tap sets the flag; the completion event that follows then draws
    // no eleventh example.
    if (answered >= goal) finished = true;
}

void NetworkControl::OnEvent_NextExample() {
    if (!finished) GenerateNextExample();
}

// ----- CurrentPlayerStatsControl

std::string CurrentPlayerStatsControl::QualityText(int correctAnswers, int solvedAnswers) {
    if (solvedAnswers <= 0) return "0";
    // Multiplying first keeps the whole-number division useful: 2 of 3 gives 200 / 3 = 66, cut and
    // not rounded, while 2 / 3 first would give 0.
    return std::to_string(correctAnswers * 100 / solvedAnswers) + "%";
}

std::string CurrentPlayerStatsControl::ClockText(double seconds) {
    const double minutes = std::floor(seconds / 60);
    double rest = std::fmod(seconds, 60.0);
    // Without this limit 59.7 s would round up to "00:60"; it shows "00:59". Below it the seconds
    // round to the nearest: 125.7 s leaves 5.7 and shows "02:06".
    if (rest > 59) rest = 59;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", std::lround(minutes), std::lround(rest));
    return buffer;
}

void CurrentPlayerStatsControl::Initialize(int totalCount) {
    time = 0;
    totalExamplesCount = totalCount;
    solved = correct = 0;
    isRunning = false;
    Refresh();
}

// Restarts the counters and the clock but keeps the total that Initialize stored, so the start
// event can call it without knowing the total.
void CurrentPlayerStatsControl::InitializeGameStats(bool runTimer) {
    time = 0;
    solved = correct = 0;
    isRunning = runTimer;
    Refresh();
}

void CurrentPlayerStatsControl::OnEnable() {
    // A lambda cannot be compared with another, so these handlers go by name, and OnDisable must
    // use the same names to remove them.
    GM::OnStartGame.Subscribe(this, "stats start", [this] { OnStart(); });
    GM::OnPauseGame.Subscribe(this, "stats pause", [this] { Run(false); });
    // Resuming only sets the running flag, so the clock goes on from the time at which it was
    // paused.
    GM::OnResumeGame.Subscribe(this, "stats resume", [this] { Run(true); });
    GM::OnLeaveGame.Subscribe(this, "stats leave", [this] { Run(false); });
    GM::OnEndGame.Subscribe(this, "stats end", [this] { Run(false); });
    GM::OnExampleSolving.Subscribe(this, &CurrentPlayerStatsControl::OnSolving);
}

void CurrentPlayerStatsControl::OnDisable() {
    GM::OnStartGame.Unsubscribe(this, "stats start");
    GM::OnPauseGame.Unsubscribe(this, "stats pause");
    GM::OnResumeGame.Unsubscribe(this, "stats resume");
    GM::OnLeaveGame.Unsubscribe(this, "stats leave");
    GM::OnEndGame.Unsubscribe(this, "stats end");
    GM::OnExampleSolving.Unsubscribe(this, &CurrentPlayerStatsControl::OnSolving);
}

void CurrentPlayerStatsControl::OnStart() { InitializeGameStats(true); }

void CurrentPlayerStatsControl::OnSolving(AnswerResultType result, double) {
    ++solved;
    // A wrong answer raises the solved count alone, so the quality falls: 1 of 1 is 100%, and one
    // mistake later 1 of 2 is 50%.
    if (result == AnswerResultType::Correct) ++correct;
    Refresh();
}

void CurrentPlayerStatsControl::Update() {
    if (!isRunning || !platform::Engine::Exists()) return;
    time += platform::Engine::Current().DeltaSeconds();
    // Only the clock text is written each frame; the counters change by events, which call
    // Refresh.
    if (playedTime) playedTime->SetText(ClockText(time));
}

void CurrentPlayerStatsControl::Refresh() {
    if (examplesCount)
        examplesCount->SetText(std::to_string(solved) + " / " + std::to_string(totalExamplesCount));
    if (correctCount) correctCount->SetText(std::to_string(correct));
    if (quality) quality->SetText(QualityText(correct, solved));
    if (playedTime) playedTime->SetText(ClockText(time));
}

} // namespace zk
