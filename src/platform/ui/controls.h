#pragma once
// The operable controls. Each sits on an object that also has a raycast-target graphic (its background
// image), which is what a tap must hit. A control is operable when it is active and enabled, its own
// Interactable is on and every canvas group above it is interactable.
#include <string>
#include <vector>

#include "platform/scene/pointer.h"
#include "platform/scene/signal.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace zk::platform {

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerClickHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsOperable() const;
    bool Pressed() const { return pressed; }
    // Lets go without a click (the window lost focus).
    void CancelPress() { SetPressed(false); }

    // What a tester reads as the control's text (a button's label, a dropdown's value ...).
    virtual std::string ShownText() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // Pointer notifications on the control, whether or not it is interactable.
    Signal<const PointerEvent&> onPointerDown;
    Signal<const PointerEvent&> onPointerUp;

protected:
    virtual void Clicked() {}
    void OnDisable() override;

private:
    void SetPressed(bool value);
    bool interactable = true;
    bool pressed = false;
    Vec2 restScale{1, 1};
};

// A button runs onClick when clicked while operable. Like every control, it is drawn sunk (95 % about its
// centre, with its subtree) while pressed; taps keep using its rest rect.
class Button : public Selectable {
public:
    Signal<> onClick;

protected:
    void Clicked() override { onClick.Invoke(); }
};

class ToggleGroup;

// A toggle shows its Checkmark graphic's object while on. In a group, turning one on turns the others off,
// and a tap on the one that is on does nothing unless AllowSwitchOff.
class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn; }
    // Notifies onValueChanged when the value changes.
    void SetIsOn(bool value);
    // Without notification.
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group; }
    // The object shown while on (usually a child image); may be null.
    void SetCheckmark(GameObject* object);

    Signal<bool> onValueChanged;

protected:
    void Clicked() override;
    void OnDestroy() override;

private:
    void Apply(bool value, bool notify);
    bool isOn = false;
    ToggleGroup* group = nullptr;
    GameObject* checkmark = nullptr;
};

class ToggleGroup : public Behaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    Toggle* ActiveToggle() const;

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);
    std::vector<Toggle*> toggles;
    bool allowSwitchOff = false;
};

// A dropdown shows its current option in its Caption text; a tap opens the list of options over
// everything else (a full-screen layer under the scene's top-most camera), a tap on an option chooses it,
// and a tap beside the list closes it.
class Dropdown : public Selectable {
public:
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    int Value() const { return value; }
    // Clamped to the options; notifies onValueChanged when it changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Shows the current option's text in the caption again (after the options' texts changed).
    void RefreshShownValue();
    void SetCaption(Text* caption);
    bool IsExpanded() const { return list != nullptr; }
    void Hide();
    std::string ShownText() const override;

    // Height of one row of the open list, in layout units.
    void SetItemHeight(float units) { itemHeight = units; }

    Signal<int> onValueChanged;

protected:
    void Clicked() override;
    void OnDisable() override;

private:
    void Show();
    std::vector<std::string> options;
    int value = 0;
    Text* caption = nullptr;
    GameObject* list = nullptr;
    float itemHeight = 80;
};

// A one-line (or wrapped) text entry. A tap focuses it; typed text goes to the focused field, Erase
// deletes its last code point, and a tap elsewhere (or the back key) ends the edit. The caret is a child
// object named "<field name> Input Caret", blinking after the last character.
class InputField : public Selectable {
public:
    const std::string& GetText() const { return text; }
    // Cut to the character limit (in code points); notifies onValueChanged when it changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    int CharacterLimit() const { return characterLimit; }
    // 0 means no limit.
    void SetCharacterLimit(int codePoints);
    void SetTextComponent(Text* shown);
    void SetPlaceholder(Text* placeholder);

    bool IsFocused() const;
    void Focus();
    void EndEdit();

    // From the input entry points, to the focused field.
    void Type(std::string_view utf8);
    void Erase();
    std::string ShownText() const override { return text; }

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    static InputField* Focused();

protected:
    void Clicked() override { Focus(); }
    void OnDisable() override;
    void Update() override;

private:
    void Refresh();
    std::string text;
    int characterLimit = 0;
    Text* shown = nullptr;
    Text* placeholder = nullptr;
    GameObject* caret = nullptr;
};

} // namespace zk::platform
