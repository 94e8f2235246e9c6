/*
 * Formats a phrase for the object's Text. The setters, OnEnable and the language signal all end in
 * Refresh, which hands the result to the overridable OnTranslation.
 */
#include "platform/localization/localized_text.h"

#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace zk::platform {

void LocalizedText::SetPhrase(std::string value, std::vector<std::string> arguments) {
    phrase = std::move(value);
    args = std::move(arguments);
    Refresh();
}

void LocalizedText::SetArguments(std::vector<std::string> arguments) {
    args = std::move(arguments);
    Refresh();
}

void LocalizedText::Refresh() {
    if (phrase.empty() || !HasObject()) return;
    if (auto value = Localization::Format(phrase, args)) OnTranslation(*value);
}

void LocalizedText::OnTranslation(const std::string& translation) {
    if (auto* text = Object().GetComponent<Text>()) text->SetText(translation);
}

void LocalizedText::OnEnable() {
    // The handler captures this, so OnDisable has to remove it before the behaviour goes away.
    listener = Localization::OnLocalizationChanged().AddListener([this] { Refresh(); });
    // Catches up with a language change that happened while not listening.
    Refresh();
}

void LocalizedText::OnDisable() { Localization::OnLocalizationChanged().RemoveListener(listener); }

} // namespace zk::platform
