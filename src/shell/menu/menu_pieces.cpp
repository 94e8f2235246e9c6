/*
 * Builds the objects, components and layout that the menu's screens share, and wires taps to the
 * callbacks that the caller passes in. Several helpers return a reference to what they made, so
 * the caller can go on to place, recolour or hide it. Vertical positions count downwards, so
 * anchor 0 is the parent's top edge and anchor 1 its bottom edge. The larger pieces rest on the
 * smaller ones: Header and Pager take their buttons from IconOnly, which also adds the press
 * sound, and their rows from Band or BandFromBottom.
 */
#include "shell/menu/menu_pieces.h"

#include <string>

#include "awards/views/sprite_manager.h"
#include "platform/audio/audio.h"
#include "platform/render/resources.h"
#include "platform/ui/rect_mask.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_states.h"
#include "ui/shapes.h"

namespace zk::menu {

using namespace platform;

// The anchors span the parent's width, so the width in the size delta is relative: -2 * Side takes
// one margin off each end. The height is absolute, because both anchors lie on the top edge.
void Band(GameObject& object, float top, float height) {
    object.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, top});
    object.Rect().SetSizeDelta({-2 * Side, height});
}

// The offset is negated because positions grow downwards: bottom = 10 lifts the band 10 units
// above the parent's lower edge. A caller that wants other side margins sets the size delta again
// afterwards, as Pager and MoreButton do.
void BandFromBottom(GameObject& object, float bottom, float height) {
    object.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -bottom});
    object.Rect().SetSizeDelta({-2 * Side, height});
}

GameObject& Body(GameObject& screen, float bottom) {
    auto& body = screen.AddChild("Body");
    // The top inset is 96 + 8 = 104: the band made by Header ends at 96, which leaves a gap of 8
    // above the content.
    body.Rect().Stretch(Side, HeaderHeight + 8, Side, bottom);
    return body;
}

GameObject& CardIn(GameObject& parent, std::string name) {
    auto& card = parent.AddChild(std::move(name));
    card.AddComponent<ui::CardBox>(theme::Card, theme::CardRadius);
    return card;
}

Text& TextIn(GameObject& parent, std::string name, ui::Words words, float size, Color colour, bool bold) {
    auto& object = parent.AddChild(std::move(name));
    auto& text = object.AddComponent<Text>(std::string{}, size);
    text.SetColor(colour);
    text.SetBold(bold);
    text.SetBestFit(true, theme::MinShrinkText);
    ui::SetWords(text, std::move(words));
    return text;
}

Image& ImageIn(GameObject& parent, std::string name, const std::string& sprite) {
    auto& object = parent.AddChild(std::move(name));
    auto& image = object.AddComponent<Image>(sprite.empty() ? Sprite{} : Resources::LoadSprite(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // A caller that fills in the sprite later must also set a visible colour, as PictureItem does
    // with white, or the picture stays transparent.
    if (sprite.empty()) image.SetColor(Color::Clear());
    return image;
}

// The source and the control sit on the button's own object, so the control that the listener
// captures by reference lives alongside the button. Call this once for each button, since another
// call would add a second source, control and listener.
void AddClickSound(Button& button) {
    auto& source = button.Object().AddComponent<AudioSource>("press", 0.6f);
    auto& sound = button.Object().AddComponent<ButtonSoundControl>();
    sound.clip = &source;
    button.onClick.AddListener([&sound] { sound.PlaySource(); });
}

Button& Action(GameObject& parent, std::string name, const std::string& icon, std::string phrase,
               std::function<void()> click, ui::Tone tone) {
    auto& button =
        ui::ActionButton(parent, std::move(name), icon, Say(std::move(phrase)), std::move(click), tone);
    AddClickSound(button);
    return button;
}

Button& IconOnly(GameObject& parent, std::string name, const std::string& icon, std::function<void()> click,
                 ui::Tone tone) {
    auto& button = ui::IconButton(parent, std::move(name), icon, std::move(click), tone);
    AddClickSound(button);
    return button;
}

void Header(GameObject& screen, std::string backName, std::function<void()> back, std::string titlePhrase) {
    auto& header = screen.AddChild("Header");
    Band(header, 12, HeaderHeight - 12);
    // An empty name means a screen without a way back; the callback is then ignored.
    if (!backName.empty()) {
        auto& button = IconOnly(header, std::move(backName), "back", std::move(back));
        button.Object().Rect().Place({0, 0.5f}, {0, 0}, {theme::IconButtonSize, theme::IconButtonSize});
    }
    auto& title = TextIn(header, "Title", Say(std::move(titlePhrase)), theme::TitleText, theme::Ink, true);
    // The inset is the same on both sides, though only the left one holds a button, so the title
    // stays centred on the screen.
    title.Object().Rect().Stretch(theme::IconButtonSize + 12, 0, theme::IconButtonSize + 12, 0);
}

GameObject& MakeScreen(GameObject& screens, std::string name) {
    auto& screen = ui::Screen(screens, std::move(name));
    screen.SetActive(false);
    return screen;
}

Button& PictureItem(GameObject& parent, std::string name, bool withCheck, std::function<void()> click) {
    // A tile that sinks under the finger like every button, its darker rim framing the pale pencil
    // pictures that are not opened yet.
    auto& item = parent.AddChild(std::move(name));
    item.AddComponent<ui::ButtonFace>(theme::Quiet, theme::QuietDeep, 14);
    auto& button = item.AddComponent<Button>();
    button.onClick.AddListener(std::move(click));
    auto& image = ImageIn(item, "Image");
    image.SetColor(Color::White());
    // The bottom inset is larger by PressDepth, which keeps the picture on the raised face and off
    // the rim below it.
    image.Object().Rect().Stretch(7, 7, 7, 7 + theme::PressDepth).SetFitAspect(SpriteManager::PictureAspect);
    if (withCheck) {
        auto& check = ImageIn(item, "Check", "UI/Icons/tick");
        check.SetColor(theme::Right);
        check.Object().Rect().Place({1, 1}, {-6, -6}, {44, 44});
        check.Object().Rect().SetPivot({1, 1});
    }
    return button;
}

void MoreButton(GameObject& frame, std::string name, const std::string& icon, std::string phrase,
                std::function<void()> click) {
    auto& more = frame.AddChild("More");
    BandFromBottom(more, 10, theme::ButtonHeight);
    // Replaces the width that BandFromBottom has just set: -32 leaves 16 units on each side of the
    // frame instead of the screen's margin.
    more.Rect().SetSizeDelta({-32, theme::ButtonHeight});
    auto& button = Action(more, std::move(name), icon, std::move(phrase), std::move(click), ui::Tone::Quiet);
    button.Object().Rect().Stretch();
}

// Here pageCount is the number of items on one page, not the number of pages. The item callback is
// used only while building, but menu is captured by reference and animator is kept by address, so
// both must outlive the pager.
ui::PaginatorControl& Pager(GameObject& area, MainMenu& menu, Animator& animator, std::string prefix,
                            std::string itemName, int pageCount, int columns, Vec2 cell,
                            const std::function<void(GameObject& page, std::string name, int position)>& item,
                            void (MainMenu::*previous)(), void (MainMenu::*next)(), float gap) {
    auto& pagerObject = area.AddChild("Pager");
    pagerObject.Rect().Stretch();
    auto& viewport = pagerObject.AddChild("Viewport");
    viewport.Rect().Stretch(0, 0, 0, 96);
    viewport.AddComponent<RectMask>();
    // Cells plus the gaps between them: 3 columns of 160 with a gap of 12 give 3 * 160 + 2 * 12 =
    // 504.
    const float gridWidth = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap;
    for (int page = 1; page <= 2; ++page) {
        auto& container = viewport.AddChild("Page " + std::to_string(page));
        container.Rect().Stretch();
        // Page 1 starts in view, and page 2 waits one page shift to the side, hidden.
        container.Rect().SetAnchoredPosition({page == 1 ? 0.0f : menu::PageShiftUnits, 0});
        auto& grid = container.AddChild("Grid");
        grid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
        grid.Rect().SetSizeDelta({gridWidth, 0});
        grid.AddComponent<ui::GridLayout>(columns, cell, Vec2{gap, gap});
        // Both containers get a full set with the same names and positions, so "Preview 1" exists
        // twice and passes 0 in either. The position counts within the page, so whoever handles
        // the tap has to add the page's offset.
        for (int i = 1; i <= pageCount; ++i)
            item(grid, itemName + " " + std::to_string(i), i - 1);
        if (page == 2) container.SetActive(false);
    }
    auto& bar = pagerObject.AddChild("Page Bar");
    BandFromBottom(bar, 0, 84);
    // The bar spans the whole pager, without side margins; its height of 84 leaves 12 units below
    // the viewport, which ends 96 above the bottom.
    bar.Rect().SetSizeDelta({0, 84});
    auto& prev = IconOnly(
        bar, "Previous Page", "previous", [&menu, previous] { (menu.*previous)(); }, ui::Tone::Action);
    prev.Object().Rect().Place({0, 0.5f}, {theme::IconButtonSize / 2 + 4, 0},
                               {theme::IconButtonSize + 8, theme::IconButtonSize + 8});
    auto& nextButton = IconOnly(
        bar, "Next Page", "next", [&menu, next] { (menu.*next)(); }, ui::Tone::Action);
    nextButton.Object().Rect().Place({1, 0.5f}, {-theme::IconButtonSize / 2 - 4, 0},
                                     {theme::IconButtonSize + 8, theme::IconButtonSize + 8});
    auto& pageText = TextIn(bar, "Page Text", Show("1 / 1"), theme::HeadingText, theme::Ink, true);
    pageText.Object().Rect().Stretch(120, 0, 120, 0);
    auto& pager = pagerObject.AddComponent<ui::PaginatorControl>();
    pager.AnimationName = std::move(prefix);
    pager.MeneAnimator = &animator;
    // The name may be moved away only here, after the loops above have read it for the items.
    pager.ItemName = std::move(itemName);
    pager.PageCount = pageCount;
    return pager;
}

GameObject& Animals(GameObject& parent) {
    auto& animals = parent.AddChild("Animals");
    // The width delta is 0, so the width comes from the anchors the caller sets; five faces with
    // their gaps need 5 * 72 + 4 * 12 = 408 units.
    animals.Rect().SetSizeDelta({0, 72});
    animals.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 12, ui::StackLayout::Align::Center)
        .SetStretchAcross(false);
    for (const char* tile : {"01", "02", "05", "06", "08"}) {
        auto& face = ImageIn(animals, std::string("Animal ") + tile, std::string("UI/Categories/") + tile);
        face.SetColor(Color::White());
        face.Object().Rect().SetSizeDelta({72, 72});
    }
    return animals;
}

} // namespace zk::menu
