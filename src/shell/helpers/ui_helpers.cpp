/*
 * Drives small UI behaviours: toggle buttons alone or in groups, click sounds, the caret's place
 * in an input field and a row of rating stars. The toggles and stars find their parts in Awake or
 * Start, keep their state in a flag, and copy it to the animator, text or colours when it changes.
 * The animated ones set the animator from it again in OnEnable. In a group, a pressed button turns
 * itself on and the group turns off the previous one; a pressed star passes its index to its
 * parent, which lights or darkens the row.
 */
#include "shell/helpers/ui_helpers.h"

#include <algorithm>

#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"

namespace zk {

using platform::GameObject;

namespace {

// Maps 0..255 to 0..1, so 51 becomes 0.2; the result is fully opaque.
platform::Color FromColor8(const ToggleButtonNew::Color8& c) {
    return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f,
            static_cast<float>(c.b) / 255.0f, 1};
}

// The first text among the object's descendants (not the object itself).
platform::Text* FirstTextBelow(GameObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* text = object.Child(i).GetComponentInChildren<platform::Text>()) return text;
    return nullptr;
}

} // namespace

// ----- ToggleButtonNew

void ToggleButtonNew::Awake() {
    button = Object().GetComponent<platform::Button>();
    if (button) {
        button->onClick.RemoveAllListeners();
        // Only a click notifies; SetIsOn and a language change redraw silently, so a listener may
        // call SetIsOn without setting itself off again.
        button->onClick.AddListener([this] {
            defaultState = !defaultState;
            Redraw(true);
        });
    }
    buttonText = FirstTextBelow(Object());
    _colorOn = FromColor8(colorOn);
    _colorOff = FromColor8(colorOff);
}

void ToggleButtonNew::OnEnable() {
    localizationListener =
        platform::Localization::OnLocalizationChanged().AddListener([this] { UpdateLocalization(); });
    UpdateLocalization();
}

void ToggleButtonNew::OnDisable() {
    platform::Localization::OnLocalizationChanged().RemoveListener(localizationListener);
    localizationListener = 0;
}

void ToggleButtonNew::UpdateLocalization() {
    // A phrase that is not found leaves the text as it was.
    if (auto found = platform::Localization::Find(phraseNameOn)) textOn = *found;
    if (auto found = platform::Localization::Find(phraseNameOff)) textOff = *found;
    Redraw(false);
}

void ToggleButtonNew::SetIsOn(bool value) {
    defaultState = value;
    Redraw(false);
}

void ToggleButtonNew::Redraw(bool notify) {
    if (buttonImage) buttonImage->SetSprite(defaultState ? imageOn : ImageOff);
    if (buttonText) {
        // A label without a text of its own keeps the one the scene gave it.
        const std::string& shown = defaultState ? textOn : textOff;
        if (!shown.empty()) buttonText->SetText(shown);
        buttonText->SetColor(defaultState ? _colorOn : _colorOff);
    }
    if (notify) OnValueChanged.Invoke();
}

// ----- ToggleButtonState and ToggleButtonsGroup

void ToggleButtonState::Awake() {
    animator = Object().GetComponent<platform::Animator>();
    buttonText = FirstTextBelow(Object());
}

void ToggleButtonState::OnEnable() {
    if (animator) animator->SetBool("On", on);
}

void ToggleButtonState::Start() {
    if (!Default) return;
    on = true;
    if (buttonText && !TextOn.empty()) buttonText->SetText(TextOn);
    if (animator) animator->SetBool("On", true);
}

void ToggleButtonState::Switch(bool value) {
    on = value;
    if (animator) animator->SetBool("On", value);
    // An empty TextOn means the label is not this toggle's to write, in either state.
    if (buttonText && !TextOn.empty()) buttonText->SetText(value ? TextOn : TextOff);
}

void ToggleButtonState::SetOn(bool value) {
    Switch(value);
    if (animator) animator->SetTrigger("Normal");
}

void ToggleButtonState::ToggleState() {
    if (Group) {
        // In a group a button that is on stays on when pressed and raises no event; it goes off
        // when another member is pressed.
        if (on) return;
        Switch(true);
        // The group turns the previous button off through SetOn, which does not raise
        // OnValueChanged.
        Group->Toggle(*this);
    } else {
        Switch(!on);
    }
    OnValueChanged.Invoke();
}

void ToggleButtonsGroup::Awake() {
    buttons.clear();
    lastButton = nullptr;
    // Searches from the root, so members may sit anywhere in the tree; the Group pointer decides
    // who belongs. If several are Default, the last one found counts.
    for (auto* member : Object().Root().GetComponentsInChildren<ToggleButtonState>()) {
        if (member->Group != this) continue;
        buttons.push_back(member);
        if (member->Default) lastButton = member;
    }
}

void ToggleButtonsGroup::Toggle(ToggleButtonState& member) {
    // The member has already switched itself on, so it must not be turned off as its own
    // predecessor.
    if (lastButton && lastButton != &member) lastButton->SetOn(false);
    lastButton = &member;
}

// ----- ToggleHelper

void ToggleHelper::Start() {
    button = Object().GetComponent<platform::Button>();
    if (button) {
        button->onClick.AddListener([this] {
            state = !state;
            if (animator) animator->SetBool("On", state);
            Show();
        });
    }
    buttonText = FirstTextBelow(Object());
    animator = Object().GetComponent<platform::Animator>();
    if (animator) animator->SetBool("On", state);
    Show();
}

void ToggleHelper::OnEnable() {
    // Before the first start there is nothing to show yet.
    if (!animator) return;
    animator->SetBool("On", state);
    animator->Play(state ? "Normal" : "Normal2");
}

// A toggle without texts of its own leaves its label to whoever writes it.
void ToggleHelper::Show() {
    if (!buttonText || (textOn.empty() && textOff.empty())) return;
    buttonText->SetText(state ? textOn : textOff);
}

void ToggleHelper::SetToggle(bool value) {
    state = value;
    if (animator) {
        animator->SetBool("On", value);
        animator->Play(value ? "Normal" : "Normal2");
    }
    Show();
}

// ----- ToggleButtonColorHelperControl

void ToggleButtonColorHelperControl::Start() {
    buttonText = GameObjectExtension::FindComponentInChilds<platform::Text>(Object(), "Text");
    auto* toggle = Object().GetComponent<platform::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) { Apply(on); });
    // The listener hears later changes only, so a toggle that starts on is coloured here.
    if (toggle->IsOn()) Apply(true);
}

void ToggleButtonColorHelperControl::Apply(bool on) {
    if (buttonText) buttonText->SetColor(on ? selectedColor : defaultColor);
}

// ----- sounds

void ButtonPressAudioHandler::Start() {
    clickAudioSource = Object().GetComponent<platform::AudioSource>();
    HandleMessage("PlaySingleClip", [this] { PlaySingleClip(); });
    auto* animator = Object().GetComponent<platform::Animator>();
    if (!animator || !animator->Controller()) return;
    for (const auto& clip : animator->Controller()->Clips()) {
        const std::string& name = clip->Name();
        // Takes Pressed itself and names that begin with PressedIncorrect, such as
        // PressedIncorrect2; Pressed2 is passed over.
        if (name != "Pressed" && name.rfind("PressedIncorrect", 0) != 0) continue;
        const auto& events = clip->Events();
        const bool has = std::any_of(events.begin(), events.end(), [](const platform::AnimationEvent& e) {
            return e.function == "PlaySingleClip";
        });
        // An event at time 0 makes the clip call the handler registered above as it starts. A clip
        // that already has one is skipped, or one press would sound twice.
        if (!has) clip->AddEvent(0, "PlaySingleClip");
    }
    animator->Rebind();
}

void ButtonPressAudioHandler::PlaySingleClip() {
    if (clickAudioSource) clickAudioSource->Play();
}

void ButtonSoundControl::PlaySource() {
    if (clip) clip->Play();
}

void AudioListenerHelper::OnEnable() {
    // Every Subscribe here needs its match in OnDisable, or the events would go on reaching a
    // disabled object.
    GameEventManager::OnSoundOff.Subscribe(this, &AudioListenerHelper::OnSoundOff);
    GameEventManager::OnSoundOn.Subscribe(this, &AudioListenerHelper::OnSoundOn);
}

void AudioListenerHelper::OnDisable() {
    GameEventManager::OnSoundOff.Unsubscribe(this, &AudioListenerHelper::OnSoundOff);
    GameEventManager::OnSoundOn.Unsubscribe(this, &AudioListenerHelper::OnSoundOn);
}

void AudioListenerHelper::OnSoundOff() { platform::AudioListener::SetVolume(0); }
void AudioListenerHelper::OnSoundOn() { platform::AudioListener::SetVolume(1); }

// ----- InputHelper

void InputHelper::Fix() {
    GameObject& self = Object();
    if (self.ChildCount() < 2) return;
    // The caret comes first or, as this engine's input field makes it, last; second place puts it above
    // the field's face (its first child) and below the text.
    const std::string caretName = self.Name() + " Input Caret";
    // With five children and the caret at 4, it moves to 1 and the old 1 to 3 shift up by one.
    // With two children the last is already at 1 and is left alone.
    for (std::size_t at : {std::size_t{0}, self.ChildCount() - 1}) {
        GameObject& child = self.Child(at);
        if (child.Name() != caretName || at == 1) continue;
        child.SetSiblingIndex(1);
        // A sibling order change moves nothing else; the layout is placed by anchors.
        return;
    }
}

// ----- stars

void StarItemControl::Awake() {
    animator = Object().GetComponent<platform::Animator>();
    if (Object().Parent()) stars = Object().Parent()->GetComponent<StarsControl>();
}

void StarItemControl::OnEnable() {
    if (animator) animator->SetBool("On", on);
}

void StarItemControl::SetOn(bool value) {
    // Skipping an unchanged star keeps its animation from restarting when Light passes over it.
    if (value == on) return;
    on = value;
    if (animator) {
        animator->SetBool("On", value);
        animator->Play("Normal");
    }
}

void StarItemControl::SetStarState(int index) {
    // Flips itself first; Initialize then sets the whole range, which puts this star right again
    // if it was lit and a higher one was the last chosen.
    on = !on;
    if (animator) animator->SetBool("On", on);
    if (stars) stars->Initialize(index);
}

void StarsControl::Awake() { stars = Object().GetComponentsInChildren<StarItemControl>(); }

void StarsControl::Light(int from, int to, bool value) {
    // Clamped at both ends, so Reset on an empty row, with to at -1, does nothing.
    for (int i = std::max(0, from); i <= to && i < static_cast<int>(stars.size()); ++i)
        stars[static_cast<std::size_t>(i)]->SetOn(value);
}

void StarsControl::Initialize(int index) {
    if (index < 0 || index >= static_cast<int>(stars.size())) return;
    // From a dark row, 3 lights 0 to 3; then 1 keeps 0 and 1 and darkens 2 and 3; 1 again darkens
    // both, and once more lights them.
    if (index == starIndex) {
        state = !state;
        Light(0, index, state);
    } else if (!state) {
        state = true;
        starIndex = index;
        Light(0, index, true);
    } else if (index < starIndex) {
        const int old = starIndex;
        starIndex = index;
        Light(0, index, true);
        Light(index + 1, old, false);
    } else {
        const int old = starIndex;
        starIndex = index;
        Light(old, index, true);
    }
}

void StarsControl::Reset() {
    state = false;
    // -1 matches no star, so the next one chosen takes the lighting branch.
    starIndex = -1;
    Light(0, static_cast<int>(stars.size()) - 1, false);
}

} // namespace zk
