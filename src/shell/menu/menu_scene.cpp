#include "shell/menu/menu_scene.h"

#include <algorithm>
#include <string>

#include "awards/achievement_data.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "core/scene/menu_data.h"
#include "platform/audio/audio.h"
#include "platform/localization/localized_text.h"
#include "platform/render/resources.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "shell/localization/language_controls.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_states.h"
#include "ui/kit.h"
#include "ui/screen_fitting.h"
#include "ui/shapes.h"

namespace zk {

using namespace platform;
namespace theme = ui::theme;
using ui::Say;
using ui::Show;

namespace {

constexpr float HeaderHeight = 96;
constexpr float Side = theme::Margin;

// ----- small pieces

void Band(GameObject& object, float top, float height) {
    object.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, top});
    object.Rect().SetSizeDelta({-2 * Side, height});
}

void BandFromBottom(GameObject& object, float bottom, float height) {
    object.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -bottom});
    object.Rect().SetSizeDelta({-2 * Side, height});
}

// The area between the header and the bottom margin.
GameObject& Body(GameObject& screen, float bottom = Side) {
    auto& body = screen.AddChild("Body");
    body.Rect().Stretch(Side, HeaderHeight + 8, Side, bottom);
    return body;
}

GameObject& CardIn(GameObject& parent, std::string name) {
    auto& card = parent.AddChild(std::move(name));
    card.AddComponent<ui::CardBox>(theme::Card, theme::CardRadius);
    return card;
}

Text& TextIn(GameObject& parent, std::string name, ui::Words words, float size = theme::BodyText,
             Color colour = theme::Ink, bool bold = false) {
    auto& object = parent.AddChild(std::move(name));
    auto& text = object.AddComponent<Text>(std::string{}, size);
    text.SetColor(colour);
    text.SetBold(bold);
    text.SetBestFit(true, theme::MinShrinkText);
    ui::SetWords(text, std::move(words));
    return text;
}

Image& ImageIn(GameObject& parent, std::string name, const std::string& sprite = {}) {
    auto& object = parent.AddChild(std::move(name));
    auto& image = object.AddComponent<Image>(sprite.empty() ? Sprite{} : Resources::LoadSprite(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    if (sprite.empty()) image.SetColor(Color::Clear());
    return image;
}

void AddClickSound(Button& button) {
    auto& source = button.Object().AddComponent<AudioSource>("press", 0.6f);
    auto& sound = button.Object().AddComponent<ButtonSoundControl>();
    sound.clip = &source;
    button.onClick.AddListener([&sound] { sound.PlaySource(); });
}

Button& Action(GameObject& parent, std::string name, const std::string& icon, std::string phrase,
               std::function<void()> click, ui::Tone tone = ui::Tone::Action) {
    auto& button =
        ui::ActionButton(parent, std::move(name), icon, Say(std::move(phrase)), std::move(click), tone);
    AddClickSound(button);
    return button;
}

Button& IconOnly(GameObject& parent, std::string name, const std::string& icon, std::function<void()> click,
                 ui::Tone tone = ui::Tone::Quiet) {
    auto& button = ui::IconButton(parent, std::move(name), icon, std::move(click), tone);
    AddClickSound(button);
    return button;
}

// A screen's top: the way back on the left and its title.
void Header(GameObject& screen, std::string backName, std::function<void()> back, std::string titlePhrase) {
    auto& header = screen.AddChild("Header");
    Band(header, 12, HeaderHeight - 12);
    if (!backName.empty()) {
        auto& button = IconOnly(header, std::move(backName), "back", std::move(back));
        button.Object().Rect().Place({0, 0.5f}, {0, 0}, {theme::IconButtonSize, theme::IconButtonSize});
    }
    auto& title = TextIn(header, "Title", Say(std::move(titlePhrase)), theme::TitleText, theme::Ink, true);
    title.Object().Rect().Stretch(theme::IconButtonSize + 12, 0, theme::IconButtonSize + 12, 0);
}

GameObject& MakeScreen(GameObject& screens, std::string name) {
    auto& screen = ui::Screen(screens, std::move(name));
    screen.SetActive(false);
    return screen;
}

// A list item that is a button: a face, the picture in "Image", optionally the check mark.
Button& PictureItem(GameObject& parent, std::string name, bool withCheck, std::function<void()> click) {
    // A tile that sinks under the finger like every button, its darker rim framing the pale pencil
    // pictures that are not opened yet.
    auto& item = parent.AddChild(std::move(name));
    item.AddComponent<ui::ButtonFace>(theme::Quiet, theme::QuietDeep, 14);
    auto& button = item.AddComponent<Button>();
    button.onClick.AddListener(std::move(click));
    auto& image = ImageIn(item, "Image");
    image.SetColor(Color::White());
    image.Object().Rect().Stretch(7, 7, 7, 7 + theme::PressDepth).SetFitAspect(SpriteManager::PictureAspect);
    if (withCheck) {
        auto& check = ImageIn(item, "Check", "UI/Icons/tick");
        check.SetColor(theme::Right);
        check.Object().Rect().Place({1, 1}, {-6, -6}, {44, 44});
        check.Object().Rect().SetPivot({1, 1});
    }
    return button;
}

// The way to a whole list under a frame: "More" (shown by the frame) holding the named button.
void MoreButton(GameObject& frame, std::string name, const std::string& icon, std::string phrase,
                std::function<void()> click) {
    auto& more = frame.AddChild("More");
    BandFromBottom(more, 10, theme::ButtonHeight);
    more.Rect().SetSizeDelta({-32, theme::ButtonHeight});
    auto& button = Action(more, std::move(name), icon, std::move(phrase), std::move(click), ui::Tone::Quiet);
    button.Object().Rect().Stretch();
}

// A pager: two containers in a clipping viewport, and the page bar under them.
ui::PaginatorControl& Pager(GameObject& area, MainMenu& menu, Animator& animator, std::string prefix,
                            std::string itemName, int pageCount, int columns, Vec2 cell,
                            const std::function<void(GameObject& page, std::string name, int position)>& item,
                            void (MainMenu::*previous)(), void (MainMenu::*next)(), float gap = theme::Gap) {
    auto& pagerObject = area.AddChild("Pager");
    pagerObject.Rect().Stretch();
    auto& viewport = pagerObject.AddChild("Viewport");
    viewport.Rect().Stretch(0, 0, 0, 96);
    viewport.AddComponent<RectMask>();
    const float gridWidth = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * gap;
    for (int page = 1; page <= 2; ++page) {
        auto& container = viewport.AddChild("Page " + std::to_string(page));
        container.Rect().Stretch();
        container.Rect().SetAnchoredPosition({page == 1 ? 0.0f : menu::PageShiftUnits, 0});
        auto& grid = container.AddChild("Grid");
        grid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
        grid.Rect().SetSizeDelta({gridWidth, 0});
        grid.AddComponent<ui::GridLayout>(columns, cell, Vec2{gap, gap});
        for (int i = 1; i <= pageCount; ++i)
            item(grid, itemName + " " + std::to_string(i), i - 1);
        if (page == 2) container.SetActive(false);
    }
    auto& bar = pagerObject.AddChild("Page Bar");
    BandFromBottom(bar, 0, 84);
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
    pager.ItemName = std::move(itemName);
    pager.PageCount = pageCount;
    return pager;
}

// The chosen language's mark: a tick that pops onto the flag's corner, and fades from the other one.
std::shared_ptr<AnimatorController> LanguageMarkController() {
    auto controller = std::make_shared<AnimatorController>();
    auto look = [](std::string name, float alpha, float scale) {
        auto clip = std::make_shared<AnimationClip>(std::move(name), theme::PressSeconds);
        clip->AddTrack("Chosen Mark", AnimatedProperty::Alpha, {{0, alpha}, {theme::PressSeconds, alpha}});
        clip->AddTrack("Chosen Mark", AnimatedProperty::Scale, {{0, scale}, {theme::PressSeconds, scale}});
        return clip;
    };
    controller->AddState("Plain", look("Plain", 0, 0.6f));
    controller->AddState("Chosen", look("Chosen", 1, 1));
    auto pop = std::make_shared<AnimationClip>("Normal", 0.3);
    pop->AddTrack("", AnimatedProperty::Scale, {{0, 1.08f}, {0.3, 1}}, Easing::EaseInOut);
    controller->AddState("Normal", pop);
    controller->AddBool("On");
    controller->AddTrigger("Normal");
    controller->AddTransition(AnimatorController::AnyState, "Normal").When("Normal");
    controller->AddTransition("Normal", "Chosen").AfterExitTime().WhenTrue("On");
    controller->AddTransition("Normal", "Plain").AfterExitTime().WhenFalse("On");
    controller->AddTransition("Plain", "Chosen").WhenTrue("On");
    controller->AddTransition("Chosen", "Plain").WhenFalse("On");
    return controller;
}

// A sliding switch beside a toggle's label: the knob moves right and the track turns green when on.
std::shared_ptr<AnimatorController> SwitchController() {
    constexpr float Travel = 15;
    constexpr double Slide = 0.15;
    auto controller = std::make_shared<AnimatorController>();
    auto slide = [&](std::string name, bool on) {
        auto clip = std::make_shared<AnimationClip>(std::move(name), Slide);
        clip->AddTrack("Switch/Knob", AnimatedProperty::PositionX,
                       {{0, on ? -Travel : Travel}, {Slide, on ? Travel : -Travel}}, Easing::EaseInOut);
        clip->AddTrack("Switch/Track On", AnimatedProperty::Alpha,
                       {{0, on ? 0.0f : 1.0f}, {Slide, on ? 1.0f : 0.0f}});
        return clip;
    };
    controller->AddState("Normal", slide("Normal", true));
    controller->AddState("Normal2", slide("Normal2", false));
    controller->AddBool("On", true);
    controller->AddTransition("Normal", "Normal2").WhenFalse("On");
    controller->AddTransition("Normal2", "Normal").WhenTrue("On");
    return controller;
}

LanguageButton& Language(GameObject& parent, Locale locale, ToggleButtonsGroup& group) {
    const int id = static_cast<int>(locale);
    auto& object = parent.AddChild("OnLocaleSelected " + std::to_string(id));
    object.Rect().SetSizeDelta({216, 84});
    object.AddComponent<ui::CardBox>(theme::Quiet, theme::ButtonRadius);
    object.AddComponent<Button>();
    AddClickSound(*object.GetComponent<Button>());
    auto& flag = ImageIn(object, "Flag", locale == Locale::Russian ? "UI/Flags/ru" : "UI/Flags/en");
    flag.Object().Rect().Place({0, 0.5f}, {10, 0}, {60, 40});
    auto& text = TextIn(object, "Text", Show(locale == Locale::Russian ? "Русский" : "English"),
                        theme::BodyText, theme::Ink, true);
    text.Object().Rect().Stretch(74, 4, 32, 4);
    text.SetWrap(false); // a language's name shrinks rather than breaks
    auto& mark = ImageIn(object, "Chosen Mark", "UI/Icons/tick");
    mark.SetColor(theme::Right);
    // Inside the button's right end, clear of the controls around it.
    mark.Object().Rect().Place({1, 0.5f}, {-6, 0}, {28, 28});
    object.AddComponent<Animator>(LanguageMarkController());
    object.AddComponent<ToggleButtonState>().Group = &group;
    auto& button = object.AddComponent<LanguageButton>(locale);
    button.colorOn = theme::Action;
    button.colorOff = theme::InkSoft;
    return button;
}

// The two languages: one of them is on, and its flag carries the mark.
GameObject& LanguageRow(GameObject& parent) {
    auto& row = ui::Row(parent, "Languages", 84, 24, ui::StackLayout::Align::Center);
    row.GetComponent<ui::StackLayout>()->SetStretchAcross(false);
    auto& group = row.AddComponent<ToggleButtonsGroup>();
    Language(row, Locale::Russian, group);
    Language(row, Locale::English, group);
    return row;
}

InputField& NameField(GameObject& parent, MainMenu* menu) {
    auto& frame = parent.AddChild("PlayerName Frame");
    frame.Rect().SetSizeDelta({0, 88});
    auto& frameImage = frame.AddComponent<Image>();
    frameImage.SetColor(theme::Action);
    frameImage.SetRaycastTarget(false);
    auto& field = frame.AddChild("PlayerName");
    field.Rect().Stretch(4, 4, 4, 4);
    field.AddComponent<Image>().SetColor(Color::Clear()); // what a tap hits
    // The field's face is its first child, so that the caret can be put above it and below the text.
    auto& face = field.AddChild("Background");
    face.Rect().Stretch();
    auto& faceImage = face.AddComponent<Image>();
    faceImage.SetColor(theme::Card);
    faceImage.SetRaycastTarget(false);
    auto& input = field.AddComponent<InputField>();
    input.SetCharacterLimit(20);
    auto& shown = TextIn(field, "Text", Show(""), theme::HeadingText, theme::Ink, false);
    shown.Object().Rect().Stretch(16, 4, 16, 4);
    shown.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& placeholder =
        TextIn(field, "Placeholder", Say("Menu_NamePlaceholder"), theme::BodyText, theme::InkSoft);
    placeholder.Object().Rect().Stretch(16, 4, 16, 4);
    placeholder.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    input.SetTextComponent(&shown);
    input.SetPlaceholder(&placeholder);
    field.AddComponent<InputHelper>();
    if (menu) input.onValueChanged.AddListener([menu](const std::string&) { menu->PlayerNameChanged(); });
    return input;
}

// A caption over a control in the settings.
void Caption(GameObject& parent, const std::string& phrase) {
    auto& label = ui::Label(parent, "Caption " + phrase, Say(phrase),
                            {theme::BodyText, theme::InkSoft, true, HorizontalAlign::Left}, 46);
    (void)label;
}

Dropdown& DropdownIn(GameObject& parent, std::string name) {
    auto& object = parent.AddChild(std::move(name));
    object.Rect().SetSizeDelta({0, 72});
    object.AddComponent<ui::CardBox>(theme::Quiet, theme::ButtonRadius);
    auto& dropdown = object.AddComponent<Dropdown>();
    auto& caption = TextIn(object, "Caption", Show(""), theme::BodyText, theme::Ink, true);
    caption.Object().Rect().Stretch(18, 4, 60, 4);
    caption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    dropdown.SetCaption(&caption);
    dropdown.SetItemHeight(76);
    auto& arrow = ImageIn(object, "Arrow", "UI/Icons/Ink/next");
    arrow.Object().Rect().Place({1, 0.5f}, {-30, 0}, {32, 32});
    AddClickSound(dropdown.Object().AddComponent<Button>());
    return dropdown;
}

ToggleButtonNew& Switch(GameObject& parent, std::string name, const std::string& iconOn,
                        const std::string& iconOff, std::string phraseOn, std::string phraseOff) {
    auto& object = parent.AddChild(std::move(name));
    object.Rect().SetSizeDelta({0, 76});
    object.AddComponent<ui::ButtonFace>(theme::Quiet, theme::QuietDeep, theme::ButtonRadius);
    object.AddComponent<Button>();
    auto& icon = ImageIn(object, "Icon");
    icon.SetColor(Color::White());
    icon.Object().Rect().Place({0, 0.5f}, {24, -2}, {44, 44});
    auto& label = TextIn(object, "Text", Say(phraseOn), theme::BodyText, theme::Ink, true);
    label.Object().Rect().Stretch(80, 6, 16, 10);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    // The toggle writes its own label in either language.
    if (auto* localized = label.Object().GetComponent<LocalizedText>())
        label.Object().DestroyComponent(*localized);
    auto& toggle = object.AddComponent<ToggleButtonNew>();
    toggle.buttonImage = &icon;
    toggle.imageOn = Resources::LoadSprite("UI/Icons/Ink/" + iconOn);
    toggle.ImageOff = Resources::LoadSprite("UI/Icons/Ink/" + iconOff);
    toggle.phraseNameOn = std::move(phraseOn);
    toggle.phraseNameOff = std::move(phraseOff);
    toggle.colorOn = {0x2E, 0x25, 0x20};
    toggle.colorOff = {0x5E, 0x4E, 0x43};
    label.Object().Rect().Stretch(80, 6, 96, 10);
    // The switch on the right; its knob keeps the toggle's state (the menu sets both from the profile).
    auto& track = object.AddChild("Switch");
    track.Rect().Place({1, 0.5f}, {-16, -2}, {66, 36});
    track.AddComponent<ui::CardBox>(theme::Disabled, 18);
    auto& on = track.AddChild("Track On");
    on.Rect().Stretch();
    on.AddComponent<ui::CardBox>(theme::Right, 18);
    auto& knob = track.AddChild("Knob");
    knob.Rect().Place({0.5f, 0.5f}, {15, 0}, {28, 28});
    knob.AddComponent<ui::CardBox>(theme::Card, 14);
    object.AddComponent<Animator>(SwitchController());
    object.AddComponent<ToggleHelper>();
    AddClickSound(*object.GetComponent<Button>());
    return toggle;
}

std::shared_ptr<AnimatorController> StarController() {
    auto controller = std::make_shared<AnimatorController>();
    auto tint = [](std::string name, Color c, double length) {
        auto clip = std::make_shared<AnimationClip>(std::move(name), length);
        clip->AddTrack("Star", AnimatedProperty::ColorR, {{0, c.r}, {length, c.r}});
        clip->AddTrack("Star", AnimatedProperty::ColorG, {{0, c.g}, {length, c.g}});
        clip->AddTrack("Star", AnimatedProperty::ColorB, {{0, c.b}, {length, c.b}});
        return clip;
    };
    controller->AddState("Unlit", tint("Unlit", theme::Disabled, 0.01));
    controller->AddState("Lit", tint("Lit", theme::Gold, 0.01));
    // The pop of a tapped star; its clip is a press, so it clicks.
    auto pop = std::make_shared<AnimationClip>("Pressed", 0.2);
    pop->AddTrack("Star", AnimatedProperty::Scale, {{0, 1.25f}, {0.2, 1}}, Easing::EaseInOut);
    controller->AddState("Normal", pop);
    controller->AddBool("On");
    controller->AddTransition("Normal", "Lit").AfterExitTime().WhenTrue("On");
    controller->AddTransition("Normal", "Unlit").AfterExitTime().WhenFalse("On");
    controller->AddTransition("Unlit", "Lit").WhenTrue("On");
    controller->AddTransition("Lit", "Unlit").WhenFalse("On");
    return controller;
}

// A row of five of the animals the pictures hold, 72 units tall.
GameObject& Animals(GameObject& parent) {
    auto& animals = parent.AddChild("Animals");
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

// ----- the screens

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
    version.Object().Rect().Stretch(0, 20, theme::IconButtonSize + 20, 20);
    version.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    menu.versions.push_back(&version);
}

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
    list.Rect().Stretch(16, 60, 16, 92);
    auto& grid = list.AddChild("Grid");
    grid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    grid.Rect().SetSizeDelta({3 * 120 + 2 * 24, 0});
    grid.AddComponent<ui::GridLayout>(3, Vec2{120, 144}, Vec2{24, 0});
    for (int i = 0; i < 3; ++i) {
        PictureItem(grid, "Preview " + std::to_string(i + 1), false,
                    [&menu, i] { menu.PlayShortcutContinue(i); });
    }
    MoreButton(frame, "PlayContinue", "list", "Menu_AllInProgress", [&menu] { menu.PlayContinue(); });
    // Shown by the frame once more pictures are started than it holds.
    frame.FindChild("More")->SetActive(false);
    auto& frame3 = frame.AddComponent<ui::Frame3Control>();
    menu.ContinueFrame3 = &frame3;

    // The match.
    auto& match = ui::Row(body, "Match", theme::ButtonHeight, theme::Gap, ui::StackLayout::Align::Start);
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
    tiles.Rect().Stretch(10, 52, 10, 8);
    auto& categories = stats.AddComponent<ImageCategoriesStatsControl>();
    auto& tileGrid = tiles.AddChild("Grid");
    tileGrid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    tileGrid.Rect().SetSizeDelta({3 * 170 + 2 * 8, 0});
    tileGrid.AddComponent<ui::GridLayout>(3, Vec2{170, 60}, Vec2{8, 4});
    for (int c = 1; c <= 9; ++c) {
        auto& tile = tileGrid.AddChild("Category " + std::to_string(c));
        auto& icon = ImageIn(tile, "Icon", "UI/Categories/0" + std::to_string(c));
        icon.SetColor(Color::White());
        icon.Object().Rect().Place({0, 0.5f}, {6, 0}, {52, 52});
        auto& count = TextIn(tile, "Count", Show(""), theme::BodyText, theme::Ink, true);
        count.Object().Rect().Stretch(64, 4, 0, 4);
        categories.Categories.push_back(&count);
    }
    menu.newGameImageCategoriesStatsControl = &categories;

    auto& again = Action(
        body, "PlayNew", "picture", "Menu_SameKindAgain", [&menu] { menu.PlayNew(); }, ui::Tone::Quiet);
    again.Object().SetActive(false);
    menu.playNewButton = &again.Object();
}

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
    for (int c = 0; c < 9; ++c) {
        auto& tile = grid.AddChild("UI_OnCategorySelected " + std::to_string(c));
        tile.AddComponent<ui::CardBox>(theme::Card, 20);
        auto& button = tile.AddComponent<Button>();
        button.onClick.AddListener([&menu, c] { menu.UI_OnCategorySelected(c); });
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
        description.Object().Rect().SetSizeDelta({-12, 88});
        description.SetWrap(true);
        auto& stats = TextIn(tile, "Stats", Show(""), theme::SmallText, theme::InkSoft, true);
        stats.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 198});
        stats.Object().Rect().SetSizeDelta({-12, 46});
        auto& check = ImageIn(tile, "Check", "UI/Icons/tick");
        check.SetColor(theme::Right);
        check.Object().Rect().Place({1, 0}, {-26, 26}, {40, 40});
        select.SelectButtons.push_back(&tile.AddComponent<ui::PreviewCategoryControl>(c));
    }
    menu.selectCategoryStatsControl = &select;
}

void BuildPictureList(GameObject& screens, MainMenu& menu, Animator& animator, const char* name,
                      const char* prefix, const char* back, std::function<void()> backCall, const char* title,
                      bool checks, const std::function<void(int)>& preview, void (MainMenu::*previous)(),
                      void (MainMenu::*next)(), ui::PaginatorControl*& field) {
    auto& screen = MakeScreen(screens, name);
    Header(screen, back, std::move(backCall), title);
    auto& body = Body(screen);
    field = &Pager(
        body, menu, animator, prefix, "Preview", 12, 3, {160, 192},
        [checks, preview](GameObject& page, std::string itemName, int position) {
            PictureItem(page, std::move(itemName), checks, [preview, position] { preview(position); });
        },
        previous, next, 12);
}

void BuildPreview(GameObject& screens, const char* name, const char* imageName, const char* title,
                  const char* back, std::function<void()> backCall) {
    auto& screen = MakeScreen(screens, name);
    Header(screen, back, std::move(backCall), title);
    // The picture in its own shape, as large as the free area allows, whatever the window's shape: the
    // menu puts pictures in sliced, which would fill the whole area.
    auto& picture = screen.AddChild(imageName);
    picture.Rect()
        .Stretch(Side + 10, HeaderHeight + 16, Side + 10, 130)
        .SetFitAspect(SpriteManager::PictureAspect);
    auto& image = picture.AddComponent<Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
}

void BuildNewPreview(GameObject& screens, MainMenu& menu) {
    BuildPreview(screens, "New Preview", "Puzzle Image", "Menu_NewPicture", "CancelPlayNewPreview",
                 [&menu] { menu.CancelPlayNewPreview(); });
    auto& screen = *screens.FindPath("New Preview");
    auto& play = Action(screen, "LoadNewLevel", "play", "Menu_Start", [&menu] { menu.LoadNewLevel(); });
    BandFromBottom(play.Object(), Side + 10, 100);
}

void BuildContinuePreview(GameObject& screens, MainMenu& menu) {
    BuildPreview(screens, "Continue Preview", "Puzzle Image", "Menu_ContinuePicture",
                 "CancelPreviewsContinue", [&menu] { menu.CancelPreviewsContinue(); });
    auto& screen = *screens.FindPath("Continue Preview");
    auto& list =
        Action(screen, "LoadContinueLevel", "play", "Menu_Continue", [&menu] { menu.LoadContinueLevel(); });
    BandFromBottom(list.Object(), Side + 10, 100);
    auto& shortcut =
        Action(screen, "LoadLevelShortcut", "play", "Menu_Continue", [&menu] { menu.LoadLevelShortcut(); });
    BandFromBottom(shortcut.Object(), Side + 10, 100);
    menu.loadContinueButton = &list.Object();
    menu.loadShortcutButton = &shortcut.Object();
}

void BuildWait(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Wait");
    auto& card = CardIn(screen, "Card");
    card.Rect().Place({0.5f, 0.5f}, {0, 0}, {460, 220});
    auto& icon = ImageIn(card, "Icon", "UI/Icons/Ink/clock");
    icon.SetColor(Color::White());
    icon.Object().Rect().Place({0.5f, 0}, {0, 60}, {72, 72});
    auto& text = TextIn(card, "Wait Text", Say("Loading"), theme::HeadingText, theme::Ink, true);
    text.Object().Rect().Stretch(20, 110, 20, 20);
    menu.waitPanelText = &text;
    // The animals wait too, under the card.
    auto& animals = Animals(screen);
    animals.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 140});
    // The text is written by the menu for each wait.
    if (auto* localized = text.Object().GetComponent<LocalizedText>())
        text.Object().DestroyComponent(*localized);
}

// A card of the settings holding a column of its controls.
GameObject& SettingsCard(GameObject& parent, std::string name, float heightUnits) {
    auto& card = CardIn(parent, std::move(name));
    card.Rect().SetSizeDelta({0, heightUnits});
    auto& column = card.AddChild("Column");
    column.Rect().Stretch(16, 12, 16, 12);
    column.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 10, ui::StackLayout::Align::Start);
    return column;
}

// A choice of the settings: what it is on the left, the dropdown with its value on the right.
Dropdown& ChoiceRow(GameObject& parent, const std::string& phrase, std::string name) {
    auto& row = parent.AddChild("Row " + name);
    row.Rect().SetSizeDelta({0, 90});
    auto& label = TextIn(row, "Caption " + phrase, Say(phrase), theme::BodyText, theme::InkSoft, true);
    label.Object().Rect().SetAnchors({0, 0}, {0.5f, 1}).SetPivot({0, 0.5f});
    label.Object().Rect().SetSizeDelta({0, 0});
    label.Object().Rect().SetAnchoredPosition({0, 0});
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    label.SetWrap(true);
    auto& dropdown = DropdownIn(row, std::move(name));
    dropdown.Object().Rect().SetAnchors({0.52f, 0}, {1, 1}).SetPivot({0.5f, 0.5f});
    dropdown.Object().Rect().SetSizeDelta({0, 0});
    dropdown.Object().Rect().SetAnchoredPosition({0, 0});
    return dropdown;
}

void BuildSettings(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Settings");
    Header(
        screen, "CancelSettings", [&menu] { menu.CancelSettings(); }, "Menu_Settings");
    auto& body = Body(screen, 130);
    auto& column = body.AddChild("Column");
    column.Rect().Stretch();
    column.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 12, ui::StackLayout::Align::Start);
    // Who plays: the name and the language.
    auto& me = SettingsCard(column, "Player Card", 46 + 88 + 84 + 2 * 10 + 24);
    Caption(me, "Settings_Name");
    NameField(me, &menu);
    LanguageRow(me);
    auto& sound = Switch(column, "Sound", "sound-on", "sound-off", "Settings_SoundOn", "Settings_SoundOff");
    sound.OnValueChanged.AddListener([&menu] { menu.ChangeSound(); });
    auto& tutorial =
        Switch(column, "Tutorial", "help", "tick", "Settings_TutorialOn", "Settings_TutorialOff");
    tutorial.OnValueChanged.AddListener([&menu] { menu.ChangeTutorialMode(); });
    // How the sums look and how long each may take.
    // Each choice's caption has room for two lines at the smallest readable size.
    auto& sums = SettingsCard(column, "Sums Card", 3 * 90 + 2 * 10 + 24);
    auto& timer = ChoiceRow(sums, "Settings_Timer", "Timer");
    auto& timerItems = timer.Object().AddComponent<DropDownLocalizedItems>();
    timerItems.Items = {{"Settings_Timer15"}, {"Settings_Timer25"}, {"Settings_Timer45"}};
    ChoiceRow(sums, "Settings_Date", "Date").SetOptions(MainMenu::DateFormatOptions());
    ChoiceRow(sums, "Settings_Signs", "MathSigns").SetOptions(MainMenu::SignFormatOptions());
    auto& save = Action(
        screen, "SaveSettings", "tick", "Settings_Save", [&menu] { menu.SaveSettings(); }, ui::Tone::Right);
    BandFromBottom(save.Object(), Side + 10, 96);
}

void BuildSettingsShort(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "SettingsShort");
    Header(
        screen, "CancelShortSettings", [&menu] { menu.CancelShortSettings(); }, "First_Title");
    auto& body = Body(screen, 140);
    auto& column = body.AddChild("Column");
    column.Rect().Stretch();
    column.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 18, ui::StackLayout::Align::Center);
    Animals(column);
    auto& welcome =
        ui::Label(column, "Welcome", Say("First_Welcome"), {theme::HeadingText, theme::Ink, false}, 130);
    welcome.SetWrap(true);
    ui::Label(column, "Caption Language", Say("First_Language"), {theme::BodyText, theme::InkSoft, true}, 44);
    LanguageRow(column);
    ui::Label(column, "Caption Name", Say("First_Name"), {theme::BodyText, theme::InkSoft, true}, 44);
    NameField(column, nullptr);
    auto& go = Action(
        screen, "SaveShortSettings", "play", "First_Go", [&menu] { menu.SaveShortSettings(); },
        ui::Tone::Right);
    BandFromBottom(go.Object(), Side + 10, 104);
}

void BuildResults(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Results");
    Header(
        screen, "CancelResults", [&menu] { menu.CancelResults(); }, "Menu_Results");
    auto& body = Body(screen);
    body.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                       ui::StackLayout::Align::Center);

    // Awards: the rank (a tap shows the level) and the count of each medal class. The rank's tile and
    // the counts' cells are wide enough for the longest rank and "84 / 84" at the smallest readable size
    // on a small phone.
    constexpr float RankWidth = 210;
    auto& awards = CardIn(body, "Awards");
    awards.Rect().SetSizeDelta({0, 262});
    auto& rank = awards.AddChild("AchievShortcutPreview 0");
    rank.Rect().Place({0, 0}, {16, 16}, {RankWidth, 230});
    rank.AddComponent<ui::CardBox>(theme::Quiet, 18);
    auto& rankButton = rank.AddComponent<Button>();
    rankButton.onClick.AddListener([&menu] { menu.AchievShortcutPreview(0); });
    AddClickSound(rankButton);
    auto& rankIcon = ImageIn(rank, "Rank Icon");
    rankIcon.SetColor(Color::White());
    rankIcon.Object().Rect().Stretch(12, 8, 12, 58);
    // The rank's name under its icon: the icon's own text, which the summary fills.
    auto& rankName = TextIn(rankIcon.Object(), "Text", Show(""), theme::SmallText, theme::Ink, true);
    rankName.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 4});
    rankName.Object().Rect().SetSizeDelta({16, 48});
    auto& counts = awards.AddChild("Counts");
    counts.Rect().Stretch(RankWidth + 30, 14, 16, 96);
    counts.AddComponent<ui::GridLayout>(2, Vec2{150, 46}, Vec2{4, 6});
    // The line of all awards, then one a class, each beside the first medal of its class.
    const auto medalOf = [](int awardClass) {
        const auto& rows = AchievementData::Data();
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [awardClass](const auto& r) { return r.Category == awardClass; });
        return SpriteManager::AchievementPath(row == rows.end() ? -1 : static_cast<int>(row - rows.begin()));
    };
    for (int k = 1; k <= 5; ++k) {
        auto& item = counts.AddChild("Item " + std::to_string(k));
        auto& medal = ImageIn(item, "Medal", k == 1 ? "UI/Icons/Ink/award" : medalOf(k - 1));
        medal.SetColor(Color::White());
        medal.Object().Rect().Place({0, 0.5f}, {0, 0}, {34, 34});
        auto& text = TextIn(item, "Text", Show(""), theme::SmallText, theme::Ink, true);
        text.Object().Rect().Stretch(36, 0, 0, 0);
    }
    auto& allAwards = Action(
        awards, "ResultsAchievements", "award", "Menu_AllAwards", [&menu] { menu.ResultsAchievements(); },
        ui::Tone::Quiet);
    allAwards.Object()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetAnchoredPosition({(RankWidth + 14) / 2, -12});
    allAwards.Object().Rect().SetSizeDelta({-(RankWidth + 46), theme::ButtonHeight});
    auto& frame = awards.AddComponent<AchievementsFrameControl>();
    frame.TotalSubitemsCount = 5;
    frame.icon = &rankIcon;
    frame.description = &rankName;
    menu.AchievFrame3 = &frame;

    // Pictures: how many are left, in progress and solved, and the three solved last.
    auto& pictures = CardIn(body, "Pictures");
    // Each line is tall enough for the smallest readable text on a small phone.
    pictures.Rect().SetSizeDelta({0, 384});
    auto& picCaption =
        TextIn(pictures, "Caption", Say("Menu_Pictures"), theme::HeadingText, theme::Ink, true);
    Band(picCaption.Object(), 6, 46);
    auto& numbers = pictures.AddChild("Numbers");
    numbers.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 52});
    numbers.Rect().SetSizeDelta({-24, 92});
    numbers.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 6, ui::StackLayout::Align::Center);
    const char* labels[][2] = {{"Text Total", "Menu_PicturesLeft"},
                               {"Text Partly", "Menu_PicturesStarted"},
                               {"Text Opened", "Menu_PicturesSolved"}};
    for (const auto& label : labels) {
        auto& cell = numbers.AddChild(std::string(label[0]) + " Cell");
        cell.Rect().SetSizeDelta({170, 92});
        auto& what = TextIn(cell, "What", Say(label[1]), theme::SmallText, theme::InkSoft);
        what.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
        what.Object().Rect().SetSizeDelta({0, 46});
        auto& value = TextIn(cell, label[0], Show(""), theme::BodyText, theme::Ink, true);
        value.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
        value.Object().Rect().SetSizeDelta({0, 46});
    }
    auto& solved = pictures.AddChild("Solved");
    solved.Rect().Stretch(16, 150, 16, 100);
    auto& noneSolved =
        TextIn(solved, "Empty List", Say("Menu_NothingSolved"), theme::BodyText, theme::InkSoft);
    noneSolved.Object().Rect().Stretch(8, 0, 8, 0);
    noneSolved.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    auto& solvedList = solved.AddChild("List");
    solvedList.Rect().Stretch();
    auto& solvedGrid = solvedList.AddChild("Grid");
    solvedGrid.Rect().SetAnchors({0.5f, 0}, {0.5f, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    // Three pictures as tall as the row between the numbers and the button, so none is cut.
    solvedGrid.Rect().SetSizeDelta({3 * 106 + 2 * 30, 0});
    solvedGrid.AddComponent<ui::GridLayout>(3, Vec2{106, 128}, Vec2{30, 0});
    for (int i = 0; i < 3; ++i) {
        PictureItem(solvedGrid, "Solved " + std::to_string(i + 1), false,
                    [&menu, i] { menu.ImageShortcutPreview(i); });
    }
    MoreButton(pictures, "ResultsImages", "picture", "Menu_AllSolved", [&menu] { menu.ResultsImages(); });
    // The three solved last, with the way to all of them as the frame's "More" (which the counts then
    // show as soon as one is solved).
    auto& solvedFrame = pictures.AddComponent<ui::Frame3Control>();
    solvedFrame.ItemName = "Solved";
    menu.SolvedFrame3 = &solvedFrame;
    auto& imagesFrame = pictures.AddComponent<ui::ImagesFrameControl>();
    menu.ImagesFrame3 = &imagesFrame;

    // All-time numbers and the way to the days.
    auto& stats = CardIn(body, "Statistics");
    stats.Rect().SetSizeDelta({0, 230});
    auto& statGrid = stats.AddChild("Items");
    statGrid.Rect().Stretch(16, 12, 16, 96);
    // Two columns within the card's inner width, each with room for seven digits.
    statGrid.AddComponent<ui::GridLayout>(2, Vec2{258, 56}, Vec2{12, 6});
    const char* statNames[] = {"Stats_Answers", "Stats_Correct", "Stats_Difficulty", "Stats_Score"};
    for (int k = 1; k <= 4; ++k) {
        auto& item = statGrid.AddChild("Item " + std::to_string(k));
        auto& what = TextIn(item, "What", Say(statNames[k - 1]), theme::SmallText, theme::InkSoft);
        what.Object().Rect().Stretch(0, 0, 146, 0);
        what.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        auto& value = TextIn(item, "Stat", Show(""), theme::BodyText, theme::Ink, true);
        value.Object().Rect().Stretch(114, 0, 4, 0);
        value.SetAlignment(HorizontalAlign::Right, VerticalAlign::Middle);
    }
    MoreButton(stats, "ResultsStats", "statistics", "Menu_Days", [&menu] { menu.ResultsStats(); });
    auto& statsFrame = stats.AddComponent<StatsFrameControl>();
    menu.StatsFrame3 = &statsFrame;
}

void BuildAwardList(GameObject& screens, MainMenu& menu, Animator& animator) {
    auto& screen = MakeScreen(screens, "Achiev List");
    Header(
        screen, "CancelResultsAchievements", [&menu] { menu.CancelResultsAchievements(); }, "Menu_Awards");
    auto& body = Body(screen);
    menu.AchievPaginator = &Pager(
        body, menu, animator, "Achiev", "Preview", 12, 3, {150, 150},
        [&menu](GameObject& page, std::string itemName, int position) {
            auto& item = page.AddChild(std::move(itemName));
            auto& image = item.AddComponent<Image>();
            image.SetPreserveAspect(true);
            auto& button = item.AddComponent<Button>();
            button.onClick.AddListener([&menu, position] { menu.AchievPreview(position); });
            AddClickSound(button);
        },
        &MainMenu::PreviousAchievePage, &MainMenu::NextAchievePage, 24);
    menu.achievementOkMaterial = nullptr;
    menu.achievementMaterial = Material::Create(Material::Kind::Greyscale);
}

// A pill-shaped chip holding an icon and a text.
Text& Chip(GameObject& parent, std::string name, std::string textName, const std::string& icon, Color face,
           Color ink, float x, float width) {
    auto& chip = parent.AddChild(std::move(name));
    // Tall enough for its two lines ("+40", "points") at the smallest readable size.
    chip.Rect().Place({0.5f, 0}, {x, 390}, {width, 100});
    chip.AddComponent<ui::CardBox>(face, 36);
    auto& glyph = ImageIn(chip, "Glyph", "UI/Icons/Ink/" + icon);
    glyph.SetColor(Color::White());
    glyph.Object().Rect().Place({0, 0.5f}, {16, 0}, {40, 40});
    auto& text = TextIn(chip, std::move(textName), Show(""), theme::BodyText, ink, true);
    text.Object().Rect().Stretch(62, 2, 16, 2);
    return text;
}

void AwardCard(GameObject& parent, AchievementViewControl& view, int slot, bool reached, bool withNext) {
    // As tall as what it holds, in the middle of the screen (the tallest phones would leave a gap).
    auto& card = CardIn(parent, "Award Card " + std::to_string(slot));
    card.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    card.Rect().SetSizeDelta({0, 770});
    auto& icon = ImageIn(card, "Icon");
    icon.SetColor(Color::White());
    icon.Object().Rect().Place({0.5f, 0}, {0, 26}, {240, 240});
    auto& description = TextIn(card, "Description", Show(""), theme::HeadingText, theme::Ink, true);
    description.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 276});
    description.Object().Rect().SetSizeDelta({-48, 110});
    description.SetWrap(true);
    auto& control = card.AddComponent<AchievementControl>();
    control.icon = &icon;
    control.description = &description;
    if (reached) {
        // What it brought and how often it was earned, side by side.
        control.score = &Chip(card, "Score Chip", "Score", "star", theme::Gold, theme::Ink, -80, 220);
        control.count = &Chip(card, "Count Chip", "Count", "award", theme::Quiet, theme::Ink, 110, 130);
    }
    if (withNext) {
        auto& next = CardIn(card, "Next");
        next.GetComponent<ui::CardBox>()->SetColor(theme::Quiet);
        next.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -20});
        // Room for the longest goal, four lines on a small phone.
        next.Rect().SetSizeDelta({-40, 250});
        auto& nextCaption =
            TextIn(next, "Next Caption", Say("Award_Next"), theme::BodyText, theme::InkSoft, true);
        nextCaption.Object().Rect().Stretch(150, 10, 16, 196);
        nextCaption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        auto& nextIcon = ImageIn(next, "Next Icon");
        nextIcon.SetColor(Color::White());
        nextIcon.Object().Rect().Place({0, 0.5f}, {16, 0}, {120, 120});
        auto& nextText = TextIn(next, "Next Description", Show(""), theme::BodyText, theme::Ink);
        nextText.Object().Rect().Stretch(150, 54, 16, 12);
        nextText.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        nextText.SetWrap(true);
        control.descriptionNext = &nextText;
        control.iconNext = &nextIcon;
        control.nextPanel = &next;
    }
    view.views[static_cast<std::size_t>(slot)] = &control;
    if (slot != 0) card.SetActive(false);
}

void BuildAwardPreview(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Achiev Preview");
    Header(
        screen, "CancelAchievPreviwes", [&menu] { menu.CancelAchievPreviwes(); }, "Menu_Award");
    auto& body = Body(screen);
    auto& view = body.AddComponent<AchievementViewControl>();
    AwardCard(body, view, 0, true, true);
    AwardCard(body, view, 1, true, false);
    AwardCard(body, view, 2, false, true);
    AwardCard(body, view, 3, false, false);
    menu.achievementViewControl = &view;
}

void BuildLevelView(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "Level View");
    Header(
        screen, "CancelAchievPreviwes", [&menu] { menu.CancelAchievPreviwes(); }, "Menu_Level");
    auto& body = Body(screen);
    // One card as tall as what it holds, in the middle of the screen: the rank now with its stars and
    // points, and under it, on a panel of its own, the rank to come.
    constexpr float CardHeight = 700;
    auto& card = CardIn(body, "Card");
    card.Rect().SetAnchors({0, 0.5f}, {1, 0.5f}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    card.Rect().SetSizeDelta({0, CardHeight});
    auto& now = TextIn(card, "Now Caption", Say("Level_Now"), theme::BodyText, theme::InkSoft, true);
    Band(now.Object(), 14, 46);
    auto& icon = card.AddChild("Icon");
    icon.Rect().Place({0.5f, 0}, {0, 62}, {190, 190});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    auto& iconText = TextIn(icon, "Text", Show(""), theme::HeadingText, theme::Ink, true);
    iconText.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 4});
    iconText.Object().Rect().SetSizeDelta({220, 48});
    auto& stars = card.AddChild("Stars");
    stars.Rect().Place({0.5f, 0}, {0, 316}, {3 * 84 + 2 * 14, 84});
    std::vector<Sprite> sheet;
    for (int i = 0; i <= 10; ++i)
        sheet.push_back(Resources::LoadSprite("UI/Stars/" + std::to_string(i)));
    const Sprite plainStar = sheet.front();
    stars.AddComponent<SpriteSheetControl>(std::move(sheet));
    stars.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 14, ui::StackLayout::Align::Center);
    for (int i = 0; i < 3; ++i) {
        auto& star = stars.AddChild("Star " + std::to_string(i + 1));
        star.Rect().SetSizeDelta({84, 84});
        star.AddComponent<Image>().SetPreserveAspect(true);
    }
    auto& starControl = stars.AddComponent<UserStarLevelControl>();
    starControl.blankSprite = plainStar;
    starControl.blankMaterial = Material::Create(Material::Kind::Greyscale);
    // The points on a gold pill.
    auto& pill = card.AddChild("Score Pill");
    pill.Rect().Place({0.5f, 0}, {0, 414}, {260, 64});
    pill.AddComponent<ui::CardBox>(theme::Gold, 32);
    auto& pillStar = ImageIn(pill, "Star", "UI/Icons/Ink/star");
    pillStar.SetColor(Color::White());
    pillStar.Object().Rect().Place({0, 0.5f}, {16, 0}, {40, 40});
    auto& score = TextIn(pill, "Score", Show(""), theme::TitleText, theme::Ink, true);
    score.Object().Rect().Stretch(64, 4, 20, 4);

    auto& next = CardIn(card, "Next");
    next.GetComponent<ui::CardBox>()->SetColor(theme::Quiet);
    next.Rect().Stretch(20, 500, 20, 20);
    auto& nextCaption =
        TextIn(next, "Next Caption", Say("Level_Next"), theme::BodyText, theme::InkSoft, true);
    nextCaption.Object().Rect().Stretch(188, 16, 16, 120);
    nextCaption.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& nextIcon = next.AddChild("Next Icon");
    // The next rank's name under its icon, as wide as the longest rank at the smallest readable size.
    nextIcon.Rect().Place({0, 0.5f}, {30, -22}, {120, 120});
    nextIcon.AddComponent<Image>().SetRaycastTarget(false);
    auto& nextIconText = TextIn(nextIcon, "Text", Show(""), theme::SmallText, theme::Ink, true);
    nextIconText.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    nextIconText.Object().Rect().SetSizeDelta({60, 44});
    auto& nextScore = TextIn(next, "Next Score", Show(""), theme::HeadingText, theme::Ink, true);
    nextScore.Object().Rect().Stretch(188, 64, 16, 16);
    nextScore.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    auto& level = card.AddComponent<UserStatusLevelControl>();
    level.icon = &icon;
    level.nextIcon = &nextIcon;
    level.score = &score;
    level.nextScore = &nextScore;
    level.nextPanel = &next;
    menu.userStatusLevelControl = &level;
    menu.userStarLevelControl = &starControl;
}

void BuildStatsList(GameObject& screens, MainMenu& menu, Animator& animator) {
    auto& screen = MakeScreen(screens, "Stats List");
    Header(
        screen, "CancelResultsStats", [&menu] { menu.CancelResultsStats(); }, "Menu_Days");
    auto& body = Body(screen);
    // Column captions on a band of their own (the sky behind them is too light for small text); the
    // rows below follow the same widths, narrow enough for the longest phones. The answers take the most:
    // a count of six digits and its mark at the smallest readable size.
    static constexpr float widths[] = {86, 134, 106, 115, 99};
    constexpr float rowWidth = 540;
    const char* captions[] = {"Stats_Day", "Stats_Answers", "Stats_Correct", "Stats_Difficulty",
                              "Stats_Rank"};
    auto& head = body.AddChild("Columns");
    head.Rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    head.Rect().SetSizeDelta({rowWidth, 56});
    head.AddComponent<ui::CardBox>(theme::Quiet, 12);
    head.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 0, ui::StackLayout::Align::Start);
    for (int c = 0; c < 5; ++c) {
        auto& cell = head.AddChild(captions[c]);
        cell.Rect().SetSizeDelta({widths[c], 56});
        auto& text = TextIn(cell, "Text", Say(captions[c]), theme::SmallText, theme::InkSoft, true);
        text.Object().Rect().Stretch(2, 0, 2, 0);
    }
    auto& rows = body.AddChild("Rows");
    rows.Rect().Stretch(0, 60, 0, 0);
    menu.StatsPaginator = &Pager(
        rows, menu, animator, "Stats", "Day", 10, 1, {rowWidth, 62},
        [](GameObject& page, std::string itemName, int) {
            auto& row = page.AddChild(std::move(itemName));
            row.AddComponent<ui::CardBox>(theme::Card, 12);
            auto& stack = row.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 0,
                                                            ui::StackLayout::Align::Start);
            stack.SetStretchAcross(true);
            const char* cells[][2] = {{"Date", nullptr},
                                      {"CorrectCount", "CorrectIcon"},
                                      {"CorrectPercent", "CorrectPercentIcon"},
                                      {"Difficulty", "DifficultyIcon"},
                                      {"Level", "LevelIcon"}};
            for (int c = 0; c < 5; ++c) {
                auto& cell = row.AddChild(std::string(cells[c][0]) + " Cell");
                cell.Rect().SetSizeDelta({widths[c], 62});
                // A number and its mark side by side: the mark at the cell's right end, the number in
                // what is left of it, so that neither ever covers the other.
                constexpr float MarkSize = 24, MarkGap = 4;
                auto& text = TextIn(cell, cells[c][0], Show(""), theme::BodyText, theme::Ink, c == 0);
                text.Object().Rect().Stretch(cells[c][1] ? 2 : 4, 4, cells[c][1] ? MarkSize + 2 * MarkGap : 4,
                                             4);
                if (cells[c][1]) {
                    auto& mark = ImageIn(cell, cells[c][1]);
                    mark.Object().Rect().Place({1, 0.5f}, {-MarkGap, 0}, {MarkSize, MarkSize});
                }
            }
        },
        &MainMenu::PreviousStatsPage, &MainMenu::NextStatsPage, 6);
    menu.statUp = Resources::LoadSprite("UI/Marks/up");
    menu.statDown = Resources::LoadSprite("UI/Marks/down");
}

void BuildAbout(GameObject& screens, MainMenu& menu) {
    auto& screen = MakeScreen(screens, "About");
    Header(
        screen, "CancelAbout", [&menu] { menu.CancelAbout(); }, "Menu_About");
    auto& body = Body(screen);
    auto& card = CardIn(body, "Card");
    card.Rect().Stretch();
    auto& name = TextIn(card, "Game", Say("Menu_Title"), 56, theme::Ink, true);
    Band(name.Object(), 24, 76);
    auto& version = TextIn(card, "Version", Say("Menu_Version"), theme::BodyText, theme::InkSoft);
    Band(version.Object(), 100, 46);
    menu.versions.push_back(&version);
    auto& text = TextIn(card, "About Text", Say("About_Text"), theme::BodyText, theme::Ink);
    Band(text.Object(), 150, 200);

    auto& rating = card.AddChild("Rating");
    rating.Rect().Stretch(0, 370, 0, 130);
    auto& rate = rating.AddChild("Rate Panel");
    rate.Rect().Stretch();
    auto& question =
        TextIn(rate, "Question", Say("About_RateQuestion"), theme::HeadingText, theme::Ink, true);
    Band(question.Object(), 0, 50);
    auto& starsObject = rate.AddChild("Stars");
    starsObject.Rect().SetAnchors({0.5f, 0}, {0.5f, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 60});
    starsObject.Rect().SetSizeDelta({5 * 88 + 4 * 8, 88});
    starsObject.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 8, ui::StackLayout::Align::Center);
    auto controller = StarController();
    for (int i = 0; i < 5; ++i) {
        auto& star = starsObject.AddChild("SetStarState " + std::to_string(i));
        star.Rect().SetSizeDelta({88, 88});
        star.AddComponent<Image>().SetColor(Color::Clear());
        auto& glyph = ImageIn(star, "Star", "UI/Icons/star");
        glyph.SetColor(theme::Disabled);
        glyph.Object().Rect().Stretch(6, 6, 6, 6);
        star.AddComponent<Animator>(controller);
        star.AddComponent<AudioSource>("press", 0.6f);
        star.AddComponent<ButtonPressAudioHandler>();
        auto& item = star.AddComponent<StarItemControl>();
        star.AddComponent<Button>().onClick.AddListener([&item, i] { item.SetStarState(i); });
    }
    menu.starsControl = &starsObject.AddComponent<StarsControl>();
    auto& send = Action(
        rate, "SendFeedback 1", "mail", "About_SendRating", [&menu] { menu.SendFeedback(true); },
        ui::Tone::Gold);
    send.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 166});
    send.Object().Rect().SetSizeDelta({-64, theme::ButtonHeight});
    auto& thanks = rating.AddChild("Thanks Panel");
    thanks.Rect().Stretch();
    auto& thanksText = TextIn(thanks, "Thanks", Say("About_Thanks"), theme::HeadingText, theme::Right, true);
    Band(thanksText.Object(), 40, 120);
    thanks.SetActive(false);
    auto& panels = rating.AddComponent<WaitablePanelControl>();
    panels.panels = {&rate, &thanks};
    menu.ratePanelControl = &panels;

    // The animals the pictures hold, waving from above the way to write to us.
    BandFromBottom(Animals(card), 24 + theme::ButtonHeight + 18, 72);
    auto& support = Action(
        card, "SendFeedback 0", "mail", "About_Support", [&menu] { menu.SendFeedback(false); },
        ui::Tone::Quiet);
    BandFromBottom(support.Object(), 24, theme::ButtonHeight);
    support.Object().Rect().SetSizeDelta({-64, theme::ButtonHeight});
}

void BuildRateUs(GameObject& screens, MainMenu& menu) {
    auto& layer = MakeScreen(screens, "RateUs");
    ui::DimBehind(layer);
    auto& card = CardIn(layer, "Card");
    card.Rect().Place({0.5f, 0.5f}, {0, 0}, {540, 560});
    auto& question = card.AddChild("Question Panel");
    question.Rect().Stretch(24, 24, 24, 24);
    question.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                           ui::StackLayout::Align::Center);
    auto& heart = ImageIn(question, "Heart", "UI/Icons/heart");
    heart.SetColor(theme::Wrong);
    heart.Object().Rect().SetSizeDelta({0, 96});
    ui::Label(question, "Title", Say("Rate_Title"), {theme::TitleText, theme::Ink, true}, 60);
    ui::Label(question, "Text", Say("Rate_Text"), {theme::BodyText, theme::Ink, false}, 110);
    Action(
        question, "UI_GiveUs5", "star", "Rate_Give5", [&menu] { menu.UI_GiveUs5(); }, ui::Tone::Gold);
    Action(
        question, "UI_Later", "clock", "Rate_Later", [&menu] { menu.UI_Later(); }, ui::Tone::Quiet);
    auto& thanks = card.AddChild("Thanks Panel");
    thanks.Rect().Stretch(24, 24, 24, 24);
    thanks.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                         ui::StackLayout::Align::Center);
    auto& star = ImageIn(thanks, "Star", "UI/Stars/10");
    star.SetColor(Color::White());
    star.Object().Rect().SetSizeDelta({0, 170});
    ui::Label(thanks, "Thanks", Say("Rate_Thanks"), {theme::TitleText, theme::Right, true}, 110);
    Action(
        thanks, "UI_Thanks", "tick", "Common_Ok", [&menu] { menu.UI_Thanks(); }, ui::Tone::Right);
    thanks.SetActive(false);
    auto& panels = card.AddComponent<WaitablePanelControl>();
    panels.panels = {&question, &thanks};
    menu.rateUsControl = &panels;
}

void BuildExit(GameObject& screens, MainMenu& menu) {
    auto& layer = MakeScreen(screens, "Exit");
    ui::DimBehind(layer);
    auto& card = CardIn(layer, "Card");
    card.Rect().Place({0.5f, 0.5f}, {0, 0}, {540, 490});
    auto& column = card.AddChild("Column");
    column.Rect().Stretch(24, 24, 24, 24);
    column.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                         ui::StackLayout::Align::Center);
    // The cat of the main screen asks.
    auto& cat = ImageIn(column, "Cat", "UI/Categories/01");
    cat.SetColor(Color::White());
    cat.Object().Rect().SetSizeDelta({0, 88});
    ui::Label(column, "Question", Say("Exit_Question"), {theme::TitleText, theme::Ink, true}, 110)
        .SetWrap(true);
    Action(
        column, "UI_Shutdown", "exit", "Exit_Yes", [&menu] { menu.UI_Shutdown(); }, ui::Tone::Wrong);
    Action(
        column, "ExitBack", "back", "Exit_No", [&menu] { menu.ExitBack(); }, ui::Tone::Quiet);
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
    auto& animator = root.AddComponent<Animator>(menu::BuildController());
    root.AddComponent<LoadAnimationHelper>();
    root.AddComponent<AudioListenerHelper>();

    auto& screens = root.AddChild("Screens");
    screens.Rect().Stretch();
    BuildMain(screens, menu);
    BuildPlay(screens, menu);
    BuildCategory(screens, menu);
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
    BuildPreview(screens, "ImageView", "Image", "Menu_SolvedPicture", "CancelImagePreviews",
                 [&menu] { menu.CancelImagePreviews(); });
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

    auto& blocker = ui::Blocker(root, "Transition Blocker");
    blocker.SetActive(false);
    menu.transitionBlocker = &blocker;
}

} // namespace zk
