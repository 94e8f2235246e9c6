/*
 * Builds the object tree of the single player picture game: the game layer with its top bar,
 * picture and board, then the popups, the curtain and the animator that switches between them. The
 * Build functions create objects and components and store pointers to them in the driver and the
 * other controls, while button callbacks call back into the driver. The table in
 * SinglePlayerScreens decides which popups have animator states and how they are reached, so its
 * names must match the objects built here. BuildPlayLocalScene runs it all, creating the driver
 * before the parts whose callbacks refer to it.
 */
#include "play/play_local_scene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "awards/achievement_manager.h"
#include "awards/views/award_card.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "core/helpers/game_object_extension.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "platform/animation/animator.h"
#include "platform/animation/particles.h"
#include "platform/audio/audio.h"
#include "platform/render/material.h"
#include "platform/render/resources.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas_group.h"
#include "play/single/example_control.h"
#include "play/single/play_single_player.h"
#include "play/single/puzzle_control.h"
#include "play/single/single_player_menu_helper.h"
#include "play/single/single_player_screens.h"
#include "play/widgets/answer_panel.h"
#include "play/widgets/input_blockers.h"
#include "play/widgets/panels.h"
#include "play/widgets/timers.h"
#include "ui/kit.h"
#include "ui/screen_fitting.h"
#include "ui/shapes.h"

namespace zk {
namespace {

using namespace platform;
namespace theme = ui::theme;
using ui::BackArrow;
using ui::Look;
using ui::PlainText;
using ui::Say;
using ui::Show;

constexpr float TopBarHeight = 76;
constexpr float SumHeight = 92;
constexpr float GaugeHeight = 14;
constexpr float AnswerHeight = 104;
// From the bottom up: two rows of answers with a gap between them, a gap, the gauge, a gap and the
// sum, which comes to 314 units plus three gaps. BuildPicture keeps this height free and
// BuildBoard fills it, so a new part of the board must be counted here.
constexpr float BottomBlock =
    SumHeight + theme::Gap + GaugeHeight + theme::Gap + 2 * AnswerHeight + theme::Gap;

// ----- the screen's animator: one state a screen mode, from the screens' table

std::vector<std::string> PopupPaths() {
    // Paths start at the canvas, which holds both the animator and the "Popups" object. The name a
    // Build function gives to ui::Popup has to equal the table's popup name, or the clips point at
    // nothing.
    std::vector<std::string> paths;
    for (const auto& row : SinglePlayerScreens::Rows)
        if (!row.popup.empty()) paths.push_back("Popups/" + std::string(row.popup));
    return paths;
}

std::shared_ptr<AnimationClip> ShowClip(const SinglePlayerScreen& row,
                                        const std::vector<std::string>& popups) {
    // The clip lasts as long as the entrance it plays, which is why both depend on the same bounce
    // flag.
    const double t = row.bounce ? theme::PopupBounceSeconds : theme::ScreenTransitionSeconds;
    const std::string path = "Popups/" + std::string(row.popup);
    auto clip = std::make_shared<AnimationClip>(std::string(row.state), t);
    for (const auto& other : popups) {
        // Each clip switches off the popups of the other rows, so a state shows its own popup
        // alone whichever state came before. Its own path is left to the entrance tracks.
        if (other != path) clip->AddTrack(other, AnimatedProperty::Active, {{0, 0}}, Easing::Step);
    }
    ui::AddPopupEntrance(*clip, path, row.bounce ? ui::Entrance::Bounce : ui::Entrance::Gentle);
    // The popup is up, and takes taps, from the first frame of its entrance.
    if (!row.stateEvent.empty()) clip->AddEvent(0, std::string(row.stateEvent));
    return clip;
}

std::shared_ptr<AnimatorController> ScreenController() {
    using SinglePlayerScreens::Of;
    using M = SinglePlayerMenuModeType;
    // The play and the leaving state get clips made by hand, as do the two steps between screens;
    // the rows with a popup share ShowClip.
    const auto popups = PopupPaths();
    const SinglePlayerScreen& play = Of(M::Playing);
    // Play is the state with no popup: its clip only switches them off and reports the state at
    // time 0.
    auto game = std::make_shared<AnimationClip>(std::string(play.state), 0.05);
    for (const auto& path : popups)
        game->AddTrack(path, AnimatedProperty::Active, {{0, 0}}, Easing::Step);
    game->AddEvent(0, std::string(play.stateEvent));

    // A popup on its way out is no screen of its own: the driver waits for the next before it takes a key.
    auto unsolvedClose = std::make_shared<AnimationClip>("UnsolvedClose", 0.2);
    ui::AddPopupExit(*unsolvedClose, "Popups/" + std::string(Of(M::Unsolved).popup));
    unsolvedClose->AddEvent(0, "Event_UnknownState");
    // Fired as the exit ends, not as it starts, so the popup has finished closing when the driver
    // hears of it. The state then goes back to play by itself, through its AfterExitTime
    // transition.
    unsolvedClose->AddEvent(0.2, "EndUnsolvedExample");

    // The award card hides while the next one is filled.
    const SinglePlayerScreen& award = Of(M::Achievement);
    auto achieveNext = std::make_shared<AnimationClip>("AchieveNext", 0.15);
    ui::AddPopupExit(*achieveNext, "Popups/" + std::string(award.popup));
    achieveNext->AddEvent(0, "Event_UnknownState");
    // Fired at the end of the exit, when the card can be refilled unseen. The state has no exit
    // time: it waits for "Back" to show the card again or "Stop" to go on to the results.
    achieveNext->AddEvent(0.15, "PrepareNextAchievementPopup");

    const SinglePlayerScreen& leaving = Of(M::Unknown);
    auto closing = std::make_shared<AnimationClip>(std::string(leaving.state), 0.3);
    // Switched on at time 0 but fully transparent, then faded in over the clip's whole 0.3
    // seconds.
    closing->AddTrack("Curtain", AnimatedProperty::Active, {{0, 1}}, Easing::Step);
    closing->AddTrack("Curtain", AnimatedProperty::Alpha, {{0, 0}, {0.3, 1}});
    // Unlike the two closing steps above, which report the unknown state at once, leaving reports
    // it only when the curtain is opaque, together with the stop event.
    closing->AddEvent(0.3, "Event_UnknownState");
    closing->AddEvent(0.3, "AnimationEventStop");

    auto c = std::make_shared<AnimatorController>();
    c->AddState(std::string(play.state), game);
    for (const auto& row : SinglePlayerScreens::Rows)
        if (!row.popup.empty()) c->AddState(std::string(row.state), ShowClip(row, popups));
    c->AddState("UnsolvedClose", unsolvedClose);
    c->AddState("AchieveNext", achieveNext);
    c->AddState(std::string(leaving.state), closing);
    // The flag of the play screen is passed as true and the rest as false, to match a scene that
    // opens on the game.
    for (const auto& flag : SinglePlayerMenuHelper::animatorStates)
        c->AddBool(std::string(flag), flag == play.flag);

    // Each popup opens from the game on its trigger; the award card's steps between two cards first.
    const std::string awardState = std::string(award.state);
    // The same trigger has two meanings: from play it opens the award card, and on the card it
    // starts the step to the next one.
    c->AddTransition(awardState, "AchieveNext").When(std::string(award.trigger));
    c->AddTransition("AchieveNext", awardState).When("Back");
    c->AddTransition("UnsolvedClose", std::string(play.state)).AfterExitTime();
    for (const auto& row : SinglePlayerScreens::Rows) {
        if (row.popup.empty()) continue;
        // Popups open from the play state only, so going from one popup to another passes through
        // play unless a transition here says otherwise.
        c->AddTransition(std::string(play.state), std::string(row.state)).When(std::string(row.trigger));
        if (!row.backState.empty())
            c->AddTransition(std::string(row.state), std::string(row.backState)).When("Back");
    }
    // "Stop" ends the picture from play, and leaves the scene from a menu.
    c->AddTransition("AchieveNext", std::string(Of(M::GameOver).state)).When("Stop");
    // A row with an empty stopState gets no "Stop" transition from its popup.
    for (const auto& row : SinglePlayerScreens::Rows) {
        if (!row.popup.empty() && !row.stopState.empty())
            c->AddTransition(std::string(row.state), std::string(row.stopState)).When("Stop");
    }
    return c;
}

// ----- the parts of the screen

// The popups of the top bar open only while no answer is judged and shown; a finger that went down
// during an answer opens its popup when lifted after it. The bar's own lock (a timeout closes it too)
// still holds the button.
void TapsAfterTheAnswer(Button& button, std::function<void()> open) {
    // The callers give IconButton an empty callback and come here instead, so that opening goes
    // through the click handler and its check at the moment of the click. The listener keeps a
    // reference to the button, so the button must stay as long as the handler on its object does.
    button.Object().AddComponent<ButtonClickHandler>().OnClick.AddListener([&button, open = std::move(open)] {
        if (button.IsOperable()) open();
    });
}

void BuildTopBar(GameObject& game, PlaySinglePlayer& driver, ScoreControl*& score, CounterControl*& right,
                 CounterControl*& wrong) {
    auto& bar = game.AddChild("Top Bar");
    bar.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, theme::Margin});
    // The anchors span the parent's width, so the size delta is a difference from it: minus two
    // margins leaves one margin on either side.
    bar.Rect().SetSizeDelta({-2 * theme::Margin, TopBarHeight});
    bar.AddComponent<CanvasGroup>();
    bar.AddComponent<CanvasHelper>();
    // Placed by anchors, so that the bar narrows with a narrow window: the pause button keeps its size,
    // the rest share what is left.
    auto place = [](Button& button, float from, float to, float left, float right) {
        // The from and to are fractions of the bar's width, the left and right insets in units. In
        // a bar 1000 wide, the player card from 0 to 0.44 with insets 86 and 5 starts at 86 and is
        // 440 - 91 = 349 wide.
        auto& r = button.Object().Rect();
        r.SetAnchors({from, 0}, {to, 1}).SetPivot({0, 0.5f}).SetAnchoredPosition({left, 0});
        r.SetSizeDelta({-(left + right), 0});
    };
    auto& pause = ui::IconButton(bar, "UI_Pause", "pause", [&driver] { driver.UI_Pause(); });
    // Both anchors are at 0, so the width comes from the inset alone: a right inset of -76 makes
    // the button 76 wide, a square in the 76 high bar.
    place(pause, 0, 0, 0, -TopBarHeight);

    // The player card: the rank badge and the picture's points.
    auto& card = ui::IconButton(bar, "UI_UserCard", "star", {}, ui::Tone::Gold);
    TapsAfterTheAnswer(card, [&driver] { driver.UI_UserCard(); });
    // The left inset clears the pause button, 76 wide, with 10 units between the two.
    place(card, 0, 0.44f, TopBarHeight + 10, 5);
    if (auto* icon = GameObjectExtension::FindObjectInChilds(card.Object(), "Icon"))
        icon->Rect().Place({0, 0.5f}, {8, 0}, {34, 34}).SetPivot({0, 0.5f});
    // Relies on IconButton having made a child named "Content"; the icon above it is optional and
    // is checked first.
    auto& scoreObject = card.Object().FindChild("Content")->AddChild("Score");
    scoreObject.Rect().Stretch(44, 6, 8, 6);
    auto& scoreText = PlainText(scoreObject, "Text", theme::HeadingText, theme::Ink, true);
    scoreText.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    // A score is kept on one line, whatever its length.
    scoreText.SetWrap(false);
    score = &scoreObject.AddComponent<ScoreControl>();

    auto counter = [&](int index, ui::Tone tone, const std::string& icon,
                       AnswerResultType counts) -> CounterControl& {
        auto& button = ui::IconButton(bar, "UI_ShowHelpPopup " + std::to_string(index), icon, {}, tone);
        TapsAfterTheAnswer(button, [&driver, index] { driver.UI_ShowHelpPopup(index); });
        // The two counters take 0.44 to 0.72 and 0.72 to 1 of the bar. Insets of 5 on each side of
        // a border make gaps of 10, and the last counter has no right inset, so it ends flush with
        // the bar.
        const float from = index == 1 ? 0.44f : 0.72f;
        place(button, from, from + 0.28f, 5, index == 1 ? 5 : 0);
        if (auto* glyph = GameObjectExtension::FindObjectInChilds(button.Object(), "Icon"))
            glyph->Rect().Place({0, 0.5f}, {10, 0}, {34, 34}).SetPivot({0, 0.5f});
        auto& label = button.Object().FindChild("Content")->AddChild("Count");
        label.Rect().Stretch(46, 6, 8, 6);
        auto& text = PlainText(label, "Text", theme::HeadingText, theme::OnColour, true);
        text.SetWrap(false);
        // The counter sits on the button's own object, so the driver's pointer leads to the button
        // and its label alike.
        return button.Object().AddComponent<CounterControl>(counts);
    };
    right = &counter(1, ui::Tone::Right, "tick", AnswerResultType::Correct);
    wrong = &counter(2, ui::Tone::Wrong, "close", AnswerResultType::Incorrect);
}

void BuildPicture(GameObject& game, PuzzleControl& puzzle) {
    // The insets repeat the heights of the top bar and the board with their margins, so the frame
    // takes exactly what is left between them. Changing either height moves the picture along with
    // it.
    constexpr float Top = theme::Margin + TopBarHeight + theme::Gap;
    constexpr float Bottom = theme::Margin + BottomBlock + theme::Gap;
    auto& frame = game.AddChild("Picture Frame");
    frame.Rect().Stretch(theme::Margin, Top, theme::Margin, Bottom);
    // The largest rect of the picture's shape in the frame, so that the picture and the cells over it
    // always match.
    auto& picture = frame.AddChild("Picture");
    picture.Rect().Stretch().SetFitAspect(SpriteManager::PictureAspect);
    // A thin rim around the picture: four strips, which a software screen draws far faster than a soft
    // shadow under the whole picture.
    const struct {
        // Each pivot is on the side facing the picture, so a strip lies outside its edge and
        // covers none of it. The top and bottom strips are 8 wider than the picture, 4 for each
        // side strip, which closes the corners.
        Vec2 anchorMin, anchorMax, pivot, size;
    } strips[] = {{{0, 0}, {1, 0}, {0.5f, 1}, {8, 4}},
                  {{0, 1}, {1, 1}, {0.5f, 0}, {8, 6}},
                  {{0, 0}, {0, 1}, {1, 0.5f}, {4, 0}},
                  {{1, 0}, {1, 1}, {0, 0.5f}, {4, 0}}};
    for (const auto& strip : strips) {
        auto& rim = picture.AddChild("Rim");
        rim.Rect()
            .SetAnchors(strip.anchorMin, strip.anchorMax)
            .SetPivot(strip.pivot)
            .SetSizeDelta(strip.size);
        auto& box = rim.AddComponent<Image>();
        box.SetColor(theme::CardEdge);
        box.SetRaycastTarget(false);
    }
    auto& image = picture.AddChild("Cells").AddComponent<Image>();
    image.Object().Rect().Stretch();
    // None of the picture's parts catches taps, so they cannot block a control that shares their
    // place.
    image.SetRaycastTarget(false);
    // Only the material is set here, no sprite; PuzzleControl gets the image through closedImage
    // and works on it from there.
    image.SetMaterial(Material::Create(Material::Kind::RevealByMask));
    puzzle.closedImage = &image;

    // Builds one particle effect in the middle of the picture, with an EmitterHelper beside it.
    // The two effects share their burst, size and speed and differ in colours and gravity.
    auto effect = [&](std::string name, Color start, Color end, float gravity) -> ParticleSystem& {
        auto& object = picture.AddChild(std::move(name));
        object.Rect().Place({0.5f, 0.5f}, {0, 0}, {60, 60});
        ParticleSettings s;
        // The emitter's duration is half of a particle's life, and both follow the one theme
        // value, so changing the sparkle's length keeps them in proportion.
        s.durationSeconds = theme::CellSparkleSeconds * 0.5;
        s.burstCount = 26;
        s.lifetimeSeconds = theme::CellSparkleSeconds;
        s.speedMin = 60;
        s.speedMax = 200;
        s.sizeStart = 16;
        s.sizeEnd = 3;
        s.gravity = gravity;
        s.spawnRadius = 16;
        s.colorStart = start;
        s.colorEnd = end;
        // The star is loaded with Missing::Quiet, as the effect is only an ornament.
        auto& fx = object.AddComponent<ParticleSystem>(
            s, Resources::LoadSprite("UI/Icons/star", Resources::Missing::Quiet));
        fx.SetRaycastTarget(false);
        object.AddComponent<EmitterHelper>();
        return fx;
    };
    // Both end colours have zero alpha, so the particles fade out instead of vanishing. The
    // gravities have opposite signs, so the sparkle and the puff drift opposite ways.
    puzzle.correctFx = &effect("Open Sparkle", theme::Gold, Color::White().WithAlpha(0), -60);
    puzzle.incorrectFx =
        &effect("Close Puff", Color::FromBytes(0x9A, 0x8C, 0x7E), Color::FromBytes(0x9A, 0x8C, 0x7E, 0), 120);
}

void BuildBoard(GameObject& game, PlaySinglePlayer& driver, ExampleControl& example, TimerControl& timer) {
    auto& board = game.AddChild("Board");
    // Anchored to the bottom edge with its pivot there too, so the board keeps its height and its
    // distance from the bottom in any window.
    board.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -theme::Margin});
    board.Rect().SetSizeDelta({-2 * theme::Margin, BottomBlock});

    auto& sum = board.AddChild("Sum");
    sum.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    sum.Rect().SetSizeDelta({0, SumHeight});
    sum.AddComponent<ui::CardBox>(theme::Card, theme::CardRadius);
    auto& exampleText = PlainText(sum, "Example", theme::SumText, theme::Ink, true);
    // The right inset of 96 keeps the sum clear of the clock, which is 72 wide and 12 from the
    // edge, so 12 units stay between them.
    exampleText.Object().Rect().Stretch(16, 4, 96, 4);
    exampleText.SetWrap(false);
    example.exampleTextField = &exampleText;
    // The seconds left, in a badge at the end of the sum.
    auto& clock = sum.AddChild("Clock");
    clock.Rect().Place({1, 0.5f}, {-12, 0}, {72, 64}).SetPivot({1, 0.5f});
    // A radius of 32 is half the clock's height of 64, so its short sides are round.
    auto& clockFace = clock.AddComponent<RoundedBox>(32);
    clockFace.SetColor(theme::Quiet);
    clockFace.SetRaycastTarget(false);
    auto& countdown = PlainText(clock, "Countdown", theme::HeadingText, theme::Ink, true);
    countdown.Object().Rect().Stretch(4, 4, 4, 4);
    countdown.SetWrap(false);
    timer.countdownText = &countdown;

    auto& gauge = board.AddChild("Gauge");
    gauge.Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetAnchoredPosition({0, SumHeight + theme::Gap});
    // Twelve units shorter than the board at either end, as the pivot is in the middle.
    gauge.Rect().SetSizeDelta({-24, GaugeHeight});
    auto& track = gauge.AddComponent<RoundedBox>(GaugeHeight / 2);
    track.SetColor(theme::QuietDeep);
    track.SetRaycastTarget(false);
    // With no sprite this image is a plain rect, cut by its fill amount. The method has to be set,
    // since an image fills radially by default; from the left, a smaller amount shortens the bar
    // towards its left end. TimerControl receives the image to drive.
    auto& fill = gauge.AddChild("Fill").AddComponent<Image>();
    fill.Object().Rect().Stretch();
    fill.SetColor(theme::Action);
    fill.SetType(Image::Type::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    fill.SetFillOrigin(Image::FillOrigin::Left);
    fill.SetRaycastTarget(false);
    timer.gaugeImage = &fill;

    auto& answers = board.AddChild("Answers");
    answers.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    // Room for two rows and the gap between them, as counted in BottomBlock; the answers hang from
    // the bottom and so end one gap below the gauge.
    answers.Rect().SetSizeDelta({0, 2 * AnswerHeight + theme::Gap});
    answers.AddComponent<CanvasGroup>();
    answers.AddComponent<CanvasHelper>();
    // The buttons go to the presenter, while a press goes to the driver with the index of the
    // option.
    example.buttons = BuildAnswerButtons(answers, AnswerHeight, AnswerMarkStyle::BesideNumber, true,
                                         [&driver](int i) { driver.UI_OptionPressed(i); });
}

void BuildPause(GameObject& popups, PlaySinglePlayer& driver) {
    // This name and those of the other popups are the ones the animator's paths end in.
    auto& card = ui::Popup(popups, "Pause", 330);
    auto& title = ui::Title(card, "Title", Say("Play_Paused"));
    // The back arrow and the button below it call different driver methods, UI_MenuBack and
    // UI_Continue. Continue is shared with the card and the help popup, so a change to it touches
    // all three.
    BackArrow(title.Object(), "UI_MenuBack", [&driver] { driver.UI_MenuBack(); });
    ui::ActionButton(card, "UI_Continue", "play", Say("Play_Continue"), [&driver] { driver.UI_Continue(); });
    ui::ActionButton(
        card, "UI_BackToMainMenu", "home", Say("Play_Menu"), [&driver] { driver.UI_BackToMainMenu(); },
        ui::Tone::Quiet);
}

void BuildCard(GameObject& popups, PlaySinglePlayer& driver) {
    // Every line is tall enough for the smallest readable text on a small phone.
    auto& card = ui::Popup(popups, "Card", 724);
    ui::Title(card, "Title", Say("Play_CardTitle"));
    // The control is added to the popup's own object and gets pointers to the parts it fills as
    // they are made below.
    auto& control = card.AddComponent<UserCardControl>();
    auto& badge = card.AddChild("Rank");
    badge.Rect().SetSizeDelta({0, 190});
    auto& icon = badge.AddChild("Icon");
    icon.Rect().Place({0.5f, 0}, {0, 0}, {150, 150}).SetPivot({0.5f, 0});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    auto& name = PlainText(icon, "Text", theme::SmallText, theme::Ink, true);
    // Hung below the icon: the anchor is at the icon's bottom edge and the pivot at the label's
    // top. Being the icon's child, the name moves and hides with it.
    name.Object().Rect().Place({0.5f, 1}, {0, 0}, {460, 44}).SetPivot({0.5f, 0});
    control.icon = &icon;
    control.status = &ui::Label(card, "Status", Show(""), Look(theme::BodyText, theme::InkSoft, true), 46);
    // Makes a caption on the left and an empty value on the right, and returns the value for the
    // control. Their boxes may overlap, as the texts start from opposite ends: in a row 500 wide
    // the caption has 0 to 310 and the value 150 to 500.
    auto line = [&](const std::string& name, const std::string& phrase, float height = 46) -> Text* {
        auto& row = card.AddChild(name);
        row.Rect().SetSizeDelta({0, height});
        auto& label = ui::Label(row, "Label", Say(phrase),
                                {theme::BodyText, theme::InkSoft, false, HorizontalAlign::Left});
        label.Object().Rect().Stretch(0, 0, 190, 0);
        auto& value =
            ui::Label(row, "Value", Show(""), {theme::BodyText, theme::Ink, true, HorizontalAlign::Right});
        value.Object().Rect().Stretch(150, 0, 0, 0);
        return &value;
    };
    // The difficulty with its points for an answer may take two lines.
    control.difficulty = line("Difficulty", "Play_CardDifficulty", 90);
    control.difficulty->SetWrap(true);
    control.scoreTotal = line("Total", "Play_CardTotal");
    control.score = line("Picture", "Play_CardPicture");
    ui::ActionButton(card, "UI_Continue", "play", Say("Play_Continue"), [&driver] { driver.UI_Continue(); });
    driver.userCardControl = &control;
}

void BuildHelp(GameObject& popups, PlaySinglePlayer& driver) {
    auto& card = ui::Popup(popups, "Help", 340);
    // Gets no pointers to the labels here, so anything that fills them has to look them up in the
    // tree; keep the names "Header" and "Text".
    auto& help = card.AddComponent<HelpPopupControl>();
    ui::Label(card, "Header", Show(""), Look(theme::TitleText, theme::Ink, true), 56);
    ui::Label(card, "Text", Show(""), Look(theme::BodyText, theme::InkSoft), 90);
    ui::ActionButton(card, "UI_Continue", "play", Say("Play_Continue"), [&driver] { driver.UI_Continue(); });
    driver.helpPopupControl = &help;
}

void BuildUnsolved(GameObject& popups, PlaySinglePlayer& driver) {
    auto& card = ui::Popup(popups, "Unsolved", 420);
    auto& clock = ui::Icon(card, "Icon", "clock", true);
    clock.Object().Rect().SetSizeDelta({0, 70});
    // The arrow calls UI_Play, which is neither of the buttons' choices. This popup has no title
    // at its top, so the arrow hangs on the clock icon instead.
    BackArrow(clock.Object(), "UI_Play", [&driver] { driver.UI_Play(); });
    ui::Title(card, "Title", Say("Play_TimeUp"));
    ui::Label(card, "Text", Say("Play_TimeUpText"), Look(theme::BodyText, theme::InkSoft), 60);
    ui::ActionButton(card, "UI_ContinueUnsolved", "play", Say("Play_Continue"),
                     [&driver] { driver.UI_ContinueUnsolved(); });
    ui::ActionButton(
        card, "UI_CancelUnsolved", "home", Say("Play_Leave"), [&driver] { driver.UI_CancelUnsolved(); },
        ui::Tone::Quiet);
}

// A panel of the award popup: the popup's stack places their common holder, each panel fills it.
GameObject& Panel(GameObject& holder, std::string name, bool shown) {
    auto& panel = holder.AddChild(std::move(name));
    panel.Rect().Stretch();
    panel.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 8, ui::StackLayout::Align::Center);
    // The panels lie over each other in one holder, so just one may be shown; the award panel
    // starts as that one.
    panel.SetActive(shown);
    return panel;
}

void BuildAward(GameObject& popups, PlaySinglePlayer& driver) {
    auto& card = ui::Popup(popups, "Award", 790);
    // Sits on the popup card, above the three panels, so it stays active while they are switched.
    auto& panels = card.AddComponent<WaitablePanelControl>();
    constexpr float PanelHeight = 610;
    auto& holder = card.AddChild("Panels");
    // The stack sees only the holder, whose height is fixed, so the button below keeps its place
    // whichever panel is shown.
    holder.Rect().SetSizeDelta({0, PanelHeight});

    // An award: its medal, what it was for, the points and times, and the next goal.
    auto& award = Panel(holder, "Award Panel", true);
    auto& awardCard = BuildAwardCard(award, true);

    // A new user level: the badge before and after.
    auto& level = Panel(holder, "Level Panel", false);
    ui::Title(level, "Title", Say("Play_LevelUpTitle"));
    auto& levelControl = level.AddComponent<UserStatusLevelControl>();
    auto& badges = level.AddChild("Badges");
    badges.Rect().SetSizeDelta({0, 340});
    // Makes a badge with its name beneath, at a given anchor. The name ends 238 units down (190 +
    // 2 + 46) and the score labels begin at 250 of the 340, so they stay apart.
    auto badge = [&](GameObject& parent, std::string name, Vec2 anchor) -> GameObject& {
        auto& icon = parent.AddChild(std::move(name));
        icon.Rect().Place(anchor, {0, 0}, {190, 190}).SetPivot({0.5f, 0});
        icon.AddComponent<Image>().SetRaycastTarget(false);
        auto& text = PlainText(icon, "Text", theme::SmallText, theme::Ink, true);
        text.Object().Rect().Place({0.5f, 1}, {0, 2}, {230, 46}).SetPivot({0.5f, 0});
        return icon;
    };
    levelControl.icon = &badge(badges, "Icon", {0.25f, 0});
    auto& nextPanel = badges.AddChild("Next Panel");
    // Covers the whole of "Badges", so the anchors 0.25 and 0.75 count across the same width.
    // Hiding this one object takes away the next badge, the arrow and the next score together.
    nextPanel.Rect().Stretch();
    levelControl.nextIcon = &badge(nextPanel, "Icon", {0.75f, 0});
    auto& arrow = ui::Icon(nextPanel, "Arrow", "next", true);
    arrow.Object().Rect().Place({0.5f, 0}, {0, 70}, {48, 48}).SetPivot({0.5f, 0});
    auto& nextScore =
        ui::Label(nextPanel, "Next Score", Show(""), Look(theme::SmallText, theme::InkSoft), 90);
    // Placed by hand: the label's parent is a plain object with no stack to arrange it.
    nextScore.Object().Rect().Place({0.75f, 1}, {0, 0}, {230, 90}).SetPivot({0.5f, 1});
    levelControl.nextScore = &nextScore;
    levelControl.nextPanel = &nextPanel;
    auto& score = ui::Label(badges, "Score", Show(""), Look(theme::SmallText, theme::InkSoft), 90);
    score.Object().Rect().Place({0.25f, 1}, {0, 0}, {230, 90}).SetPivot({0.5f, 1});
    levelControl.score = &score;

    // A harder rule: the rule card.
    auto& rule = Panel(holder, "Rule Panel", false);
    ui::Title(rule, "Title", Say("Play_RuleTitle"));
    auto& ruleControl = rule.AddComponent<RuleDescriptionControl>();
    ruleControl.exampleGenericText =
        &ui::Label(rule, "Generic", Show(""), Look(theme::SumText * 0.8f, theme::Action, true), 90);
    // Like the lines of the player card, with 10 units kept free at both ends.
    auto ruleLine = [&](const std::string& name, const std::string& phrase) -> Text* {
        auto& row = rule.AddChild(name);
        // The caption and the value share the line, each free to take what the other leaves.
        row.Rect().SetSizeDelta({0, 46});
        auto& label = ui::Label(row, "Label", Say(phrase),
                                {theme::BodyText, theme::InkSoft, false, HorizontalAlign::Left});
        label.Object().Rect().Stretch(10, 0, 110, 0);
        auto& value =
            ui::Label(row, "Value", Show(""), {theme::BodyText, theme::Ink, true, HorizontalAlign::Right});
        value.Object().Rect().Stretch(130, 0, 10, 0);
        return &value;
    };
    ruleControl.exampleDifficulty = ruleLine("Level", "Play_RuleLevel");
    ruleControl.rangeValues = ruleLine("Range", "Play_RuleRange");
    ruleControl.maxResultValue = ruleLine("Max Result", "Play_RuleMaxResult");
    ruleControl.scoreValue = ruleLine("Points", "Play_RulePoints");

    // A new panel has to be added to this list as well as to the holder, or the control does not
    // know of it.
    panels.panels = {&award, &level, &rule};
    // One button serves all three panels, since it belongs to the card and not to a panel.
    ui::ActionButton(
        card, "UI_CloseAchievement", "tick", Say("Play_Great"), [&driver] { driver.UI_CloseAchievement(); },
        ui::Tone::Gold);
    driver.achievementsPanel = &panels;
    driver.achievementPopupControl = &awardCard;
    driver.userLevelPopupControl = &levelControl;
    driver.ruleDescriptionPopupControl = &ruleControl;
}

void BuildResults(GameObject& popups, PlaySinglePlayer& driver) {
    auto& card = ui::Popup(popups, "Results", 900);
    ui::Title(card, "Title", Say("Play_Done"));
    auto& preview = card.AddChild("Preview");
    preview.Rect().SetSizeDelta({0, 290});
    auto& image = preview.AddChild("Image");
    // The same aspect as the picture in play, so the finished picture is shown whole and
    // undistorted in a box 290 high.
    image.Rect().Stretch().SetFitAspect(SpriteManager::PictureAspect);
    // Has no sprite yet and would draw as a plain rect; the driver holds the pointer through which
    // to give it one.
    driver.puzzleOpenedPreview = &image.AddComponent<Image>();
    driver.puzzleOpenedPreview->SetRaycastTarget(false);
    auto& stats = card.AddComponent<EndGameStatControl>();
    // The same kind of line as on the player card, with wider insets: in a row 500 wide the
    // caption has 20 to 300 and the value 200 to 480.
    auto line = [&](const std::string& name, const std::string& phrase) -> Text* {
        auto& row = card.AddChild(name);
        row.Rect().SetSizeDelta({0, 46});
        auto& label = ui::Label(row, "Label", Say(phrase),
                                {theme::BodyText, theme::InkSoft, false, HorizontalAlign::Left});
        label.Object().Rect().Stretch(20, 0, 200, 0);
        auto& value =
            ui::Label(row, "Value", Show(""), {theme::BodyText, theme::Ink, true, HorizontalAlign::Right});
        value.Object().Rect().Stretch(200, 0, 20, 0);
        return &value;
    };
    stats.totalCount = line("Total", "Play_Total");
    stats.correctCount = line("Correct", "Play_Correct");
    stats.achievementCount = line("Awards", "Play_Awards");
    stats.scoreCount = line("Score", "Play_Score");
    stats.timePlayed = line("Time", "Play_Time");
    ui::ActionButton(card, "UI_CreateNewGame", "picture", Say("Play_NewPicture"),
                     [&driver] { driver.UI_CreateNewGame(); });
    ui::ActionButton(
        card, "UI_BackToMainMenu", "home", Say("Play_Menu"), [&driver] { driver.UI_BackToMainMenu(); },
        ui::Tone::Quiet);
    // Stored only after all five values are set, so the driver never holds a half-filled control.
    driver.endGameStatistics = &stats;
}

} // namespace

void BuildPlayLocalScene(Scene& scene) {
    auto& canvas =
        FittedCameras(scene, {.backdrop = "Backgrounds/play", .wideBackdrop = "Backgrounds/play-wide"});

    auto& game = ui::Screen(canvas, "Game");
    auto& puzzle = game.AddComponent<PuzzleControl>();
    auto& timer = game.AddComponent<TimerControl>();
    auto& tracker = game.AddComponent<AchievementManager>();
    // On the canvas, not in the game layer, because it serves the popups too. It must exist before
    // any Build call, as their callbacks keep a reference to it.
    auto& driver = canvas.AddComponent<PlaySinglePlayer>();
    driver.timerControl = &timer;
    driver.achievementManager = &tracker;
    driver.puzzleControl = &puzzle;
    // The three controls are passed as references to the driver's own pointers, which the call
    // fills in.
    BuildTopBar(game, driver, driver.scoreControl, driver.correctCountControl, driver.incorrectCountControl);
    BuildPicture(game, puzzle);
    // The presenter hears of a pressed option after the buttons and the countdown: when its answer is
    // reported at once, the next example must find them already stopped.
    auto& example = game.AddChild("Presenter").AddComponent<ExampleControl>();
    driver.exampleControl = &example;
    BuildBoard(game, driver, example, timer);
    // The presenter had to be created before the board, which stores pointers in it, so it starts
    // out ahead of the board among its siblings. Moving it to the end gives the order described
    // above; anything added to the game layer later would come after it.
    example.Object().SetAsLastSibling();

    auto& popups = canvas.AddChild("Popups");
    popups.Rect().Stretch();
    BuildPause(popups, driver);
    BuildCard(popups, driver);
    BuildHelp(popups, driver);
    BuildUnsolved(popups, driver);
    BuildAward(popups, driver);
    BuildResults(popups, driver);
    // Runs after all the popups are built, so the scene starts with none showing, and a popup
    // added above needs no line of its own here.
    for (std::size_t i = 0; i < popups.ChildCount(); ++i)
        popups.Child(i).SetActive(false);

    AddLeavingCurtain(canvas);

    // Added to the canvas because the clips' paths, "Popups/..." and "Curtain", are counted from
    // it, and after the objects they name have been built.
    canvas.AddComponent<Animator>(ScreenController());
    canvas.AddComponent<SinglePlayerMenuHelper>();
    canvas.AddComponent<SinglePlayerMenu>();
    canvas.AddComponent<LoadAnimationHelper>();
}

} // namespace zk
