#pragma once
// The widget kit: every screen is composed from these, so that the whole game shares one look.
//
//   auto& pause = ui::Popup(root, "Pause");
//   ui::Title(pause, "Title", ui::Say("Paused"));
//   ui::ActionButton(pause, "UI_Continue", "play", ui::Say("Continue"), [&] { driver.UI_Continue(); });
//   ui::ActionButton(pause, "UI_BackToMainMenu", "home", ui::Say("Menu"), [&] { driver.UI_BackToMainMenu();
//   },
//                    ui::Tone::Quiet);
//
// Builders return the object they made (or its main control), already placed by the parent's layout
// when it has one; otherwise callers place it with Rect().Place(...) or Rect().Stretch(...).
// Texts are either phrases looked up in the current language (Say) or shown as they are (Show): a
// player's name or a number is never looked up and never taken as a format.
#include <functional>
#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/layout.h"
#include "ui/theme.h"

namespace zk::ui {

using platform::GameObject;

struct Words {
    std::string value;
    bool phrase = false;
};
inline Words Say(std::string phraseName) { return {std::move(phraseName), true}; }
inline Words Show(std::string text) { return {std::move(text), false}; }

enum class Tone { Action, Quiet, Right, Wrong, Gold };

struct TextLook {
    float size = theme::BodyText;
    platform::Color colour = theme::Ink;
    bool bold = false;
    platform::HorizontalAlign align = platform::HorizontalAlign::Center;
};

// ----- surfaces
// A full-screen container (a screen of a scene, shown and hidden by its animator); a canvas group lets
// the animator fade it and block it.
GameObject& Screen(GameObject& parent, std::string name);
// The scene's soft landscape behind everything, covering the camera's view.
GameObject& Backdrop(GameObject& parent, const std::string& spriteName = "Backgrounds/play");
// A rounded card with a soft shadow; height in units (the width follows the parent).
GameObject& Card(GameObject& parent, std::string name, float heightUnits);
// The shade of a popup: a child "Dim" of the layer that reaches past the portrait column to the window's
// edges, so that a wide window is dimmed whole, and catches every tap. Gives the shade.
platform::Image& DimBehind(GameObject& layer);
// A dimmed full-screen layer that blocks taps, holding a centred card; the card is returned, its parent
// (named `name`) is what an animator shows and hides.
GameObject& Popup(GameObject& parent, const std::string& name, float cardHeightUnits = 560);
// How a popup (made by Popup; `layerPath` from the animator's object) comes in and goes, added to the
// clip that shows or hides it: its dim fades while its card rises into place (with a little overshoot
// when it should catch the eye: an award, a timeout) or drops away. The card keeps its size and stays
// opaque, so that its shapes and texts are drawn once and not blended again every frame.
enum class Entrance { Gentle, Bounce };
void AddPopupEntrance(platform::AnimationClip& clip, const std::string& layerPath, Entrance entrance);
void AddPopupExit(platform::AnimationClip& clip, const std::string& layerPath);
// A blocker: a transparent full-screen layer that catches every tap while active.
GameObject& Blocker(GameObject& parent, std::string name);

// ----- text
platform::Text& Label(GameObject& parent, std::string name, Words words, TextLook look = {},
                      float heightUnits = 44);
platform::Text& Title(GameObject& parent, std::string name, Words words);
// Sets a text from words (a phrase keeps following the language).
void SetWords(platform::Text& text, Words words);

// ----- images
platform::Image& Picture(GameObject& parent, std::string name, const std::string& spriteName,
                         bool keepAspect = true);
// An icon from UI/Icons (white, for coloured buttons) or UI/Icons/Ink (for light surfaces).
platform::Image& Icon(GameObject& parent, std::string name, const std::string& icon, bool ink);

// ----- buttons
// A wide button: an icon on the left and a caption. At least theme::ButtonHeight tall.
platform::Button& ActionButton(GameObject& parent, std::string name, const std::string& icon, Words caption,
                               std::function<void()> onClick, Tone tone = Tone::Action);
// A round-cornered square with only an icon.
platform::Button& IconButton(GameObject& parent, std::string name, const std::string& icon,
                             std::function<void()> onClick, Tone tone = Tone::Quiet);
// A button whose face is a number or a short text (answer options, keypad digits).
platform::Button& NumberButton(GameObject& parent, std::string name, std::string text,
                               std::function<void()> onClick, Tone tone = Tone::Action,
                               float textSize = theme::AnswerText);
// Recolours a button made by the kit (right and wrong answers).
void SetTone(platform::Button& button, Tone tone);
// The caption text of a button made by the kit (null if it has none).
platform::Text* CaptionOf(platform::Button& button);

// ----- arrangement
GameObject& Column(GameObject& parent, std::string name, float spacing = theme::Gap,
                   StackLayout::Align align = StackLayout::Align::Start);
GameObject& Row(GameObject& parent, std::string name, float heightUnits, float spacing = theme::Gap,
                StackLayout::Align align = StackLayout::Align::Center);
GameObject& Grid(GameObject& parent, std::string name, int columns, platform::Vec2 cellUnits,
                 platform::Vec2 spacingUnits = {theme::Gap, theme::Gap});
// An empty object of a size, to push neighbours apart in a row or column.
GameObject& Spacer(GameObject& parent, float unitsAlong);

} // namespace zk::ui
