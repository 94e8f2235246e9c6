#pragma once
// The small pieces every menu screen is built from: the header with its way back, the body under it,
// cards, texts, pictures, buttons that click, picture tiles and the pagers of the list screens.
#include <functional>
#include <string>

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/scene/geometry.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/kit.h"
#include "ui/lists/list_widgets.h"
#include "ui/theme.h"

namespace zk {
class MainMenu;
}

namespace zk::menu {

// The menu's builders speak in the kit's words and the theme's colours and sizes.
namespace theme = ui::theme;
using ui::Say;
using ui::Show;

inline constexpr float HeaderHeight = 96;
inline constexpr float Side = ui::theme::Margin;

// A band across the parent, between the side margins, from the top or from the bottom.
void Band(platform::GameObject& object, float top, float height);
void BandFromBottom(platform::GameObject& object, float bottom, float height);

// The area between the header and the bottom margin.
platform::GameObject& Body(platform::GameObject& screen, float bottom = Side);

platform::GameObject& CardIn(platform::GameObject& parent, std::string name);
platform::Text& TextIn(platform::GameObject& parent, std::string name, ui::Words words,
                       float size = ui::theme::BodyText, platform::Color colour = ui::theme::Ink,
                       bool bold = false);
// A picture that keeps its shape and lets taps through; clear while it has none.
platform::Image& ImageIn(platform::GameObject& parent, std::string name, const std::string& sprite = {});

void AddClickSound(platform::Button& button);
platform::Button& Action(platform::GameObject& parent, std::string name, const std::string& icon,
                         std::string phrase, std::function<void()> click, ui::Tone tone = ui::Tone::Action);
platform::Button& IconOnly(platform::GameObject& parent, std::string name, const std::string& icon,
                           std::function<void()> click, ui::Tone tone = ui::Tone::Quiet);

// A screen's top: the way back on the left and its title.
void Header(platform::GameObject& screen, std::string backName, std::function<void()> back,
            std::string titlePhrase);
// A screen of the menu, hidden until the menu's animator shows it.
platform::GameObject& MakeScreen(platform::GameObject& screens, std::string name);

// A list item that is a button: a face, the picture in "Image", optionally the check mark.
platform::Button& PictureItem(platform::GameObject& parent, std::string name, bool withCheck,
                              std::function<void()> click);

// The way to a whole list under a frame: "More" (shown by the frame) holding the named button.
void MoreButton(platform::GameObject& frame, std::string name, const std::string& icon, std::string phrase,
                std::function<void()> click);

// A pager: two containers in a clipping viewport, and the page bar under them.
ui::PaginatorControl&
Pager(platform::GameObject& area, MainMenu& menu, platform::Animator& animator, std::string prefix,
      std::string itemName, int pageCount, int columns, platform::Vec2 cell,
      const std::function<void(platform::GameObject& page, std::string name, int position)>& item,
      void (MainMenu::*previous)(), void (MainMenu::*next)(), float gap = ui::theme::Gap);

// A row of five of the animals the pictures hold, 72 units tall.
platform::GameObject& Animals(platform::GameObject& parent);

} // namespace zk::menu
