// The settings, the first settings, the about screen with its rating, and the rating and exit popups.
#include "shell/menu/menu_screen_builders.h"

#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/localization/localized_text.h"
#include "platform/render/resources.h"
#include "shell/localization/language_controls.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_pieces.h"
#include "ui/shapes.h"

namespace zk::menu {

using namespace platform;

namespace {

// The chosen language's mark: a tick that pops onto the flag's corner, and fades from the other one.
std::shared_ptr<AnimatorController> LanguageMarkController() {
    // "Plain" and "Chosen" are the two resting looks, picked by the bool "On". "Normal" is a short
    // pop that can interrupt either of them and then hands over to the look that "On" asks for.
    auto controller = std::make_shared<AnimatorController>();
    // Both keys of a track carry the same value, so the clip holds a look for PressSeconds instead
    // of moving: alpha 0 at scale 0.6 for "Plain", alpha 1 at full size for "Chosen". "Chosen
    // Mark" must stay the name of the child that Language() makes, since the tracks find it by
    // that name.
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
    // "Normal" names a trigger as well as a state: firing the trigger starts the pop from whatever
    // state is current.
    controller->AddTransition(AnimatorController::AnyState, "Normal").When("Normal");
    // The two ways out wait for the 0.3 second pop to end and test "On" in opposite senses, so
    // exactly one of them applies and the pop cannot get stuck.
    controller->AddTransition("Normal", "Chosen").AfterExitTime().WhenTrue("On");
    controller->AddTransition("Normal", "Plain").AfterExitTime().WhenFalse("On");
    controller->AddTransition("Plain", "Chosen").WhenTrue("On");
    controller->AddTransition("Chosen", "Plain").WhenFalse("On");
    return controller;
}

// A sliding switch beside a toggle's label: the knob moves right and the track turns green when on.
std::shared_ptr<AnimatorController> SwitchController() {
    // How far the knob's centre goes to either side of the track's centre. The track is 66 wide
    // and the knob 28, so at 15 the knob's edge is at 15 + 14 = 29 of 33, leaving 4 units at the
    // end, the same as above and below it.
    constexpr float Travel = 15;
    constexpr double Slide = 0.15;
    auto controller = std::make_shared<AnimatorController>();
    // Each state's clip is the slide into that state and ends on its resting look. For on, the
    // knob goes from -15 to 15 while the green track fades from 0 to 1; for off, both run the
    // other way.
    auto slide = [&](std::string name, bool on) {
        auto clip = std::make_shared<AnimationClip>(std::move(name), Slide);
        clip->AddTrack("Switch/Knob", AnimatedProperty::PositionX,
                       {{0, on ? -Travel : Travel}, {Slide, on ? Travel : -Travel}}, Easing::EaseInOut);
        clip->AddTrack("Switch/Track On", AnimatedProperty::Alpha,
                       {{0, on ? 0.0f : 1.0f}, {Slide, on ? 1.0f : 0.0f}});
        return clip;
    };
    // The names do not tell it, but "Normal" is the on state and "Normal2" the off state.
    controller->AddState("Normal", slide("Normal", true));
    controller->AddState("Normal2", slide("Normal2", false));
    // On by default, which agrees with where Switch() first places the knob, at x = 15.
    controller->AddBool("On", true);
    controller->AddTransition("Normal", "Normal2").WhenFalse("On");
    controller->AddTransition("Normal2", "Normal").WhenTrue("On");
    return controller;
}

// Makes one language button out of a card, a flag, the language's own name and a tick. Anything
// but Russian gets the English flag and name, so a further Locale would need its own case in both
// places. The name is given through Show and not as a phrase, so it reads the same in either
// language.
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
    // The flag ends at 10 + 60 = 70 and the text begins at 74; the inset of 32 on the right is for
    // the tick.
    text.Object().Rect().Stretch(74, 4, 32, 4);
    text.SetWrap(false); // a language's name shrinks rather than breaks
    auto& mark = ImageIn(object, "Chosen Mark", "UI/Icons/tick");
    mark.SetColor(theme::Right);
    // Inside the button's right end, clear of the controls around it.
    mark.Object().Rect().Place({1, 0.5f}, {-6, 0}, {28, 28});
    object.AddComponent<Animator>(LanguageMarkController());
    // The state keeps the group's address. The group sits on the row that holds the buttons, so
    // both buttons of a row answer to the same one.
    object.AddComponent<ToggleButtonState>().Group = &group;
    auto& button = object.AddComponent<LanguageButton>(locale);
    button.colorOn = theme::Action;
    button.colorOff = theme::InkSoft;
    return button;
}

// The two languages: one of them is on, and its flag carries the mark.
GameObject& LanguageRow(GameObject& parent) {
    // The row is 84 high, like its buttons, and they need 2 * 216 + 24 = 456 units of width.
    // BuildSettings counts the same 84 in the height of its player card, so the three numbers
    // change together.
    auto& row = ui::Row(parent, "Languages", 84, 24, ui::StackLayout::Align::Center);
    row.GetComponent<ui::StackLayout>()->SetStretchAcross(false);
    // Made anew for each row, so the row in the settings and the one in the first settings are
    // separate groups.
    auto& group = row.AddComponent<ToggleButtonsGroup>();
    Language(row, Locale::Russian, group);
    Language(row, Locale::English, group);
    return row;
}

// Builds a frame with the input field inside it and returns the field, not the frame;
// BuildSettings relies on the frame being the field's direct parent. `menu` may be null, in which
// case nothing listens to the typing, as in the first settings.
InputField& NameField(GameObject& parent, MainMenu* menu) {
    auto& frame = parent.AddChild("PlayerName Frame");
    frame.Rect().SetSizeDelta({0, 88});
    auto& frameImage = frame.AddComponent<Image>();
    frameImage.SetColor(theme::Action);
    frameImage.SetRaycastTarget(false);
    auto& field = frame.AddChild("PlayerName");
    // The border is the part of the frame left uncovered: 4 units on each side, so the field is 88
    // - 8 = 80 high.
    field.Rect().Stretch(4, 4, 4, 4);
    // Taps land on this invisible image because the frame's and the face's images are both closed
    // to raycasts. It covers the whole field, so a tap beside the letters counts too.
    field.AddComponent<Image>().SetColor(Color::Clear()); // what a tap hits
    // The field's face is its first child, so that the caret can be put above it and below the text.
    auto& face = field.AddChild("Background");
    face.Rect().Stretch();
    auto& faceImage = face.AddComponent<Image>();
    faceImage.SetColor(theme::Card);
    faceImage.SetRaycastTarget(false);
    auto& input = field.AddComponent<InputField>();
    // Matches the room that the main screen's greeting card keeps for a name of twenty letters; a
    // higher limit here would bring in its ellipsis sooner.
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
    // The typed text is ignored and the menu is only told that something changed. The pointer is
    // copied into the listener, so the menu has to outlive the field.
    if (menu) input.onValueChanged.AddListener([menu](const std::string&) { menu->PlayerNameChanged(); });
    return input;
}

// A caption over a control in the settings.
void Caption(GameObject& parent, const std::string& phrase) {
    // The phrase key is part of the object's name, which tells the captions of one column apart.
    // The height of 46 is counted in BuildSettings' player card.
    auto& label = ui::Label(parent, "Caption " + phrase, Say(phrase),
                            {theme::BodyText, theme::InkSoft, true, HorizontalAlign::Left}, 46);
    (void)label;
}

// Makes a dropdown without options; the caller supplies them. The caption starts empty and is
// handed to the dropdown, and its right inset of 60 is for the arrow. The size set here is
// provisional, since ChoiceRow stretches the dropdown over its half of the row.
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
    // AddClickSound works on a Button, so the dropdown's own object gets one.
    AddClickSound(dropdown.Object().AddComponent<Button>());
    return dropdown;
}

// Makes a toggle with an icon, a label and a sliding switch. The icon and the label change through
// ToggleButtonNew, while the knob and the green track are moved by the Animator, so the two must
// be kept in the same state.
ToggleButtonNew& Switch(GameObject& parent, std::string name, const std::string& iconOn,
                        const std::string& iconOff, std::string phraseOn, std::string phraseOff) {
    auto& object = parent.AddChild(std::move(name));
    object.Rect().SetSizeDelta({0, 76});
    object.AddComponent<ui::ButtonFace>(theme::Quiet, theme::QuietDeep, theme::ButtonRadius);
    object.AddComponent<Button>();
    // No picture is given here; the toggle below holds one sprite for on and one for off.
    auto& icon = ImageIn(object, "Icon");
    icon.SetColor(Color::White());
    // Raised by 2 to sit level with the label. The label's insets of 6 above and 10 below put its
    // centre at 36 in a height of 76, which is 2 above the middle; the switch is raised by the
    // same 2.
    icon.Object().Rect().Place({0, 0.5f}, {24, -2}, {44, 44});
    auto& label = TextIn(object, "Text", Say(phraseOn), theme::BodyText, theme::Ink, true);
    label.Object().Rect().Stretch(80, 6, 16, 10);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    // The toggle writes its own label in either language.
    if (auto* localized = label.Object().GetComponent<LocalizedText>())
        label.Object().DestroyComponent(*localized);
    auto& toggle = object.AddComponent<ToggleButtonNew>();
    toggle.buttonImage = &icon;
    // Callers pass the bare icon name: "sound-on" becomes "UI/Icons/Ink/sound-on".
    toggle.imageOn = Resources::LoadSprite("UI/Icons/Ink/" + iconOn);
    toggle.ImageOff = Resources::LoadSprite("UI/Icons/Ink/" + iconOff);
    // The phrases are moved only now because the label above still needed `phraseOn`.
    toggle.phraseNameOn = std::move(phraseOn);
    toggle.phraseNameOff = std::move(phraseOff);
    toggle.colorOn = {0x2E, 0x25, 0x20};
    toggle.colorOff = {0x5E, 0x4E, 0x43};
    // Replaces the right inset of 16 set above. The switch takes 16 + 66 = 82 units from the right
    // end, so 96 leaves 14 between it and the text.
    label.Object().Rect().Stretch(80, 6, 96, 10);
    // The switch on the right; its knob keeps the toggle's state (the menu sets both from the profile).
    auto& track = object.AddChild("Switch");
    // "Switch", "Track On" and "Knob" are the paths that SwitchController's tracks animate; rename
    // one and its track no longer finds it. The knob is added after the green track so that it is
    // drawn above it.
    track.Rect().Place({1, 0.5f}, {-16, -2}, {66, 36});
    // The corner radius is half the height, 18 of 36 here and 14 of 28 for the knob, which makes
    // the track a pill and the knob a circle.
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

// Builds the animation shared by the five stars: two resting tints, chosen by "On", and a pop. The
// tracks look for a child named "Star", which BuildAbout puts under each star's object.
std::shared_ptr<AnimatorController> StarController() {
    auto controller = std::make_shared<AnimatorController>();
    // One track for each colour channel, with equal keys at both ends, so the tint is constant;
    // alpha is left alone. With a length of 0.01 seconds the change looks immediate.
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
    // The state is called "Normal" though its clip is "Pressed". Unlike the language mark there is
    // no trigger, and no transition leads into this state; once in it, the star pops from 1.25 to
    // 1 and then takes the tint that "On" asks for.
    controller->AddState("Normal", pop);
    controller->AddBool("On");
    controller->AddTransition("Normal", "Lit").AfterExitTime().WhenTrue("On");
    controller->AddTransition("Normal", "Unlit").AfterExitTime().WhenFalse("On");
    controller->AddTransition("Unlit", "Lit").WhenTrue("On");
    controller->AddTransition("Lit", "Unlit").WhenFalse("On");
    return controller;
}

// A card of the settings holding a column of its controls.
GameObject& SettingsCard(GameObject& parent, std::string name, float heightUnits) {
    // Returns the inner column, not the card, so callers add controls straight to it.
    // `heightUnits` is the card's full height: the controls, 10 between each two of them, and 12 +
    // 12 = 24 for the insets. The card does not grow, so a new control means a new sum at the
    // call.
    auto& card = CardIn(parent, std::move(name));
    card.Rect().SetSizeDelta({0, heightUnits});
    auto& column = card.AddChild("Column");
    column.Rect().Stretch(16, 12, 16, 12);
    column.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 10, ui::StackLayout::Align::Start);
    return column;
}

// A choice of the settings: what it is on the left, the dropdown with its value on the right.
Dropdown& ChoiceRow(GameObject& parent, const std::string& phrase, std::string name) {
    // `name` is used for the row first and moved into the dropdown later, so the two uses must
    // keep this order.
    auto& row = parent.AddChild("Row " + name);
    row.Rect().SetSizeDelta({0, 90});
    auto& label = TextIn(row, "Caption " + phrase, Say(phrase), theme::BodyText, theme::InkSoft, true);
    // With anchors that span a share of the row and a size delta of zero, the width is exactly
    // that share. In a row 500 wide the caption takes 0 to 250 and the dropdown 260 to 500, with
    // 2% between them.
    label.Object().Rect().SetAnchors({0, 0}, {0.5f, 1}).SetPivot({0, 0.5f});
    label.Object().Rect().SetSizeDelta({0, 0});
    label.Object().Rect().SetAnchoredPosition({0, 0});
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    label.SetWrap(true);
    auto& dropdown = DropdownIn(row, std::move(name));
    // Overrides the fixed height of 72 from DropdownIn: the dropdown now fills all 90 units of its
    // row.
    dropdown.Object().Rect().SetAnchors({0.52f, 0}, {1, 1}).SetPivot({0.5f, 0.5f});
    dropdown.Object().Rect().SetSizeDelta({0, 0});
    dropdown.Object().Rect().SetAnchoredPosition({0, 0});
    return dropdown;
}

} // namespace

// Builds the full settings and leaves a pointer to each control in the menu. The column holds two
// cards and two switches: 262 + 76 + 76 + 314 and three gaps of 12 make 764 units, which the body
// has to offer. The save button belongs to the screen, not to the column, so it keeps its place at
// the bottom.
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
    // The player card's sum in full: caption 46, name 88, languages 84, two gaps of 10 and 24 of
    // insets, 262 together.
    Caption(me, "Settings_Name");
    menu.settingsPlayerName = &NameField(me, &menu);
    // The parent is the frame that NameField made, and its image is the coloured border. The image
    // is used through this pointer, so the field must stay a direct child of the frame.
    menu.settingsPlayerNameImage = menu.settingsPlayerName->Object().Parent()->GetComponent<Image>();
    LanguageRow(me);
    auto& sound = Switch(column, "Sound", "sound-on", "sound-off", "Settings_SoundOn", "Settings_SoundOff");
    sound.OnValueChanged.AddListener([&menu] { menu.ChangeSound(); });
    auto& tutorial =
        Switch(column, "Tutorial", "help", "tick", "Settings_TutorialOn", "Settings_TutorialOff");
    tutorial.OnValueChanged.AddListener([&menu] { menu.ChangeTutorialMode(); });
    menu.settingsSound = &sound;
    menu.settingsTutorial = &tutorial;
    // How the sums look and how long each may take.
    // Each choice's caption has room for two lines at the smallest readable size.
    auto& sums = SettingsCard(column, "Sums Card", 3 * 90 + 2 * 10 + 24);
    // Three rows of 90, two gaps of 10 and 24 of insets give this card its 314 units.
    auto& timer = ChoiceRow(sums, "Settings_Timer", "Timer");
    // The timer's options are phrase keys held by a component of their own, while the date and
    // sign formats below are handed over as ready lists from MainMenu.
    auto& timerItems = timer.Object().AddComponent<DropDownLocalizedItems>();
    timerItems.Items = {{"Settings_Timer15"}, {"Settings_Timer25"}, {"Settings_Timer45"}};
    menu.settingsTimer = &timer;
    menu.settingsDateFormat = &ChoiceRow(sums, "Settings_Date", "Date");
    menu.settingsDateFormat->SetOptions(MainMenu::DateFormatOptions());
    menu.settingsSignFormat = &ChoiceRow(sums, "Settings_Signs", "MathSigns");
    menu.settingsSignFormat->SetOptions(MainMenu::SignFormatOptions());
    auto& save = Action(
        screen, "SaveSettings", "tick", "Settings_Save", [&menu] { menu.SaveSettings(); }, ui::Tone::Right);
    BandFromBottom(save.Object(), Side + 10, 96);
}

// Builds the short form with only the language and the name. The menu gets a pointer to the name
// field alone; the language buttons work through their own components.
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
    // Null, so that typing here does not call PlayerNameChanged, which belongs to the full
    // settings.
    menu.shortSettingsPlayerName = &NameField(column, nullptr);
    auto& go = Action(
        screen, "SaveShortSettings", "play", "First_Go", [&menu] { menu.SaveShortSettings(); },
        ui::Tone::Right);
    BandFromBottom(go.Object(), Side + 10, 104);
}

// Builds the about card from the top down in fixed bands: name 24 to 100, version 100 to 146, text
// 150 to 350, rating from 370. The animals and the support button are measured from the bottom
// instead, so a taller card widens the space between the two parts.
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
    // Five stars of 88 and four gaps of 8, 472 units wide. The row runs from 60 to 148 within the
    // panel, and the send button starts 18 lower, at 166.
    starsObject.Rect().SetSizeDelta({5 * 88 + 4 * 8, 88});
    starsObject.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 8, ui::StackLayout::Align::Center);
    // Made once, outside the loop, and shared by the five animators, whereas each language button
    // and switch builds its own.
    auto controller = StarController();
    for (int i = 0; i < 5; ++i) {
        auto& star = starsObject.AddChild("SetStarState " + std::to_string(i));
        star.Rect().SetSizeDelta({88, 88});
        // Invisible, there to be tapped: it makes the full 88 square react, not just the 76 units
        // of the star drawn inside it.
        star.AddComponent<Image>().SetColor(Color::Clear());
        auto& glyph = ImageIn(star, "Star", "UI/Icons/star");
        glyph.SetColor(theme::Disabled);
        glyph.Object().Rect().Stretch(6, 6, 6, 6);
        star.AddComponent<Animator>(controller);
        star.AddComponent<AudioSource>("press", 0.6f);
        star.AddComponent<ButtonPressAudioHandler>();
        auto& item = star.AddComponent<StarItemControl>();
        // `i` has to be captured by value, since the loop's variable is gone by the time of a tap.
        // The stars report 0 to 4 from first to last. `item` sits on the same object as the
        // button, so the reference lasts as long as the button does.
        star.AddComponent<Button>().onClick.AddListener([&item, i] { item.SetStarState(i); });
    }
    // Added to the row once its five stars are in place.
    menu.starsControl = &starsObject.AddComponent<StarsControl>();
    // True marks feedback sent with the rating; the support button below passes false. The 1 and 0
    // in the two object names follow the same flag.
    auto& send = Action(
        rate, "SendFeedback 1", "mail", "About_SendRating", [&menu] { menu.SendFeedback(true); },
        ui::Tone::Gold);
    send.Object().Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 166});
    // Stretched across the panel less 64, which leaves 32 units on each side.
    send.Object().Rect().SetSizeDelta({-64, theme::ButtonHeight});
    auto& thanks = rating.AddChild("Thanks Panel");
    thanks.Rect().Stretch();
    auto& thanksText = TextIn(thanks, "Thanks", Say("About_Thanks"), theme::HeadingText, theme::Right, true);
    Band(thanksText.Object(), 40, 120);
    thanks.SetActive(false);
    auto& panels = rating.AddComponent<WaitablePanelControl>();
    // The question comes first and the thanks second, the order BuildRateUs uses too. Only the
    // first is active at the start.
    panels.panels = {&rate, &thanks};
    menu.ratePanelControl = &panels;

    // The animals the pictures hold, waving from above the way to write to us.
    BandFromBottom(Animals(card), 24 + theme::ButtonHeight + 18, 72);
    auto& support = Action(
        card, "SendFeedback 0", "mail", "About_Support", [&menu] { menu.SendFeedback(false); },
        ui::Tone::Quiet);
    // The button stands 24 above the card's bottom, and the animals' band begins 18 above its top
    // edge. The size delta set next narrows the button by 32 on each side and must follow this
    // call, or the band would set the width again.
    BandFromBottom(support.Object(), 24, theme::ButtonHeight);
    support.Object().Rect().SetSizeDelta({-64, theme::ButtonHeight});
}

// Builds a popup whose two panels share one card, the thanks hidden at first. Inside the insets of
// 24 the card's 560 leave 512 units: the heart, title and text take 96 + 60 + 110 = 266, so two
// buttons and four gaps have 246.
void BuildRateUs(GameObject& screens, MainMenu& menu) {
    auto& layer = MakeScreen(screens, "RateUs");
    // Added before the card, so the card is drawn over the dimming.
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
    // The back key does the same in this mode: the table in menu_screens.h names UI_Later for
    // RateUs and UI_Thanks for the thanks, so button and key leave by one path.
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

// Builds the question asked before leaving. Of the card's 490 units 442 remain inside the insets;
// the cat and the question take 88 + 110 = 198, leaving 244 for two buttons and three gaps.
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
    // Answering no and pressing the back key both call ExitBack, so a change to that operation
    // affects the two alike.
    Action(
        column, "ExitBack", "back", "Exit_No", [&menu] { menu.ExitBack(); }, ui::Tone::Quiet);
}

} // namespace zk::menu
