/*
 * Builds the parts screens are made of: cards, popups, labels, pictures, buttons and layout
 * containers, with sizes and colours from the theme. Each builder adds a named child to the given
 * parent and returns a reference into the object tree, which owns the result. Child names are part
 * of the contract: the popup clips address "Dim" and the card by path, and CaptionOf looks up
 * "Text". Tones become colours in one place, ColoursOf, which both the button builders and SetTone
 * use.
 */
#include "ui/kit.h"

#include <algorithm>

#include "platform/localization/localization.h"
#include "platform/localization/localized_text.h"
#include "platform/render/resources.h"
#include "platform/ui/canvas_group.h"
#include "ui/shapes.h"

namespace zk::ui {

using platform::Button;
using platform::Color;
using platform::Image;
using platform::Text;
using platform::Vec2;

namespace {

// The colours one tone gives a button; inkIcon makes Icon load from the ink folder, for the light
// faces that also carry ink text.
struct ToneColours {
    Color face, rim, text;
    bool inkIcon = false;
};

// Right and Wrong have no deep colour of their own here, so their rim is the face multiplied by
// 0.7: a channel of 0.5 becomes 0.35.
ToneColours ColoursOf(Tone tone) {
    switch (tone) {
    case Tone::Action:
        return {theme::Action, theme::ActionDeep, theme::OnColour, false};
    case Tone::Quiet:
        return {theme::Quiet, theme::QuietDeep, theme::Ink, true};
    case Tone::Right:
        return {theme::Right, theme::Right.WithAlpha(1) * Color{0.7f, 0.7f, 0.7f, 1}, theme::OnColour, false};
    case Tone::Wrong:
        return {theme::Wrong, theme::Wrong * Color{0.7f, 0.7f, 0.7f, 1}, theme::OnColour, false};
    case Tone::Gold:
        return {theme::Gold, theme::GoldDeep, theme::Ink, true};
    }
    // Reached only by a value outside the enumerators; it gets the Action colours.
    return {theme::Action, theme::ActionDeep, theme::OnColour, false};
}

// Fills the parent; a child of a layout gets its place from the layout instead.
void Fill(GameObject& object) { object.Rect().Stretch(); }

// Sets the size only; the position is left to the parent's layout or to the caller.
GameObject& Sized(GameObject& parent, std::string name, Vec2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Rect().SetSizeDelta(size);
    return object;
}

} // namespace

GameObject& Screen(GameObject& parent, std::string name) {
    GameObject& screen = parent.AddChild(std::move(name));
    Fill(screen);
    screen.AddComponent<platform::CanvasGroup>();
    return screen;
}

// Takes no taps and gives up its aspect to fill the parent exactly, so a parent of another shape
// distorts the picture.
GameObject& Backdrop(GameObject& parent, const std::string& spriteName) {
    GameObject& back = parent.AddChild("Backdrop");
    Fill(back);
    auto& image = back.AddComponent<Image>(platform::Resources::LoadSprite(spriteName));
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(false);
    return back;
}

// A plain panel without a layout of its own, unlike the card of a Popup, which stacks its
// children.
GameObject& Card(GameObject& parent, std::string name, float heightUnits) {
    GameObject& card =
        Sized(parent, std::move(name), {theme::ReferenceWidth - 2 * theme::Margin, heightUnits});
    card.AddComponent<CardBox>(theme::Card, theme::CardRadius);
    return card;
}

// The alpha set here is the resting value that AddPopupEntrance fades up to and AddPopupExit fades
// down from.
Image& DimBehind(GameObject& layer) {
    auto& shade = layer.AddChild("Dim");
    // Far past the window's edges, whatever its shape; it catches the taps too, so that the layer needs no
    // clear image of its own, which would cost a drawing of the whole column every frame.
    shade.Rect().Stretch(-8000, -8000, -8000, -8000);
    auto& image = shade.AddComponent<Image>();
    image.SetColor(theme::Dim);
    return image;
}

// Returns the card, not the layer, so that callers add content straight into the padded column. To
// show or hide the whole popup, use the card's parent, which carries the CanvasGroup and the dim.
// The dim is added before the card, so the card comes later among the layer's children.
GameObject& Popup(GameObject& parent, const std::string& name, float cardHeightUnits) {
    GameObject& layer = parent.AddChild(name);
    Fill(layer);
    layer.AddComponent<platform::CanvasGroup>();
    DimBehind(layer);
    GameObject& card = layer.AddChild(name + " Card");
    card.Rect().Place({0.5f, 0.5f}, {0, 0}, {theme::ReferenceWidth - 2 * theme::Margin, cardHeightUnits});
    card.AddComponent<FitParentWidth>(theme::ReferenceWidth - 2 * theme::Margin, theme::Margin);
    card.AddComponent<CardBox>(theme::Card, theme::CardRadius);
    auto& stack =
        card.AddComponent<StackLayout>(StackLayout::Axis::Column, theme::Gap, StackLayout::Align::Center);
    stack.SetPadding(theme::CardPadding, theme::CardPadding, theme::CardPadding, theme::CardPadding);
    return card;
}

namespace {
// Mirrors the naming in Popup: "Popups/Pause" gives "Popups/Pause/Pause Card", and a bare "Pause"
// gives "Pause/Pause Card". Change the two together, or the card's tracks no longer find their
// object.
std::string PopupCardPath(const std::string& layerPath) {
    const auto slash = layerPath.rfind('/');
    return layerPath + "/" + (slash == std::string::npos ? layerPath : layerPath.substr(slash + 1)) + " Card";
}
} // namespace

// Adds the tracks that bring in a popup made by Popup; layerPath is the layer's path as the clip
// sees it.
void AddPopupEntrance(platform::AnimationClip& clip, const std::string& layerPath, Entrance entrance) {
    using platform::AnimatedProperty;
    using platform::Easing;
    // Key times are taken from the clip's length, so the length must be set before this call.
    const double t = clip.Length();
    // Capped so that the dim is complete by the end of a clip shorter than a screen transition.
    const double fade = std::min(t, theme::ScreenTransitionSeconds);
    // Active, and so blocking what lies under it, at once; drawn a moment later. Its group is then
    // shown whole (a clip that hid the popup may have faded it).
    clip.AddTrack(layerPath, AnimatedProperty::Active, {{0, 1}}, Easing::Step);
    clip.AddTrack(layerPath, AnimatedProperty::Alpha, {{0, 0}, {theme::PopupDelaySeconds, 1}}, Easing::Step);
    clip.AddTrack(layerPath + "/Dim", AnimatedProperty::ColorA, {{0, 0}, {fade, theme::Dim.a}});
    const std::string card = PopupCardPath(layerPath);
    // Layout units grow downwards: a card below its place has a positive offset.
    const float rise = theme::PopupRise;
    // With a PopupRise of 24 the card starts 96 units low, overshoots to 8 above its place at 0.55
    // of the clip, dips 2 below at 0.8 and settles at 0. The gentle entrance only climbs the 24.
    if (entrance == Entrance::Bounce) {
        clip.AddTrack(card, AnimatedProperty::PositionY,
                      {{0, rise * 4}, {t * 0.55, -rise / 3}, {t * 0.8, rise / 12}, {t, 0}},
                      Easing::EaseInOut);
    } else {
        clip.AddTrack(card, AnimatedProperty::PositionY, {{0, rise}, {t, 0}}, Easing::EaseInOut);
    }
}

// Starts from the pose in which an entrance ends, dim at full strength and card at 0. It adds no
// Active or Alpha track, so switching the layer off is left to the caller.
void AddPopupExit(platform::AnimationClip& clip, const std::string& layerPath) {
    using platform::AnimatedProperty;
    const double t = clip.Length();
    clip.AddTrack(layerPath + "/Dim", AnimatedProperty::ColorA, {{0, theme::Dim.a}, {t, 0}});
    clip.AddTrack(PopupCardPath(layerPath), AnimatedProperty::PositionY, {{0, 0}, {t, theme::PopupDrop}},
                  platform::Easing::EaseInOut);
}

// Invisible but still a raycast target, so it catches the taps meant for what lies under it.
GameObject& Blocker(GameObject& parent, std::string name) {
    GameObject& blocker = parent.AddChild(std::move(name));
    Fill(blocker);
    auto& image = blocker.AddComponent<Image>();
    image.SetColor(Color::Clear());
    return blocker;
}

// Switches a text between a localized phrase and literal words, in either direction and any number
// of times. It keeps at most one LocalizedText on the object: reused for a new phrase, added for
// the first one, removed for literal words.
void SetWords(Text& text, Words words) {
    auto* localized = text.Object().GetComponent<platform::LocalizedText>();
    if (words.phrase) {
        if (localized) {
            localized->SetPhrase(words.value);
        } else {
            // A phrase that is not found leaves the present text as it is at this point; the
            // component is added all the same.
            if (auto found = platform::Localization::Get(words.value)) text.SetText(*found);
            text.Object().AddComponent<platform::LocalizedText>(words.value);
        }
        return;
    }
    // Removed before the literal is set, so that the component cannot later put its phrase back
    // over it.
    if (localized) text.Object().DestroyComponent(*localized);
    text.SetText(std::move(words.value));
}

// One line box of card width; best fit shrinks words that are too long, down to MinShrinkText. The
// text starts empty and gets its words through SetWords, so phrases and literals both work.
Text& Label(GameObject& parent, std::string name, Words words, TextLook look, float heightUnits) {
    GameObject& object =
        Sized(parent, std::move(name), {theme::ReferenceWidth - 2 * theme::Margin, heightUnits});
    auto& text = object.AddComponent<Text>(std::string{}, look.size);
    text.SetColor(look.colour);
    text.SetBold(look.bold);
    text.SetAlignment(look.align, platform::VerticalAlign::Middle);
    text.SetBestFit(true, theme::MinShrinkText);
    SetWords(text, std::move(words));
    return text;
}

Text& Title(GameObject& parent, std::string name, Words words) {
    return Label(parent, std::move(name), std::move(words), {theme::TitleText, theme::Ink, true}, 56);
}

// The 200 by 200 size is only a start, which the button builders replace for their icons. Raycasts
// are off so that a picture lying on a button does not take its taps.
Image& Picture(GameObject& parent, std::string name, const std::string& spriteName, bool keepAspect) {
    GameObject& object = Sized(parent, std::move(name), {200, 200});
    auto& image = object.AddComponent<Image>(platform::Resources::LoadSprite(spriteName));
    image.SetPreserveAspect(keepAspect);
    image.SetRaycastTarget(false);
    return image;
}

// A name such as "home" resolves to "UI/Icons/Ink/home" or "UI/Icons/home", so an icon used on
// both light and coloured faces needs a picture in each folder.
Image& Icon(GameObject& parent, std::string name, const std::string& icon, bool ink) {
    return Picture(parent, std::move(name), (ink ? "UI/Icons/Ink/" : "UI/Icons/") + icon, true);
}

namespace {

Button& MakeButton(GameObject& parent, std::string name, Vec2 size, Tone tone,
                   std::function<void()> onClick) {
    GameObject& object = Sized(parent, std::move(name), size);
    const auto colours = ColoursOf(tone);
    object.AddComponent<ButtonFace>(colours.face, colours.rim, theme::ButtonRadius);
    auto& button = object.AddComponent<Button>();
    // An empty handler is not registered, since calling an empty std::function throws; such a
    // button can get its listener later.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

// The face's content sits above the rim, so it is inset by the press depth at the bottom.
GameObject& Content(GameObject& button) {
    GameObject& content = button.AddChild("Content");
    content.Rect().Stretch(0, 0, 0, theme::PressDepth);
    return content;
}

} // namespace

Button& ActionButton(GameObject& parent, std::string name, const std::string& icon, Words caption,
                     std::function<void()> onClick, Tone tone) {
    Button& button =
        MakeButton(parent, std::move(name), {theme::ReferenceWidth - 2 * theme::Margin, theme::ButtonHeight},
                   tone, std::move(onClick));
    GameObject& content = Content(button.Object());
    const auto colours = ColoursOf(tone);
    auto& glyph = Icon(content, "Icon", icon, colours.inkIcon);
    // Anchor and pivot both sit at the left middle, so the offset of 18 is the gap between the
    // content's left edge and the icon's.
    glyph.Object().Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
    glyph.Object().Rect().SetPivot({0, 0.5f});
    glyph.Object().Rect().SetAnchoredPosition({18, 0});
    glyph.Object().Rect().SetSizeDelta({theme::IconSize, theme::IconSize});
    GameObject& label = content.AddChild("Text");
    // The left inset clears the icon: 18 before it, its width, then a gap of 10. With an IconSize
    // of 40 the caption would start at 68.
    label.Rect().Stretch(18 + theme::IconSize + 10, 6, 18, 6);
    auto& text = label.AddComponent<Text>(std::string{}, theme::HeadingText);
    text.SetColor(colours.text);
    text.SetBold(true);
    text.SetBestFit(true, theme::MinShrinkText);
    SetWords(text, std::move(caption));
    return button;
}

// Has no "Text" child, so CaptionOf returns null for it and SetTone recolours only the face and
// rim.
Button& IconButton(GameObject& parent, std::string name, const std::string& icon,
                   std::function<void()> onClick, Tone tone) {
    Button& button = MakeButton(parent, std::move(name), {theme::IconButtonSize, theme::IconButtonSize}, tone,
                                std::move(onClick));
    GameObject& content = Content(button.Object());
    auto& glyph = Icon(content, "Icon", icon, ColoursOf(tone).inkIcon);
    glyph.Object().Rect().Stretch(14, 14, 14, 14);
    return button;
}

// The text is set as given, without SetWords, so it is never looked up as a phrase. The caption
// sits at "Content/Text", as in ActionButton.
Button& NumberButton(GameObject& parent, std::string name, std::string text, std::function<void()> onClick,
                     Tone tone, float textSize) {
    Button& button =
        MakeButton(parent, std::move(name), {120, theme::AnswerButtonHeight}, tone, std::move(onClick));
    GameObject& content = Content(button.Object());
    GameObject& label = content.AddChild("Text");
    label.Rect().Stretch(8, 4, 8, 4);
    auto& shown = label.AddComponent<Text>(std::move(text), textSize);
    shown.SetColor(ColoursOf(tone).text);
    shown.SetBold(true);
    shown.SetBestFit(true, theme::MinShrinkText);
    return button;
}

// Recolours a finished button in place, for instance an answer that turns Right or Wrong. The icon
// keeps the picture chosen when the button was built.
void SetTone(Button& button, Tone tone) {
    const auto colours = ColoursOf(tone);
    if (auto* face = button.Object().GetComponent<ButtonFace>()) face->SetColours(colours.face, colours.rim);
    if (auto* caption = CaptionOf(button)) caption->SetColor(colours.text);
}

Text* CaptionOf(Button& button) {
    // An icon-only button has none: asked of the tree, not bound.
    GameObject* label = button.Object().FindChild("Text");
    return label ? label->GetComponent<Text>() : nullptr;
}

// Stretches over its parent, while Row has a fixed height and so can itself be stacked inside a
// column.
GameObject& Column(GameObject& parent, std::string name, float spacing, StackLayout::Align align) {
    GameObject& column = parent.AddChild(std::move(name));
    Fill(column);
    column.AddComponent<StackLayout>(StackLayout::Axis::Column, spacing, align);
    return column;
}

GameObject& Row(GameObject& parent, std::string name, float heightUnits, float spacing,
                StackLayout::Align align) {
    GameObject& row =
        Sized(parent, std::move(name), {theme::ReferenceWidth - 2 * theme::Margin, heightUnits});
    row.AddComponent<StackLayout>(StackLayout::Axis::Row, spacing, align);
    return row;
}

GameObject& Grid(GameObject& parent, std::string name, int columns, Vec2 cellUnits, Vec2 spacingUnits) {
    GameObject& grid = parent.AddChild(std::move(name));
    Fill(grid);
    grid.AddComponent<GridLayout>(columns, cellUnits, spacingUnits);
    return grid;
}

// Square, so the same call leaves a gap of that length in a row or a column; it also takes up that
// much across the stack.
GameObject& Spacer(GameObject& parent, float unitsAlong) {
    return Sized(parent, "Spacer", {unitsAlong, unitsAlong});
}

} // namespace zk::ui
