/*
 * Opens and closes buttons and canvas groups on the game's shared events, and reports an effect's
 * start and end as events of its own. The blockers subscribe in OnEnable and drop out in
 * OnDisable, so an event raised while one is disabled passes it by. Each keeps its own state: a
 * button and its canvas group can disagree.
 */
#include "play/widgets/input_blockers.h"

#include "core/events/game_event_manager.h"
#include "platform/animation/particles.h"
#include "platform/audio/audio.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "ui/theme.h"

namespace zk {
namespace {
using H = GameEventManager;
}

// ----- ButtonClickHandler

void ButtonClickHandler::OnEnable() {
    H::OnBlockUI.Subscribe(this, "Block", [this] { interactable = false; });
    H::OnUnBlockUI.Subscribe(this, "Open", [this] { interactable = true; });
}

void ButtonClickHandler::OnDisable() {
    H::OnBlockUI.Unsubscribe(this, "Block");
    H::OnUnBlockUI.Unsubscribe(this, "Open");
}

void ButtonClickHandler::OnPointerDown(const platform::PointerEvent&) { buttonPressed = true; }

void ButtonClickHandler::OnPointerUp(const platform::PointerEvent&) {
    if (!buttonPressed || !interactable) return;
    // Cleared before the listeners run, so a second release without a new press does nothing.
    buttonPressed = false;
    OnClick.Invoke();
}

// ----- ButtonStateHelper

void ButtonStateHelper::Awake() {
    button = Object().GetComponent<platform::Selectable>();
    // No sum is shown before the game starts: a tap that the scene's first frames take before StartGame
    // would answer nothing on screen.
    SetInteractable(false);
}

void ButtonStateHelper::SetInteractable(bool value) {
    // Writes only on a change, so an answer followed by the timer's stop switches the button off
    // once.
    if (button && button->Interactable() != value) button->SetInteractable(value);
}

void ButtonStateHelper::OnEnable() {
    H::OnStartGame.Subscribe(this, "Start", [this] {
        buttonIsBlocked = false;
        SetInteractable(true);
    });
    H::OnOptionPressed.Subscribe(this, "Off", [this](int, double) {
        if (!buttonIsBlocked) SetInteractable(false);
    });
    H::OnTimerStopped.Subscribe(this, "Off", [this](double) {
        if (!buttonIsBlocked) SetInteractable(false);
    });
    H::OnExampleComplete.Subscribe(this, "On", [this] {
        // Once OnPuzzleEmpty has set the block, an example completed afterwards leaves the button
        // off; only OnStartGame lifts it.
        if (!buttonIsBlocked) SetInteractable(true);
    });
    H::OnPuzzleEmpty.Subscribe(this, "Block", [this] {
        buttonIsBlocked = true;
        SetInteractable(false);
    });
}

void ButtonStateHelper::OnDisable() {
    H::OnStartGame.Unsubscribe(this, "Start");
    H::OnOptionPressed.Unsubscribe(this, "Off");
    H::OnTimerStopped.Unsubscribe(this, "Off");
    H::OnExampleComplete.Unsubscribe(this, "On");
    H::OnPuzzleEmpty.Unsubscribe(this, "Block");
}

// ----- CanvasHelper

void CanvasHelper::Awake() { canvasGroup = Object().GetComponent<platform::CanvasGroup>(); }

void CanvasHelper::SetInteractable(bool value) {
    if (canvasGroup) canvasGroup->SetInteractable(value);
}

void CanvasHelper::OnEnable() {
    H::OnTimerStopped.Subscribe(this, "Off", [this](double) { SetInteractable(false); });
    H::OnBlockUI.Subscribe(this, "Off", [this] { SetInteractable(false); });
    H::OnPuzzleEmpty.Subscribe(this, "Off", [this] { SetInteractable(false); });
    // Nothing is latched here: this reopens the group whatever closed it, even OnPuzzleEmpty,
    // unlike the block in ButtonStateHelper.
    H::OnUnBlockUI.Subscribe(this, "On", [this] { SetInteractable(true); });
}

void CanvasHelper::OnDisable() {
    H::OnTimerStopped.Unsubscribe(this, "Off");
    H::OnBlockUI.Unsubscribe(this, "Off");
    H::OnPuzzleEmpty.Unsubscribe(this, "Off");
    H::OnUnBlockUI.Unsubscribe(this, "On");
}

// ----- EmitterHelper

void EmitterHelper::Start() { fx = Object().GetComponent<platform::ParticleSystem>(); }

void EmitterHelper::Update() {
    if (!fx) return;
    // Compares the effect with what the last update found, so a start or an end raises one event;
    // an effect that starts and ends between two updates raises none. The flag changes first, so
    // listeners read the new state from Playing().
    if (playing && fx->IsStopped()) {
        playing = false;
        H::Event_ExampleFxComplete();
    } else if (!playing && fx->IsPlaying()) {
        playing = true;
        H::Event_ExampleFx();
    }
}

// ----- OptionSoundControl

void OptionSoundControl::Awake() {
    HandleMessage("PlayCorrect", [this] { PlayCorrect(); });
    HandleMessage("PlayIncorrect", [this] { PlayIncorrect(); });
}

void OptionSoundControl::PlayCorrect() {
    if (correctSound) correctSound->Play();
}

void OptionSoundControl::PlayIncorrect() {
    if (incorrectSound) incorrectSound->Play();
}

OptionSoundControl& OptionSoundControl::AddTo(platform::GameObject& button, bool soundOn) {
    // Awake only registers the two messages, so it may run before the sources are set below.
    auto& sounds = button.AddComponent<OptionSoundControl>();
    sounds.correctSound = &button.AddComponent<platform::AudioSource>("right");
    sounds.incorrectSound = &button.AddComponent<platform::AudioSource>("wrong");
    sounds.correctSound->SetMute(!soundOn);
    sounds.incorrectSound->SetMute(!soundOn);
    return sounds;
}

platform::GameObject& AddLeavingCurtain(platform::GameObject& canvas) {
    auto& curtain = canvas.AddChild("Curtain");
    curtain.Rect().Stretch();
    // The group carries the transparency while the image keeps its paper colour, so once the
    // curtain is active, raising this one alpha brings it in.
    curtain.AddComponent<platform::CanvasGroup>().SetAlpha(0);
    curtain.AddComponent<platform::Image>().SetColor(ui::theme::Paper);
    curtain.SetActive(false);
    return curtain;
}

} // namespace zk
