// What to play: the play screen, the categories, the lists of pictures, their previews and the wait.
#include "shell/menu/menu_screen_builders.h"

#include <string>

#include "awards/views/sprite_manager.h"
#include "platform/localization/localized_text.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_pieces.h"
#include "ui/shapes.h"

namespace zk::menu {

using namespace platform;

// Builds the screen once and hands the menu pointers to the parts that change later: the frame of
// pictures in progress, the category counts and the button for another picture of the same kind.
// The listeners capture the menu by reference, so it has to outlive the screen.
void BuildPlay(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Play");
    Header(
        screen, "CancelPlay", [&menu] { menu.CancelPlay(); }, "Menu_PlayTitle");
    auto& body = Body(screen);
    // In the middle of a tall phone, rather than crowded under the title.
    body.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                       ui::StackLayout::Align::Center);
    Action(body, "UI_PlayCategory", "picture", "Menu_NewPicture", [&menu] { menu.UI_PlayCategory(); });

    // Three shortcuts to the pictures in progress.
    auto& frame = CardIn(body, "Continue Frame");
    frame.Rect().SetSizeDelta({0, 300});
    auto& caption = TextIn(frame, "Caption", Say("Menu_InProgress"), theme::HeadingText, theme::Ink, true);
    Band(caption.Object(), 10, 44);
    auto& empty = TextIn(frame, "Empty List", Say("Menu_NothingInProgress"), theme::BodyText, theme::InkSoft);
    empty.Object().Rect().Stretch(24, 60, 24, 20);
    auto& list = frame.AddChild("List");
    // Of the frame's 300 units, 60 go to the caption and 92 to the button below, which leaves 148
    // for a row of cells 144 tall.
    list.Rect().Stretch(16, 60, 16, 92);
    auto& grid = list.AddChild("Grid");
    grid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    grid.Rect().SetSizeDelta({3 * 120 + 2 * 24, 0});
    grid.AddComponent<ui::GridLayout>(3, Vec2{120, 144}, Vec2{24, 0});
    // Names count from 1 and the shortcut index from 0: a tap on "Preview 1" calls
    // PlayShortcutContinue(0).
    for (int i = 0; i < 3; ++i) {
        PictureItem(grid, "Preview " + std::to_string(i + 1), false,
                    [&menu, i] { menu.PlayShortcutContinue(i); });
    }
    // This has to come before the lookup of "More" below, which uses the child it finds without a
    // null check.
    MoreButton(frame, "PlayContinue", "list", "Menu_AllInProgress", [&menu] { menu.PlayContinue(); });
    // Shown by the frame once more pictures are started than it holds.
    frame.FindChild("More")->SetActive(false);
    auto& frame3 = frame.AddComponent<ui::Frame3Control>();
    menu.ContinueFrame3 = &frame3;

    // The match.
    auto& match = ui::Row(body, "Match", theme::ButtonHeight, theme::Gap, ui::StackLayout::Align::Start);
    // The flag tells the two buttons apart: true creates a match, false joins one.
    auto& create = Action(match, "PlayNet 1", "players", "Menu_CreateMatch", [&menu] { menu.PlayNet(true); });
    create.Object().Rect().SetSizeDelta({273, theme::ButtonHeight});
    auto& join = Action(match, "PlayNet 0", "plus", "Menu_JoinMatch", [&menu] { menu.PlayNet(false); });
    join.Object().Rect().SetSizeDelta({273, theme::ButtonHeight});

    // What has been solved in each category.
    auto& stats = CardIn(body, "Categories");
    stats.Rect().SetSizeDelta({0, 252});
    auto& statsCaption =
        TextIn(stats, "Caption", Say("Menu_SolvedByCategory"), theme::BodyText, theme::InkSoft, true);
    Band(statsCaption.Object(), 6, 44);
    auto& tiles = stats.AddChild("Tiles");
    // The insets leave 252 - 52 - 8 = 192 units, enough for three rows of 60 with two gaps of 4,
    // which is 188.
    tiles.Rect().Stretch(10, 52, 10, 8);
    auto& categories = stats.AddComponent<ImageCategoriesStatsControl>();
    auto& tileGrid = tiles.AddChild("Grid");
    tileGrid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    tileGrid.Rect().SetSizeDelta({3 * 170 + 2 * 8, 0});
    tileGrid.AddComponent<ui::GridLayout>(3, Vec2{170, 60}, Vec2{8, 4});
    // The sprite path puts a fixed 0 before the number, so it fits the single digits 1 to 9; a
    // tenth category would ask for "010".
    for (int c = 1; c <= 9; ++c) {
        auto& tile = tileGrid.AddChild("Category " + std::to_string(c));
        auto& icon = ImageIn(tile, "Icon", "UI/Categories/0" + std::to_string(c));
        icon.SetColor(Color::White());
        icon.Object().Rect().Place({0, 0.5f}, {6, 0}, {52, 52});
        auto& count = TextIn(tile, "Count", Show(""), theme::BodyText, theme::Ink, true);
        count.Object().Rect().Stretch(64, 4, 0, 4);
        // The order of the pushes matters: the count of category c ends up at index c - 1.
        categories.Categories.push_back(&count);
    }
    menu.newGameImageCategoriesStatsControl = &categories;

    auto& again = Action(
        body, "PlayNew", "picture", "Menu_SameKindAgain", [&menu] { menu.PlayNew(); }, ui::Tone::Quiet);
    // Starts hidden; the menu receives the object rather than the Button, because visibility is
    // switched on the object.
    again.Object().SetActive(false);
    menu.playNewButton = &again.Object();
}

// Nine tiles in three columns, each put together by hand from a card, a button and its texts. The
// counts start empty, and the menu reaches the tiles through the control stored at the end.
void BuildCategory(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Category");
    Header(
        screen, "CancelPlayCategory", [&menu] { menu.CancelPlayCategory(); }, "Menu_ChooseCategory");
    auto& body = Body(screen);
    auto& grid = body.AddChild("Grid");
    grid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    grid.Rect().SetSizeDelta({3 * 176 + 2 * 14, 0});
    // Each tile holds a name of two words on two lines and its count, at the smallest readable size.
    grid.AddComponent<ui::GridLayout>(3, Vec2{176, 250}, Vec2{14, 14});
    auto& select = screen.AddComponent<SelectCategoriesStatsControl>();
    // The index c counts from 0 for the callback, the object name and the tile's control, while
    // sprites and phrases count from 1: c = 0 shows "UI/Categories/01" and "Category_1" and calls
    // UI_OnCategorySelected(0).
    for (int c = 0; c < 9; ++c) {
        auto& tile = grid.AddChild("UI_OnCategorySelected " + std::to_string(c));
        tile.AddComponent<ui::CardBox>(theme::Card, 20);
        auto& button = tile.AddComponent<Button>();
        button.onClick.AddListener([&menu, c] { menu.UI_OnCategorySelected(c); });
        // These buttons are not made by Action or IconOnly, so the press sound has to be added
        // here.
        AddClickSound(button);
        auto& icon = ImageIn(tile, "Icon", "UI/Categories/0" + std::to_string(c + 1));
        icon.SetColor(Color::White());
        icon.Object().Rect().Place({0.5f, 0}, {0, 12}, {92, 92});
        auto& description = TextIn(tile, "Description", Say("Category_" + std::to_string(c + 1)),
                                   theme::BodyText, theme::Ink, true);
        description.Object()
            .Rect()
            .SetAnchors({0, 0}, {1, 0})
            .SetPivot({0.5f, 0})
            .SetAnchoredPosition({0, 108});
        // The name covers 108 to 196 and the count below it 198 to 244, inside a tile 250 tall;
        // changing one of these heights means moving the other.
        description.Object().Rect().SetSizeDelta({-12, 88});
        description.SetWrap(true);
        auto& stats = TextIn(tile, "Stats", Show(""), theme::SmallText, theme::InkSoft, true);
        stats.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 198});
        stats.Object().Rect().SetSizeDelta({-12, 46});
        auto& check = ImageIn(tile, "Check", "UI/Icons/tick");
        check.SetColor(theme::Right);
        check.Object().Rect().Place({1, 0}, {-26, 26}, {40, 40});
        // Tiles are pushed in category order, so SelectButtons[c] belongs to category c.
        select.SelectButtons.push_back(&tile.AddComponent<ui::PreviewCategoryControl>(c));
    }
    menu.selectCategoryStatsControl = &select;
}

// One builder for the paged picture lists: the caller chooses the names, the callbacks and,
// through the reference field, which pointer receives the finished pager. The strings must not be
// null, because they become std::string; an empty back leaves out the back button.
void BuildPictureList(GameObject& screens, MainMenu& menu, Animator& animator, const char* name,
                      const char* prefix, const char* back, std::function<void()> backCall, const char* title,
                      bool checks, const std::function<void(int)>& preview, void (MainMenu::*previous)(),
                      void (MainMenu::*next)(), ui::PaginatorControl*& field) {
    auto& screen = MakeScreen(screens, name);
    Header(screen, back, std::move(backCall), title);
    auto& body = Body(screen);
    // Twelve pictures in three columns make four rows, 4 * 192 + 3 * 12 = 804 units tall.
    field = &Pager(
        body, menu, animator, prefix, "Preview", 12, 3, {160, 192},
        [checks, preview](GameObject& page, std::string itemName, int position) {
            // Each item keeps its own copy of preview, since taps come long after this function
            // and its reference parameter are gone. The position runs from 0 to 11 on either page
            // container.
            PictureItem(page, std::move(itemName), checks, [preview, position] { preview(position); });
        },
        previous, next, 12);
}

// Returns the image instead of the screen, and it starts without a sprite. Callers reach the
// screen as the image's parent, so the picture must stay a direct child of the screen.
Image& BuildPreview(GameObject& screens, const char* name, const char* imageName, const char* title,
                    const char* back, std::function<void()> backCall) {
    auto& screen = MakeScreen(screens, name);
    Header(screen, back, std::move(backCall), title);
    // The picture in its own shape, as large as the free area allows, whatever the window's shape: the
    // menu puts pictures in sliced, which would fill the whole area.
    auto& picture = screen.AddChild(imageName);
    // The bottom inset of 130 keeps a strip free for the button that the callers put under the
    // picture.
    picture.Rect()
        .Stretch(Side + 10, HeaderHeight + 16, Side + 10, 130)
        .SetFitAspect(SpriteManager::PictureAspect);
    auto& image = picture.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

void BuildNewPreview(GameObject& screens, MainMenu& menu) {
    auto& image = BuildPreview(screens, "New Preview", "Puzzle Image", "Menu_NewPicture",
                               "CancelPlayNewPreview", [&menu] { menu.CancelPlayNewPreview(); });
    menu.previewNewGameImage = &image;
    auto& screen = *image.Object().Parent();
    auto& play = Action(screen, "LoadNewLevel", "play", "Menu_Start", [&menu] { menu.LoadNewLevel(); });
    BandFromBottom(play.Object(), Side + 10, 100);
}

// The same preview serves two ways in, from the list and from a shortcut, and each has its own
// load call.
void BuildContinuePreview(GameObject& screens, MainMenu& menu) {
    auto& image = BuildPreview(screens, "Continue Preview", "Puzzle Image", "Menu_ContinuePicture",
                               "CancelPreviewsContinue", [&menu] { menu.CancelPreviewsContinue(); });
    menu.previewContinueGameImage = &image;
    auto& screen = *image.Object().Parent();
    auto& list =
        Action(screen, "LoadContinueLevel", "play", "Menu_Continue", [&menu] { menu.LoadContinueLevel(); });
    BandFromBottom(list.Object(), Side + 10, 100);
    auto& shortcut =
        Action(screen, "LoadLevelShortcut", "play", "Menu_Continue", [&menu] { menu.LoadLevelShortcut(); });
    // Both buttons occupy the same band and carry the same words, so only one should be visible at
    // a time; the menu gets both objects to switch between them.
    BandFromBottom(shortcut.Object(), Side + 10, 100);
    menu.loadContinueButton = &list.Object();
    menu.loadShortcutButton = &shortcut.Object();
}

// This screen has no header, so it offers no button to leave the wait.
void BuildWait(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Wait");
    auto& card = CardIn(screen, "Card");
    card.Rect().Place({0.5f, 0.5f}, {0, 0}, {460, 220});
    auto& icon = ImageIn(card, "Icon", "UI/Icons/Ink/clock");
    icon.SetColor(Color::White());
    icon.Object().Rect().Place({0.5f, 0}, {0, 60}, {72, 72});
    auto& text = TextIn(card, "Wait Text", Say("Loading"), theme::HeadingText, theme::Ink, true);
    text.Object().Rect().Stretch(20, 110, 20, 20);
    // "Loading" is only the first text. The LocalizedText component, if there is one, is removed
    // at the end, so that it cannot write its own phrase over what the menu sets.
    menu.waitPanelText = &text;
    // The animals wait too, under the card.
    auto& animals = Animals(screen);
    // Wide anchors make the row span the screen, while the height of 72 set by Animals stays. The
    // card is 220 tall around the centre and so ends 110 below it; starting at 140 leaves a gap of
    // 30.
    animals.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 140});
    // The text is written by the menu for each wait.
    if (auto* localized = text.Object().GetComponent<LocalizedText>())
        text.Object().DestroyComponent(*localized);
}

} // namespace zk::menu
