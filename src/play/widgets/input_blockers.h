#pragma once
// What keeps a second answer from arriving while one is judged, shown and booked, the watch on the
// cell effect that moves an answer on, and the right and wrong sounds of the answer buttons.
#include "platform/audio/audio.h"
#include "platform/scene/pointer.h"
#include "platform/scene/signal.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/controls.h"

namespace zk {

namespace platform {
class ParticleSystem;
}

// A tap handler that fires only while input is not blocked (BlockUI .. UnBlockUI). The pointer that went
// down on it fires on its pointer-up wherever released, if input is open by then.
class ButtonClickHandler : public platform::Behaviour,
                           public platform::PointerDownHandler,
                           public platform::PointerUpHandler {
public:
    platform::Signal<> OnClick;
    bool Interactable() const { return interactable; }
    bool ButtonPressed() const { return buttonPressed; }

    void OnPointerDown(const platform::PointerEvent& event) override;
    void OnPointerUp(const platform::PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable = true;
    bool buttonPressed = false;
};

// Switches the button on its object: off until the game starts, from an answer or a timeout to the next
// example, and for good from the last cell of the picture to the next start.
class ButtonStateHelper : public platform::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Blocked() const { return buttonIsBlocked; }

private:
    void SetInteractable(bool value);
    platform::Selectable* button = nullptr;
    bool buttonIsBlocked = false;
};

// Switches the canvas group on its object: closed from a timeout, BlockUI or the last cell to UnBlockUI.
class CanvasHelper : public platform::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetInteractable(bool value);
    platform::CanvasGroup* canvasGroup = nullptr;
};

// Watches the particle effect on its object: ExampleFx at the first frame it is seen playing,
// ExampleFxComplete at the first frame after it has died out.
class EmitterHelper : public platform::Behaviour {
public:
    void Start() override;
    void Update() override;
    bool Playing() const { return playing; }

private:
    platform::ParticleSystem* fx = nullptr;
    bool playing = false;
};

// The right and wrong answer sounds; the answer buttons' clips call PlayCorrect and PlayIncorrect.
class OptionSoundControl : public platform::Behaviour {
public:
    platform::AudioSource* correctSound = nullptr;
    platform::AudioSource* incorrectSound = nullptr;
    void Awake() override;
    void PlayCorrect();
    void PlayIncorrect();

    // Puts the control and its two sound sources on an answer button, muted when sound is off.
    static OptionSoundControl& AddTo(platform::GameObject& button, bool soundOn);
};

// A full-screen paper layer, hidden and clear until the scene's closing clip fades it in while the scene
// is left; it covers and blocks the screen meanwhile.
platform::GameObject& AddLeavingCurtain(platform::GameObject& canvas);

} // namespace zk
