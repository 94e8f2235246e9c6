/*
 * Turns pointer events into presses, value changes, an open option list or text focus. Selectable
 * tracks the press and passes a click to Clicked() only while the control is operable; each kind
 * of control reacts there. Setters store the new state before they notify, so listeners read the
 * current value. The focused field is kept in the engine's internals, so one field at most has the
 * focus.
 */
#include "platform/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/camera.h"
#include "platform/scene/engine_impl.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/utf8_text.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace zk::platform {

// ----- Selectable

void Selectable::SetInteractable(bool value) {
    if (value == interactable) return;
    interactable = value;
    // A control switched off in the middle of a press must not stay drawn as pressed.
    if (!value) SetPressed(false);
    Engine::MarkChanged();
}

bool Selectable::IsOperable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Object());
}

std::string Selectable::ShownText() const {
    // The first active, non-empty text in the subtree is the one reported.
    for (auto* t : Object().GetComponentsInChildren<Text>())
        if (t->IsActiveAndEnabled() && !t->GetText().empty()) return t->GetText();
    return {};
}

void Selectable::SetPressed(bool value) {
    if (value == pressed) return;
    pressed = value;
    Engine::MarkChanged();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    // Listeners run before the operable check, so one that switches the control off here also
    // prevents the press.
    onPointerDown.Invoke(event);
    if (IsOperable()) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Released without an operable check, since the control may have been switched off since the
    // press.
    SetPressed(false);
    onPointerUp.Invoke(event);
}

void Selectable::OnPointerClick(const PointerEvent&) {
    if (IsOperable()) Clicked();
}

void Selectable::OnDisable() { SetPressed(false); }

// ----- Toggle

void Toggle::SetCheckmark(GameObject* shownWhileOn) {
    checkmark = shownWhileOn;
    if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::Apply(bool value, bool notify) {
    // This return also makes repeated calls from a group or a listener harmless, as they find the
    // value already set.
    if (value == isOn) return;
    isOn = value;
    if (checkmark) checkmark->SetActive(isOn);
    Engine::MarkChanged();
    // The others are switched off before this toggle notifies. With A on, turning B on sends A's
    // false first and then B's true. A notifies even when B was set without notification.
    if (isOn && group) group->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOn(bool value) { Apply(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaves the old group before joining the new one, so a toggle is listed in one group at most.
    if (group) group->Unregister(*this);
    group = newGroup;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on turns the other members off.
        if (isOn) group->TurnedOn(*this);
    }
}

void Toggle::Clicked() {
    // Limits taps only; SetIsOn(false) can still leave the group with none on.
    if (isOn && group && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn);
}

void Toggle::OnDestroy() {
    // The group holds plain pointers, so a destroyed toggle has to take itself off the list.
    if (group) group->Unregister(*this);
    group = nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.push_back(&toggle);
}
void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles, &toggle); }
void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Walks a copy, because SetIsOn() runs listeners that may add or remove members.
    for (auto* t : std::vector<Toggle*>(toggles))
        if (t != &toggle && t->IsOn()) t->SetIsOn(false);
}
void ToggleGroup::OnDestroy() {
    // SetGroup(nullptr) erases the toggle from the member list, so the loop needs a copy here too.
    for (auto* t : std::vector<Toggle*>(toggles))
        t->SetGroup(nullptr);
}
Toggle* ToggleGroup::ActiveToggle() const {
    for (auto* t : toggles)
        if (t->IsOn()) return t;
    return nullptr;
}

// ----- Dropdown

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // The inner max keeps the upper bound at 0 for an empty list. Cutting five options to three
    // moves value 4 to 2, without notification.
    value = std::clamp(value, 0, std::max(0, static_cast<int>(options.size()) - 1));
    RefreshShownValue();
}
void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}
void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::SetValueWithoutNotify(int index) {
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    value = index;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and notifies
    // nobody.
    if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::RefreshShownValue() {
    // With no options the value is still 0, so the size check guards the index and the caption is
    // emptied.
    if (caption) caption->SetText(value < static_cast<int>(options.size()) ? options[value] : std::string());
    Engine::MarkChanged();
}

void Dropdown::SetCaption(Text* shown) {
    caption = shown;
    RefreshShownValue();
}

std::string Dropdown::ShownText() const {
    return value < static_cast<int>(options.size()) ? options[value] : std::string();
}

void Dropdown::Clicked() {
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Hide() {
    if (!list) return;
    GameObject* open = list;
    // Cleared before the destruction, so IsExpanded() is already false and a nested Hide() returns
    // at once.
    list = nullptr;
    GameObject::Destroy(*open);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the camera's object or the root rather than under the dropdown, and its
    // listeners hold this dropdown's pointer, so it must be closed here.
    Hide();
}

void Dropdown::Show() {
    if (options.empty()) return;
    // The list lives under the top-most camera's object, last, so it is drawn over everything and a tap
    // beside it lands on its blocker.
    Camera* top = nullptr;
    // With >=, the later of two cameras of equal depth wins.
    for (auto* c : Object().Root().GetComponentsInChildren<Camera>())
        if (c->IsActiveAndEnabled() && (!top || c->Depth() >= top->Depth())) top = c;
    GameObject& layerParent = top ? top->Object() : Object().Root();
    GameObject& layer = layerParent.AddChild(Object().Name() + " List");
    layer.Rect().Stretch();
    auto& blocker = layer.AddComponent<Image>();
    // Invisible, but still the graphic that a tap beside the list hits.
    blocker.SetColor(Color::Clear());
    auto& closer = layer.AddComponent<Button>();
    closer.onClick.AddListener([this] { Hide(); });

    // The options, one row each, stacked upwards from the dropdown's top edge so the list opens above.
    const RectF own = Object().ScreenRect();
    const RectF area = layerParent.ScreenRect();
    // Screen rectangles are in pixels and placement is in layout units; the lower bound avoids
    // division by zero.
    const float ppu = std::max(layerParent.PixelsPerUnit(), 1e-6f);
    const float width = own.width / ppu;
    const float left = (own.x - area.x) / ppu;
    const float count = static_cast<float>(options.size());
    // Three rows of 80 need 240 units: a dropdown whose top edge is at 500 opens its list at 260,
    // while one at 200 would give -40 and opens below instead.
    float top0 = (own.y - area.y) / ppu - count * itemHeight;
    if (top0 < 0) top0 = (own.Bottom() - area.y) / ppu; // no room above: open below
    GameObject& panel = layer.AddChild("Options");
    panel.Rect().Place({0, 0}, {left, top0}, {width, count * itemHeight});
    auto& background = panel.AddComponent<RoundedBox>(12.0f);
    background.SetColor(Color::FromBytes(0xFF, 0xFB, 0xF2));
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& row = panel.AddChild("Item " + std::to_string(i));
        row.Rect().Place({0, 0}, {0, static_cast<float>(i) * itemHeight}, {width, itemHeight});
        auto& rowImage = row.AddComponent<Image>();
        rowImage.SetColor(static_cast<int>(i) == value ? Color::FromBytes(0xDD, 0xE8, 0xFA) : Color::Clear());
        auto& rowButton = row.AddComponent<Button>();
        const int index = static_cast<int>(i);
        rowButton.onClick.AddListener([this, index] {
            // Closed first, so onValueChanged listeners find the dropdown collapsed.
            Hide();
            SetValue(index);
        });
        GameObject& label = row.AddChild("Text");
        label.Rect().Stretch(16, 0, 16, 0);
        auto& labelText = label.AddComponent<Text>(options[i], caption ? caption->FontSize() : 32);
        labelText.SetColor(caption ? caption->GetColor() : Color::FromBytes(0x2B, 0x2A, 0x33));
        labelText.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    }
    list = &layer;
}

// ----- InputField

namespace {
std::string CutToLimit(std::string text, int limit) {
    // Repaired even when there is no limit, so the stored text is valid UTF-8.
    text = RepairUtf8(text);
    if (limit <= 0) return text;
    const auto points = DecodeUtf8(text);
    if (static_cast<int>(points.size()) <= limit) return text;
    std::string cut;
    // Counts code points, not bytes, so no character's encoding is split: limit 3 cuts "años" to
    // "año", which is four bytes.
    for (int i = 0; i < limit; ++i)
        AppendUtf8(cut, points[i]);
    return cut;
}
} // namespace

InputField* InputField::Focused() {
    return Engine::Exists() ? Engine::Current().Internals().focused : nullptr;
}

void InputField::SetTextWithoutNotify(std::string value) {
    value = CutToLimit(std::move(value), characterLimit);
    if (value == text) return;
    text = std::move(value);
    Refresh();
}

void InputField::SetText(std::string value) {
    const std::string before = text;
    SetTextWithoutNotify(std::move(value));
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::SetCharacterLimit(int codePoints) {
    characterLimit = std::max(0, codePoints);
    // Applies the new limit to the present text, and notifies if that shortens it.
    SetText(text);
}

void InputField::SetTextComponent(Text* shownText) {
    shown = shownText;
    Refresh();
}
void InputField::SetPlaceholder(Text* placeholderText) {
    placeholder = placeholderText;
    Refresh();
}

bool InputField::IsFocused() const { return Focused() == this; }

void InputField::Focus() {
    if (!Engine::Exists() || !IsOperable()) return;
    auto& focused = Engine::Current().Internals().focused;
    if (focused == this) return;
    // The previous field ends its edit, and its onEndEdit runs, before this one takes the focus.
    if (focused) focused->EndEdit();
    focused = this;
    // Created at the first focus and reused afterwards.
    if (!caret) {
        caret = &Object().AddChild(Object().Name() + " Input Caret");
        caret->AddComponent<Image>().SetColor(Color::FromBytes(0x2B, 0x2A, 0x33));
        // A tap on the caret must reach the field behind it.
        caret->GetComponent<Image>()->SetRaycastTarget(false);
    }
    caret->SetActive(true);
    Refresh();
}

void InputField::EndEdit() {
    if (!Engine::Exists()) return;
    auto& focused = Engine::Current().Internals().focused;
    if (focused != this) return;
    // The focus is dropped before onEndEdit runs, so a listener that ends the edit again or
    // disables the field doesn't cause a second notification.
    focused = nullptr;
    if (caret) caret->SetActive(false);
    onEndEdit.Invoke(text);
}

// Appends at the end; whatever passes the limit is cut, so typing into a full field changes
// nothing and doesn't notify.
void InputField::Type(std::string_view utf8) { SetText(text + std::string(utf8)); }

void InputField::Erase() {
    if (!text.empty()) SetText(EraseLastCodePoint(text));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::Update() {
    // Repeated on each update while focused, so the caret follows changes of layout or font size.
    if (!caret || !IsFocused()) return;
    // The caret sits after the shown text's last line, estimated from its laid-out size.
    Refresh();
}

void InputField::Refresh() {
    if (shown) shown->SetText(text);
    if (placeholder) placeholder->Object().SetActive(text.empty() && !IsFocused());
    if (caret && shown && Engine::Exists()) {
        const auto m = Engine::Current().Measurer().Measure(RepairUtf8(text),
                                                            {shown->ShownSizePixels(), shown->Bold()}, 0);
        const float ppu = std::max(shown->Object().PixelsPerUnit(), 1e-6f);
        const RectF box = shown->Object().ScreenRect();
        const RectF own = Object().ScreenRect();
        // Left edge of the text's box relative to the field, in layout units.
        float x = (box.x - own.x) / ppu;
        if (shown->Horizontal() == HorizontalAlign::Center) {
            // In a box 200 wide, a text 60 wide ends at (200 + 60) / 2 = 130 when centred, at 200
            // when right-aligned and at 60 when left-aligned.
            x += (box.width / ppu + m.widthPixels / ppu) / 2;
        } else if (shown->Horizontal() == HorizontalAlign::Right) {
            x += box.width / ppu;
        } else {
            x += m.widthPixels / ppu;
        }
        caret->Rect().Place({0, 0.5f}, {x + 2, 0}, {3, shown->FontSize()});
        caret->Rect().SetPivot({0, 0.5f});
    }
}

} // namespace zk::platform
