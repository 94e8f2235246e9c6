#pragma once
// Small behaviours that screens attach to their controls: toggle buttons of four kinds, a tint for toggle
// labels, press sounds, the global mute that follows the sound setting, the caret order of a name field
// and the rating stars. They hold no game state.
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/signal.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk {

// An on/off button drawn by swapping its image and label (the sound and tutorial switches of the
// settings). The labels follow the language when their phrases exist.
class ToggleButtonNew : public platform::Behaviour {
public:
    struct Color8 {
        int r = 0, g = 0, b = 0;
    };
    platform::Image* buttonImage = nullptr;
    platform::Sprite imageOn, ImageOff;
    bool defaultState = false;
    std::string textOn, textOff;
    std::string phraseNameOn, phraseNameOff;
    Color8 colorOn{255, 255, 255}, colorOff{255, 255, 255};
    platform::Signal<> OnValueChanged;

    bool IsOn() const { return defaultState; }
    void SetIsOn(bool value);
    void Initialize(bool value) { SetIsOn(value); }
    void UpdateLocalization();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw(bool notify);
    platform::Button* button = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Color _colorOn, _colorOff;
    unsigned localizationListener = 0;
};

class ToggleButtonsGroup;

// A toggle drawn by its animator's flag "On", alone or one of a group of which one is on. The animated
// helpers here show their state again whenever they are shown: an animator shown again starts over.
class ToggleButtonState : public platform::Behaviour {
public:
    ToggleButtonsGroup* Group = nullptr;
    bool Default = false;
    std::string TextOn, TextOff;
    platform::Signal<> OnValueChanged;

    bool On() const { return on; }
    void SetOn(bool value);
    void ToggleState();
    void Off() { Switch(false); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    friend class ToggleButtonsGroup;
    void Switch(bool value);
    platform::Animator* animator = nullptr;
    platform::Text* buttonText = nullptr;
    bool on = false;
};

class ToggleButtonsGroup : public platform::Behaviour {
public:
    void Awake() override;
    void Toggle(ToggleButtonState& member);
    const std::vector<ToggleButtonState*>& Members() const { return buttons; }
    ToggleButtonState* LastButton() const { return lastButton; }

private:
    std::vector<ToggleButtonState*> buttons;
    ToggleButtonState* lastButton = nullptr;
};

// A simpler animated toggle that keeps the button's other listeners.
class ToggleHelper : public platform::Behaviour {
public:
    std::string textOn, textOff;
    bool Toggle() const { return state; }
    void SetToggle(bool value);
    void OnEnable() override;
    void Start() override;

private:
    void Show();
    platform::Button* button = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Animator* animator = nullptr;
    bool state = true;
};

// Tints the child text "Text" of a toggle control by its state.
class ToggleButtonColorHelperControl : public platform::Behaviour {
public:
    platform::Color defaultColor = platform::Color::Black();
    platform::Color selectedColor = platform::Color::White();
    void Start() override;

private:
    void Apply(bool on);
    platform::Text* buttonText = nullptr;
};

// Adds the click sound, once, to every press clip of its animator.
class ButtonPressAudioHandler : public platform::Behaviour {
public:
    void Start() override;
    void PlaySingleClip();

private:
    platform::AudioSource* clickAudioSource = nullptr;
};

// Plays its source when the scene's button calls it.
class ButtonSoundControl : public platform::Behaviour {
public:
    platform::AudioSource* clip = nullptr;
    void PlaySource();
};

// The global listener volume follows the sound setting.
class AudioListenerHelper : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnSoundOff();
    void OnSoundOn();
};

// Keeps an input field's caret drawn above its background and below its text.
class InputHelper : public platform::Behaviour {
public:
    void Start() override { Fix(); }
    void OnTransformChildrenChanged() override { Fix(); }

private:
    void Fix();
};

class StarsControl;

class StarItemControl : public platform::Behaviour {
public:
    bool On() const { return on; }
    void SetOn(bool value);
    void SetStarState(int index);
    void Awake() override;
    void OnEnable() override;

private:
    platform::Animator* animator = nullptr;
    StarsControl* stars = nullptr;
    bool on = false;
};

// A row of stars: a tap lights the stars up to the one tapped; a second tap on the same star clears them.
class StarsControl : public platform::Behaviour {
public:
    int Rate() const { return state ? starIndex + 1 : 0; }
    void SetRate(int stars) { Initialize(stars - 1); }
    void Reset();
    void Initialize(int index);
    void Awake() override;
    const std::vector<StarItemControl*>& Stars() const { return stars; }

private:
    void Light(int from, int to, bool value);
    std::vector<StarItemControl*> stars;
    int starIndex = -1;
    bool state = false;
};

} // namespace zk
