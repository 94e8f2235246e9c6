/*
 * Builds the menu's object tree in one pass and ties it to a single MainMenu component. The fitted
 * cameras come first, then a root under the main camera with the menu and its animator, then the
 * screens, and last a blocker over them. The builders take the MainMenu by reference, hang its
 * operations on the buttons and leave in it pointers to the controls it works with later. The
 * component and the "Screens" object must therefore exist before the first builder runs.
 */
#include "shell/menu/menu_scene.h"

#include "core/scene/menu_data.h"
#include "platform/audio/audio.h"
#include "platform/scene/scenes.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_pieces.h"
#include "shell/menu/menu_screen_builders.h"
#include "shell/menu/menu_states.h"
#include "ui/kit.h"
#include "ui/screen_fitting.h"

namespace zk {

using namespace platform;
using namespace menu;

namespace {

// The buttons capture `menu` by reference, so the MainMenu component has to live as long as they
// do. The layout runs down from the top: title from 36 to 132, greeting card from 140 to 286,
// buttons from 290.
void BuildMain(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Main");
    screen.SetActive(true);
    // The name of the game and the greeting keep to the left of the sky, the sun to its right; the
    // greeting has a card of its own, with a cat on it, so that the birds never cross the name.
    constexpr float TopWidth = 350;
    auto& title = TextIn(screen, "Title", Say("Menu_Title"), 64, theme::Ink, true);
    title.Object().Rect().Place({0, 0}, {Side + 4, 36}, {TopWidth, 96});
    title.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& card = CardIn(screen, "Greeting Card");
    card.Rect().Place({0, 0}, {Side, 140}, {TopWidth, 146});
    auto& cat = ImageIn(card, "Cat", "UI/Categories/01");
    cat.SetColor(Color::White());
    cat.Object().Rect().Place({0, 0.5f}, {18, 0}, {104, 104});
    auto& hello = TextIn(card, "Greeting", Say("Menu_Hello"), theme::HeadingText, theme::InkSoft);
    hello.Object().Rect().Stretch(136, 6, 18, 96);
    auto& name = TextIn(card, "Player Name", Show(""), theme::TitleText, theme::Action, true);
    // Room for a name of twenty letters on two lines; a longer one ends in "…".
    name.Object().Rect().Stretch(136, 52, 18, 10);
    name.SetEllipsis(true);
    menu.playerNameText = &name;

    auto& column = screen.AddChild("Buttons");
    column.Rect().Stretch(Side + 20, 290, Side + 20, 150);
    column.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 18, ui::StackLayout::Align::Center);
    auto& play = Action(column, "Play", "play", "Menu_Play", [&menu] { menu.Play(); });
    play.Object().Rect().SetSizeDelta({0, 104});
    Action(
        column, "Results", "trophy", "Menu_Results", [&menu] { menu.Results(); }, ui::Tone::Gold);
    Action(
        column, "Settings", "settings", "Menu_Settings", [&menu] { menu.Settings(); }, ui::Tone::Quiet);
    Action(
        column, "About", "info", "Menu_About", [&menu] { menu.About(); }, ui::Tone::Quiet);
    auto& rate = Action(
        column, "UI_RateUs", "heart", "Menu_RateUs", [&menu] { menu.UI_RateUs(); }, ui::Tone::Gold);
    menu.rateUsButton = &rate.Object();

    auto& bottom = screen.AddChild("Bottom");
    BandFromBottom(bottom, Side, 96);
    auto& exit = IconOnly(bottom, "Exit", "exit", [&menu] { menu.Exit(); });
    exit.Object().Rect().Place({1, 0.5f}, {0, 0}, {theme::IconButtonSize, theme::IconButtonSize});
    auto& version = TextIn(bottom, "Version", Say("Menu_Version"), theme::SmallText, theme::InkSoft);
    // Stops IconButtonSize + 20 short of the right end, which keeps the text 20 units clear of the
    // exit button there.
    version.Object().Rect().Stretch(0, 20, theme::IconButtonSize + 20, 20);
    version.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    // A list rather than one pointer, because BuildAbout adds a second version label to it.
    menu.versions.push_back(&version);
}

} // namespace

void BuildMenuScene(Scene& scene) {
    // As the start-up scene is fitted, so that the menu comes in over the same picture at the same size.
    auto& mainCamera = FittedCameras(scene, {.backdrop = "Backgrounds/menu",
                                             .wideBackdrop = "Backgrounds/wide",
                                             .mainSize = 5.33f,
                                             .keepWidthUnits = 600,
                                             .rootName = "Menu Cameras",
                                             .canvasName = "Main Camera"});
    auto& root = mainCamera.AddChild("Menu");
    root.Rect().Stretch();
    auto& menu = root.AddComponent<MainMenu>();
    // The local variable `menu` does not get in the way here: a name before `::` is looked up only
    // among namespaces, types and templates, so this is the namespace's function.
    auto& animator = root.AddComponent<Animator>(menu::BuildController());
    root.AddComponent<LoadAnimationHelper>();
    root.AddComponent<AudioListenerHelper>();

    auto& screens = root.AddChild("Screens");
    screens.Rect().Stretch();
    menu.screens = &screens;
    // The order of these calls is the order of the children under "Screens", so moving a call
    // changes which screen is drawn over which.
    BuildMain(screens, menu);
    BuildPlay(screens, menu);
    BuildCategory(screens, menu);
    // One builder makes three lists, which differ in their back operation, title, preview call and
    // page operations. The last argument is a reference to one of the menu's pointers, so that
    // each list can leave its paginator in a field of its own; two lists given the same field
    // would overwrite each other.
    BuildPictureList(
        screens, menu, animator, "New List", "New", "CancelPlayNew", [&menu] { menu.CancelPlayNew(); },
        "Menu_ChoosePicture", true, [&menu](int i) { menu.PlayNewPreview(i); },
        &MainMenu::PreviousNewGameImagesPage, &MainMenu::NextNewGameImagesPage, menu.NewPaginator);
    BuildNewPreview(screens, menu);
    BuildPictureList(
        screens, menu, animator, "Continue List", "Continue", "CancelPlayContinue",
        [&menu] { menu.CancelPlayContinue(); }, "Menu_InProgress", false,
        [&menu](int i) { menu.PlayContinuePreview(i); }, &MainMenu::PreviousContinueGameImagesPage,
        &MainMenu::NextContinueGameImagesPage, menu.ContinuePaginator);
    BuildContinuePreview(screens, menu);
    BuildResults(screens, menu);
    BuildPictureList(
        screens, menu, animator, "Images List", "Images", "CancelResultsImages",
        [&menu] { menu.CancelResultsImages(); }, "Menu_SolvedPictures", false,
        [&menu](int i) { menu.ImagePreview(i); }, &MainMenu::PreviousImagesPage, &MainMenu::NextImagesPage,
        menu.ImagesPaginator);
    menu.previewImage = &BuildPreview(screens, "ImageView", "Image", "Menu_SolvedPicture",
                                      "CancelImagePreviews", [&menu] { menu.CancelImagePreviews(); });
    BuildAwardList(screens, menu, animator);
    BuildAwardPreview(screens, menu);
    BuildLevelView(screens, menu);
    BuildStatsList(screens, menu, animator);
    BuildSettings(screens, menu);
    BuildSettingsShort(screens, menu);
    BuildAbout(screens, menu);
    BuildRateUs(screens, menu);
    BuildExit(screens, menu);
    BuildWait(screens, menu);

    // A child of the root added after "Screens", so it lies above whichever screen is shown. It
    // starts switched off, and the menu reaches it through `transitionBlocker`.
    auto& blocker = ui::Blocker(root, "Transition Blocker");
    blocker.SetActive(false);
    menu.transitionBlocker = &blocker;
}

} // namespace zk
