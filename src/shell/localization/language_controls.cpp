/*
 * A tap on a language button raises the locale event, and the enabled buttons that hear it restyle
 * themselves by comparing the announced locale with their own. The look therefore comes from the
 * event and not from the tap, so a language chosen elsewhere gives the same result. The dropdown
 * listens to the localization's change signal instead and rewrites its option texts in place. Both
 * subscribe while enabled and refresh themselves on enabling, which makes up for changes missed
 * while hidden.
 */
#include "shell/localization/language_controls.h"

#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "shell/helpers/ui_helpers.h"

namespace zk {

void LanguageButton::Awake() {
    button = Object().GetComponent<platform::Button>();
    if (button) {
        // Listeners bound before Awake are dropped here. The new one reads LocaleId at the moment
        // of the tap, so the field may still be set after Awake.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(
            [this] { GameEventManager::Event_OnLocaleSelected(static_cast<int>(LocaleId)); });
    }
    image = GameObjectExtension::FindComponentInChilds<platform::Image>(Object(), "Flag");
    text = GameObjectExtension::FindComponentInChilds<platform::Text>(Object(), "Text");
    if (text) text->SetColor(colorOff);
    if (image) image->SetMaterial(grayscale);
}

void LanguageButton::OnEnable() {
    GameEventManager::OnLocaleSelected.Subscribe(this, &LanguageButton::OnEvent_LocaleSelected);
    // A button shown after the language was chosen starts from the language on screen.
    const Locale shown = platform::Localization::Language() == "Russian" ? Locale::Russian : Locale::English;
    OnEvent_LocaleSelected(static_cast<int>(shown));
}

void LanguageButton::OnDisable() {
    GameEventManager::OnLocaleSelected.Unsubscribe(this, &LanguageButton::OnEvent_LocaleSelected);
}

void LanguageButton::SetSelected(bool) {
    GameEventManager::Event_OnLocaleSelected(static_cast<int>(LocaleId));
}

void LanguageButton::OnEvent_LocaleSelected(int localeId) {
    const bool now = localeId == static_cast<int>(LocaleId);
    // Only a repeated selection is skipped. A deselected button runs on even when nothing changed,
    // which lets the call from OnEnable grey it.
    if (selected && now) return;
    selected = now;
    if (image) image->SetMaterial(now ? nullptr : grayscale);
    if (text) text->SetColor(now ? colorOn : colorOff);
    // A button of a group of which one is on (the chosen language's mark) follows the language, however
    // it was chosen: here, on the other settings screen, or by the device at the first run.
    auto* state = Object().GetComponent<ToggleButtonState>();
    if (!state) return;
    if (state->On() != now) state->SetOn(now);
    if (now && state->Group && state->Group->LastButton() != state) state->Group->Toggle(*state);
}

void DropDownLocalizedItems::Awake() {
    dropdown = Object().GetComponent<platform::Dropdown>();
    // Three items give three blank options. UpdateLocalization returns on an empty list, so
    // without these slots it would never fill in a text.
    if (dropdown) dropdown->SetOptions(std::vector<std::string>(Items.size()));
}

void DropDownLocalizedItems::OnEnable() {
    listener = platform::Localization::OnLocalizationChanged().AddListener([this] { UpdateLocalization(); });
    UpdateLocalization();
}

void DropDownLocalizedItems::OnDisable() {
    platform::Localization::OnLocalizationChanged().RemoveListener(listener);
    listener = 0;
}

void DropDownLocalizedItems::UpdateLocalization() {
    if (!dropdown || dropdown->Options().empty()) return;
    std::vector<std::string> options = dropdown->Options();
    // A phrase that isn't found leaves the option's previous text standing.
    for (std::size_t i = 0; i < Items.size() && i < options.size(); ++i)
        if (auto found = platform::Localization::Find(Items[i].phraseName)) options[i] = *found;
    // The choice is read before the options are replaced and put back without notifying, so a
    // change of language doesn't pass for a choice by the player.
    const int value = dropdown->Value();
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueWithoutNotify(value);
    dropdown->RefreshShownValue();
}

} // namespace zk
