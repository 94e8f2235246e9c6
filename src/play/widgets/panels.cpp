/*
 * Turns plain values into the texts of shared panels and switches between numbered panels. Callers
 * push data in through setters and Initialize calls; numbers go through the formatter and fixed
 * words through localization, and a text component that is null is skipped. Little state is kept:
 * the number of the panel on show, and the popup's two texts, which are looked up by child name
 * before they are first written.
 */
#include "play/widgets/panels.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "arithmetic/rules/rule_data.h"
#include "core/helpers/game_object_extension.h"
#include "core/text/formatter.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "ui/sign_glyphs.h"
#include "ui/text_case.h"

namespace zk {
namespace {

void Write(platform::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

std::string Phrase(std::string_view name) {
    // A key without a translation is shown as itself, so a missing entry for "Place" still gives
    // "3 Place" and not a gap.
    return platform::Localization::Get(name).value_or(std::string(name));
}

} // namespace

// ----- WaitablePanelControl

void WaitablePanelControl::ShowPanel(int panelId, const std::optional<std::string>& panelMessage) {
    if (interactableControl) interactableControl->SetInteractable(panelId == 0);
    // Done before the early return below, so a second call for the panel already on show can still
    // change its text. Without a message the old text stays.
    if (panelMessage && waitingText) waitingText->SetText(*panelMessage);
    if (panelId == currentPanelId) return;
    // Looked up before the old panel is hidden: a bad number throws while currentPanelId still
    // names the panel on show. A negative number turns into a huge index in the cast and throws as
    // well.
    platform::GameObject* next = panels.at(static_cast<std::size_t>(panelId));
    if (auto* shown = panels.at(static_cast<std::size_t>(currentPanelId))) shown->SetActive(false);
    if (next) next->SetActive(true);
    currentPanelId = panelId;
}

// ----- EndGameStatControl

void EndGameStatControl::TotalCount(int value) { Write(totalCount, Formatter::ToString(value)); }
void EndGameStatControl::CorrectCount(int value) { Write(correctCount, Formatter::ToString(value)); }
void EndGameStatControl::AchievmenetCount(int value) { Write(achievementCount, Formatter::ToString(value)); }
void EndGameStatControl::DifficultyLevel(int value) { Write(difficultyLevel, std::to_string(value)); }
void EndGameStatControl::ScoreCount(double value) { Write(scoreCount, Formatter::ToString(value)); }
void EndGameStatControl::TimePlayed(double seconds) { Write(timePlayed, TimeText(seconds)); }

std::string EndGameStatControl::TimeText(double seconds) {
    // Rounded to milliseconds first and only then cut to whole seconds, so a tiny floating error
    // does not cost a second: 59.9996 becomes 60000 ms and "00:01:00", while 59.9 stays
    // "00:00:59".
    const long long totalMs = std::llround(seconds * 1000.0);
    const long long totalSeconds = totalMs / 1000;
    const long long days = totalSeconds / 86'400;
    char buffer[64];
    // Hours wrap at 24 because whole days go in front: 90061 seconds give "1d 01:01:01".
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", totalSeconds / 3600 % 24,
                  totalSeconds / 60 % 60, totalSeconds % 60);
    return days > 0 ? std::to_string(days) + "d " + buffer : std::string(buffer);
}

void EndGameStatControl2::Initialize(int placeNumber, double points) {
    // No place is booked after a match stopped while the player was still playing: the line says so.
    Write(place,
          placeNumber > 0 ? std::to_string(placeNumber) + " " + Phrase("Place") : Phrase("Net_Stopped"));
    Write(score, "+ " + Formatter::ToString(points) + " " + Phrase("Points"));
}

// ----- HelpPopupControl

void HelpPopupControl::Bind() {
    auto text = [this](std::string_view name) -> platform::Text* {
        auto* found = GameObjectExtension::FindObjectInChilds(Object(), name);
        return found ? found->GetComponent<platform::Text>() : nullptr;
    };
    header = text("Header");
    message = text("Text");
}

void HelpPopupControl::Start() { Bind(); }

void HelpPopupControl::Initialize(const std::string& headerText, const std::string& messageText,
                                  const std::string& continueCaption, const std::string& cancelCaption) {
    // A popup filled in the frame it was built in has not started yet; its texts are found all the same.
    if (!header || !message) Bind();
    Write(header, ui::ToUpperText(headerText));
    Write(message, messageText);
    // An empty caption restores the default, so a popup used again does not keep the caption of
    // its previous question.
    if (continueText) continueText->SetText(continueCaption.empty() ? DefaultContinue : continueCaption);
    if (cancelText) cancelText->SetText(cancelCaption.empty() ? DefaultCancel : cancelCaption);
}

// ----- RuleDescriptionControl

void RuleDescriptionControl::Initialize(int ruleIndex, const std::string& genericExampleString) {
    // Checked before the cast below, which would turn a negative row into a huge index.
    if (ruleIndex < 0 || ruleIndex >= RuleData::Count) throw std::out_of_range("rule row");
    const ExampleRuleMath& rule = RuleData::Data()[static_cast<std::size_t>(ruleIndex)];
    Write(exampleGenericText, ui::ShownSigns(ui::ToLowerText(genericExampleString)));
    Write(rangeValues, Phrase("From") + " " + Formatter::ToString(rule.Min()) + " " + Phrase("To") + " " +
                           Formatter::ToString(rule.Max()));
    Write(maxResultValue, Formatter::ToString(rule.Result()));
    // Rows count from 0 and shown levels from 1: row 0 is level 1.
    Write(exampleDifficulty, Formatter::ToString(ruleIndex + 1));
    Write(scoreValue, Formatter::ToString(static_cast<double>(rule.Score())));
}

} // namespace zk
