/*
 * Builds the tutorial scene in code: the object tree of the playing screen and its popups, and the
 * animator that switches between them. Buttons call the driver's UI methods; its screen changes
 * come back through TutorialMenuHelper as triggers, and the animator's state decides which popup
 * is active. The builders fill in the pointers by which the driver, the view and the small
 * controls reach the texts they use. Object names are part of the contract, because the clips find
 * their targets by path from the canvas. The order of the steps in the scene function matters for
 * the same reasons: handlers, paths and pointers depend on it.
 */
#include "tutorial/play_tutorial_scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/events/game_event_manager.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "core/text/localized_string.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "play/widgets/answer_panel.h"
#include "play/widgets/input_blockers.h"
#include "play/widgets/panels.h"
#include "play/widgets/timers.h"
#include "tutorial/play_tutorial.h"
#include "tutorial/tutorial_control.h"
#include "tutorial/tutorial_screens.h"
#include "ui/kit.h"
#include "ui/screen_fitting.h"
#include "ui/shapes.h"

namespace zk {
namespace {

using namespace platform;
namespace theme = ui::theme;
using ui::Look;
using ui::PlainText;
using ui::Say;
using ui::Show;

constexpr float TopBarHeight = 76;
constexpr float SumHeight = 120;
constexpr float AnswerHeight = 112;
// Room for two rows of answers with one gap between them: 2 × 112 = 224, plus the gap. Both the
// board and the bottom inset of the rule room use this sum, so a change here moves them together.
constexpr float AnswersHeight = 2 * AnswerHeight + theme::Gap;
// The whole room the card has at the design height of 960, less a little.
constexpr float RuleCardHeight = 420;

// The wording is looked up once, when the scene is built.
ui::Words Said(const LocalizedString& text) { return Show(text.GetValue()); }

// ----- the screen's animator: one state a screen, the ask dialog over whichever screen opened it; from
// the screens' table

using TutorialScreens::Of;
using M = TutorialMenuModeType;

// The popup name in the table has to equal the name given to ui::Popup by the builders below. A
// row whose popup is "Pause" gives "Popups/Pause", counted from the canvas.
std::string PopupPath(const TutorialScreen& row) { return "Popups/" + std::string(row.popup); }

// Rows with no popup are skipped; they would otherwise yield the bare path "Popups/", which names
// no card.
std::vector<std::string> PopupPaths() {
    std::vector<std::string> paths;
    for (const auto& row : TutorialScreens::Rows)
        if (!row.popup.empty()) paths.push_back(PopupPath(row));
    return paths;
}

// The top bar goes while the run's results are shown: its counter has moved on past the last answer.
const std::string TopBarPath = "Game/Top Bar";

// Each clip states the whole picture, not a change from the last one: the other popups off, the
// top bar on or off, and one popup coming in. That way a state looks the same whichever state led
// to it.
std::shared_ptr<AnimationClip> ShowClip(std::string name, const std::string& path, bool bounce = false,
                                        bool topBar = true) {
    // One flag picks both the length of the clip and the kind of entrance added at the end, so the
    // two stay matched.
    const double t = bounce ? theme::PopupBounceSeconds : theme::ScreenTransitionSeconds;
    auto clip = std::make_shared<AnimationClip>(std::move(name), t);
    for (const auto& other : PopupPaths()) {
        // The popup being shown gets no hiding track, since that would switch off the very card
        // the entrance below brings in.
        if (other != path) clip->AddTrack(other, AnimatedProperty::Active, {{0, 0}}, Easing::Step);
    }
    // The bar is written in both cases, also when it stays on. A clip that left it out would
    // depend on what the state before had done to the bar.
    clip->AddTrack(TopBarPath, AnimatedProperty::Active, {{0, topBar ? 1.0f : 0.0f}}, Easing::Step);
    ui::AddPopupEntrance(*clip, path, bounce ? ui::Entrance::Bounce : ui::Entrance::Gentle);
    return clip;
}

// States are added under the names in the table, while the transitions below spell those names out
// ("Welcome", "Game", "Pause", "AskGame", "Results"). Renaming a state in the table therefore
// means changing it here as well.
std::shared_ptr<AnimatorController> ScreenController() {
    const std::string gameState = std::string(Of(M::Playing).state);
    // Nothing moves in this clip: every track has a single key at time 0. It hides all popups, so
    // it serves equally after the welcome, the pause or a question.
    auto game = std::make_shared<AnimationClip>(gameState, 0.05);
    for (const auto& path : PopupPaths())
        game->AddTrack(path, AnimatedProperty::Active, {{0, 0}}, Easing::Step);
    game->AddTrack(TopBarPath, AnimatedProperty::Active, {{0, 1}}, Easing::Step);

    // The curtain is switched on at once but starts transparent, then darkens to full over the 0.3
    // seconds.
    auto closing = std::make_shared<AnimationClip>("Closing", 0.3);
    closing->AddTrack("Curtain", AnimatedProperty::Active, {{0, 1}}, Easing::Step);
    closing->AddTrack("Curtain", AnimatedProperty::Alpha, {{0, 0}, {0.3, 1}});
    // The event falls on the same moment as the last alpha key, when the curtain is fully opaque.
    // Clip length, last key and event time have to change together, or the event would come over a
    // half-covered screen.
    closing->AddEvent(0.3, "AnimationEventStop");

    auto show = [](const TutorialScreen& row, bool topBar = true) {
        return ShowClip(std::string(row.state), PopupPath(row), row.bounce, topBar);
    };
    // The question over the sums is the row's; over the pause and the results it comes in gently.
    const TutorialScreen& ask = Of(M::Asked);
    auto c = std::make_shared<AnimatorController>();
    c->AddState(std::string(Of(M::Unknown).state), show(Of(M::Unknown)));
    c->AddState(gameState, game);
    c->AddState(std::string(Of(M::Paused).state), show(Of(M::Paused)));
    c->AddState(std::string(ask.state), show(ask));
    // The same card is shown by three states because the state is what remembers where the
    // question was opened: "Back" from AskPause returns to Pause, from AskGame to Game. AskResults
    // also keeps the top bar hidden, as Results does, so the bar does not reappear behind the
    // question.
    c->AddState("AskPause", ShowClip("AskPause", PopupPath(ask)));
    c->AddState("AskResults", ShowClip("AskResults", PopupPath(ask), false, false));
    c->AddState(std::string(Of(M::GameOver).state), show(Of(M::GameOver), false));
    c->AddState("Closing", closing);
    // These are the six names that the Play_ methods of TutorialMenuHelper send, and they must
    // match letter for letter.
    for (const char* trigger : {"Run", "Back", "Stop", "Ask", "New", "Leave"})
        c->AddTrigger(trigger);

    c->AddTransition("Welcome", "Game").When("Run");
    // "Back" works as a switch between play and pause: the current state gives the trigger its
    // direction, so the sender need not say which way.
    c->AddTransition("Game", "Pause").When("Back");
    c->AddTransition("Pause", "Game").When("Back");
    c->AddTransition("Game", "AskGame").When("Ask");
    c->AddTransition("Pause", "AskPause").When("Ask");
    c->AddTransition("Results", "AskResults").When("Ask");
    c->AddTransition("AskGame", "Game").When("Back");
    c->AddTransition("AskPause", "Pause").When("Back");
    c->AddTransition("AskResults", "Results").When("Back");
    // "New" and "Leave" have transitions from the question states alone. A restart begun in the
    // pause thus runs Pause, AskPause, Game: first "Ask", then "New".
    for (const char* ask : {"AskGame", "AskPause", "AskResults"}) {
        c->AddTransition(ask, "Game").When("New");
        c->AddTransition(ask, "Results").When("Leave");
    }
    // "Stop" ends the run from play and from the too-slow question (asked only in play), and leaves the
    // scene from everywhere else.
    c->AddTransition("Game", "Results").When("Stop");
    c->AddTransition("AskGame", "Results").When("Stop");
    // Game and AskGame are left out of this list because their "Stop" already leads to Results;
    // from there a second "Stop" closes the scene. Closing itself has no way out.
    for (const char* from : {"Welcome", "Pause", "AskPause", "AskResults", "Results"})
        c->AddTransition(from, "Closing").When("Stop");
    return c;
}

// ----- the parts of the screen

struct Texts {
    // In each pair the Russian wording comes first and the English second. Captions not listed
    // here are fetched by key through Say.
    LocalizedString welcomeTitle{"Давай найдём твой уровень!", "Let's find your level!"};
    LocalizedString welcomeText{
        "Сейчас будут примеры: сначала совсем лёгкие, потом всё труднее. Каждый верный ответ ведёт к новому "
        "правилу. Решай, сколько сможешь, а игра с картинками начнётся с того уровня, до которого ты "
        "дойдёшь.",
        "Here come some sums: very easy ones first, then harder and harder. Every right answer takes you to "
        "a "
        "new rule. Solve as many as you can, and the picture game will start at the level you reach."};
    LocalizedString start{"Начать", "Start"};
    LocalizedString example{"Пример", "Sum"};
    LocalizedString rule{"Правило", "The rule"};
    LocalizedString restart{"Начать заново", "Start again"};
    LocalizedString giveUp{"Уже трудно", "It's hard now"};
    LocalizedString leave{"Выйти", "Leave"};
    LocalizedString resultsTitle{"Уровень найден!", "Your level is found!"};
    LocalizedString startGame{"Играть", "Play"};
    LocalizedString points{"Очки за ответ", "Points for an answer"};
    LocalizedString sumsLeft{"Примеров осталось, не больше", "Sums left, at most"};
};

// A small chip of the top bar: an icon and a value.
platform::Text& Chip(GameObject& bar, std::string name, const std::string& icon, std::string textName,
                     float width) {
    auto& chip = bar.AddChild(std::move(name));
    chip.Rect().SetSizeDelta({width, TopBarHeight});
    chip.AddComponent<ui::CardBox>(theme::Card, theme::ButtonRadius);
    auto& glyph = ui::Icon(chip, "Icon", icon, true);
    glyph.Object().Rect().Place({0, 0.5f}, {12, 0}, {34, 34}).SetPivot({0, 0.5f});
    auto& text = PlainText(chip, std::move(textName), theme::HeadingText, theme::Ink, true);
    // The icon ends at 12 + 34 = 46, so text starting at 50 clears it by 4. In a chip 124 wide
    // that leaves 124 - 50 - 10 = 64 for the value, which limits how long it may get.
    text.Object().Rect().Stretch(50, 6, 10, 6);
    return text;
}

// Besides drawing the bar, this gives the counter and the clock the texts they are to write to, so
// both controls must exist before the call.
void BuildTopBar(GameObject& game, PlayTutorial& driver, ExampleCounterControl& counter,
                 ExampleTimerControl& clock, const Texts&) {
    auto& bar = game.AddChild("Top Bar");
    // Vertical positions grow downwards here: anchor 0 is the top edge and a positive offset moves
    // the bar down from it. The board, anchored at 1, uses a negative offset to rise from the
    // bottom.
    bar.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, theme::Margin});
    bar.Rect().SetSizeDelta({-2 * theme::Margin, TopBarHeight});
    bar.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Row, 10, ui::StackLayout::Align::Start);

    // The handler holds the driver by reference, here and in the other builders, so the driver
    // must live as long as the buttons do. Both belong to the same canvas.
    auto& pause = ui::IconButton(bar, "UI_PauseGame", "pause", [&driver] { driver.UI_PauseGame(); });
    pause.Object().Rect().SetSizeDelta({TopBarHeight, TopBarHeight});
    // What the first sum will show, already on the welcome behind its card.
    counter.currentExampleCount = &Chip(bar, "Example Number", "list", "Example Number", 124);
    counter.currentExampleCount->SetText("1");
    clock.countdown = &Chip(bar, "Clock", "clock", "Clock", 150);
    clock.countdown->SetText("00:00");
    // With this one the bar's items take 76 + 124 + 150 + 110 = 460, and three gaps of 10 make
    // 490. A wider chip has to be paid for by another, or the row outgrows the space between the
    // margins.
    auto& difficulty = bar.AddChild("Difficulty");
    difficulty.Rect().SetSizeDelta({110, TopBarHeight});
    difficulty.AddComponent<ui::CardBox>(theme::Card, theme::ButtonRadius);
    auto& star = ui::Icon(difficulty, "Icon", "star", true);
    star.Object().Rect().Place({0, 0.5f}, {12, 0}, {34, 34}).SetPivot({0, 0.5f});
    PlainText(difficulty, "Difficulty value", theme::HeadingText, theme::Ink, true)
        .Object()
        .Rect()
        .Stretch(50, 6, 10, 6);
    difficulty.AddComponent<DifficultyControl>();
}

void BuildRuleCard(GameObject& game, RuleDescriptionControl& rule, const Texts& texts) {
    // On a tall screen the card keeps its height and stays with the sum, under the landscape that the
    // room above shows, rather than growing into a tall empty card.
    auto& room = game.AddChild("Rule Room");
    // The insets run left, top, right, bottom. The top one clears the bar and a gap; the bottom
    // one clears the board, whose height BuildBoard sets from the same constants, and a gap. If
    // the two disagree, the card slides over the sum.
    room.Rect().Stretch(theme::Margin, theme::Margin + TopBarHeight + theme::Gap, theme::Margin,
                        theme::Margin + AnswersHeight + theme::Gap + SumHeight + theme::Gap);
    auto& card = room.AddChild("Rule Card");
    // The card hangs on the bottom edge of the room with a fixed height, so spare room appears
    // above it. It does not shrink in a lower room, so changes to the bar or the board must leave
    // it its 420.
    card.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    card.Rect().SetSizeDelta({0, RuleCardHeight});
    card.AddComponent<ui::CardBox>(theme::Card, theme::CardRadius);
    auto& stack =
        card.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 6, ui::StackLayout::Align::Center);
    // The lines take 46 + 84 + 4 × 46 = 314 and the five gaps of 6 between them bring that to 344.
    // This leaves 76 of the 420 for the top and bottom padding together; one more line of 46 with
    // its gap would need 52 of that.
    stack.SetPadding(theme::CardPadding, theme::CardPadding, theme::CardPadding, theme::CardPadding);
    // Every line is tall enough for the smallest readable text on a small phone.
    ui::Label(card, "Title", Said(texts.rule), {theme::BodyText, theme::InkSoft, true}, 46);
    rule.exampleGenericText =
        &ui::Label(card, "Generic", Show(""), {theme::SumText * 0.8f, theme::Action, true}, 84);
    auto line = [&](const std::string& name, ui::Words caption) -> platform::Text* {
        auto& row = card.AddChild(name);
        row.Rect().SetSizeDelta({0, 46});
        auto& label = ui::Label(row, "Label", std::move(caption),
                                {theme::BodyText, theme::InkSoft, false, HorizontalAlign::Left});
        label.Object().Rect().Stretch(0, 0, 180, 0);
        auto& value =
            ui::Label(row, "Value", Show(""), {theme::BodyText, theme::Ink, true, HorizontalAlign::Right});
        // Label and value share the row by insets, not by a fixed split. On a row 400 wide the
        // label has 0 to 220 and the value 180 to 400; aligned to opposite sides, they stay apart
        // as long as the texts are short.
        value.Object().Rect().Stretch(180, 0, 0, 0);
        return &value;
    };
    // The control gets plain pointers to the value texts, which stay owned by their rows in the
    // scene. The order of these calls is the order of the lines on the card.
    rule.rangeValues = line("Range", Say("Play_RuleRange"));
    rule.maxResultValue = line("Max Result", Say("Play_RuleMaxResult"));
    rule.exampleDifficulty = line("Level", Say("Play_RuleLevel"));
    rule.scoreValue = line("Points", Said(texts.points));
}

void BuildBoard(GameObject& game, PlayTutorial& driver, TutorialControl& view) {
    auto& board = game.AddChild("Board");
    board.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -theme::Margin});
    // The height is exactly the sum, a gap and the answers. The sum is pinned to the top and the
    // answers to the bottom, so the gap between them is simply what remains.
    board.Rect().SetSizeDelta({-2 * theme::Margin, SumHeight + theme::Gap + AnswersHeight});

    auto& sum = board.AddChild("Sum");
    sum.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 0});
    sum.Rect().SetSizeDelta({0, SumHeight});
    sum.AddComponent<ui::CardBox>(theme::Card, theme::CardRadius);
    auto& exampleText = PlainText(sum, "Example", theme::SumText, theme::Ink, true);
    exampleText.Object().Rect().Stretch(16, 6, 16, 6);
    view.exampleTextField = &exampleText;

    auto& answers = board.AddChild("Answers");
    answers.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    answers.Rect().SetSizeDelta({0, AnswersHeight});
    // The view receives the buttons, but a press goes to the driver with the index of the button,
    // not to the view.
    view.buttons = BuildAnswerButtons(answers, AnswerHeight, AnswerMarkStyle::Covering, true,
                                      [&driver](int i) { driver.UI_OptionPressed(i); });
}

// Has to be the first builder called on the popups, because the scene function leaves child 0
// active as the opening card.
void BuildWelcome(GameObject& popups, PlayTutorial& driver, const Texts& texts) {
    auto& card = ui::Popup(popups, "Welcome", 710);
    auto& icon = ui::Icon(card, "Icon", "star", true);
    icon.Object().Rect().SetSizeDelta({0, 80});
    ui::Title(card, "Title", Said(texts.welcomeTitle));
    auto& text = ui::Label(card, "Text", Said(texts.welcomeText), Look(theme::BodyText, theme::InkSoft), 320);
    text.SetWrap(true);
    ui::ActionButton(card, "UI_StartTutorial", "play", Said(texts.start),
                     [&driver] { driver.UI_StartTutorial(); });
    ui::ActionButton(
        card, "UI_ExitMenu", "home", Say("Play_Menu"), [&driver] { driver.UI_ExitMenu(); }, ui::Tone::Quiet);
}

void BuildPause(GameObject& popups, PlayTutorial& driver, const Texts& texts) {
    auto& card = ui::Popup(popups, "Pause", 540);
    ui::Title(card, "Title", Say("Play_Paused"));
    // How many sums the run may still take before it ends by itself: a run ends at its hundredth answer.
    auto& left = card.AddChild("Sums Left");
    left.Rect().SetSizeDelta({0, 46});
    ui::Label(left, "Label", Said(texts.sumsLeft),
              {theme::BodyText, theme::InkSoft, false, HorizontalAlign::Left})
        .Object()
        .Rect()
        .Stretch(0, 0, 60, 0);
    // It sits on the parent of the cards, which no clip switches off; on the card itself it would
    // be inactive whenever the pause is closed.
    auto& countdown = popups.AddComponent<ExampleCountdownControl>(); // counting while the card is hidden
    // The limit is read from the driver once, so a new maximumExamplesCount must be set before
    // this point to show up here. With the default the count starts from 100.
    countdown.totalCount = driver.maximumExamplesCount;
    countdown.examplesLeftCounter = &ui::Label(
        left, "Examples Left", Show(""), {theme::HeadingText, theme::Ink, true, HorizontalAlign::Right});
    countdown.examplesLeftCounter->Object().Rect().Stretch(0, 0, 0, 0);
    ui::ActionButton(card, "UI_ContinueGame", "play", Say("Play_Continue"),
                     [&driver] { driver.UI_ContinueGame(); });
    ui::ActionButton(
        card, "UI_StartNewTutorial", "restart", Said(texts.restart),
        [&driver] { driver.UI_StartNewTutorial(); }, ui::Tone::Quiet);
    ui::ActionButton(
        card, "UI_GiveupTutorial", "next", Said(texts.giveUp), [&driver] { driver.UI_GiveupTutorial(); },
        ui::Tone::Quiet);
    ui::ActionButton(
        card, "UI_StopTutorial", "exit", Said(texts.leave), [&driver] { driver.UI_StopTutorial(); },
        ui::Tone::Quiet);
}

// One card serves all of the driver's questions. Its header, message and both captions start empty
// and are supplied for each question through the driver's AskUser.
void BuildAsk(GameObject& popups, PlayTutorial& driver) {
    auto& card = ui::Popup(popups, "Ask", 640);
    auto& help = card.AddComponent<HelpPopupControl>();
    ui::Label(card, "Header", Show(""), Look(theme::HeadingText, theme::Ink, true), 90).SetWrap(true);
    ui::Label(card, "Text", Show(""), Look(theme::BodyText, theme::InkSoft), 270).SetWrap(true);
    // The handler passes no argument, so which action is confirmed depends on the question the
    // driver has noted in actionType.
    auto& go = ui::ActionButton(card, "UI_ContinueWithAction", "tick", Show(""),
                                [&driver] { driver.UI_ContinueWithAction(); });
    auto& back = ui::ActionButton(
        card, "UI_CloseAsk", "back", Show(""), [&driver] { driver.UI_CloseAsk(); }, ui::Tone::Quiet);
    // The captions are texts inside the buttons, so they can be taken only once both buttons have
    // been made.
    help.continueText = ui::CaptionOf(go);
    help.cancelText = ui::CaptionOf(back);
    driver.helpPopupControl = &help;
}

void BuildResults(GameObject& popups, PlayTutorial& driver, const Texts& texts) {
    // Tall enough for its three buttons with the card's padding below the last.
    auto& card = ui::Popup(popups, "Results", 730);
    auto& icon = ui::Icon(card, "Icon", "trophy", true);
    icon.Object().Rect().SetSizeDelta({0, 80});
    ui::Title(card, "Title", Said(texts.resultsTitle));
    auto& stats = card.AddComponent<EndGameStatControl>();
    // Works like the lines of the rule card, with a further 20 at each side because the rows stand
    // in a popup.
    auto line = [&](const std::string& name, ui::Words label) -> platform::Text* {
        auto& row = card.AddChild(name);
        row.Rect().SetSizeDelta({0, 46});
        auto& caption = ui::Label(row, "Label", std::move(label),
                                  {theme::BodyText, theme::InkSoft, false, HorizontalAlign::Left});
        caption.Object().Rect().Stretch(20, 0, 200, 0);
        auto& value =
            ui::Label(row, "Value", Show(""), {theme::BodyText, theme::Ink, true, HorizontalAlign::Right});
        value.Object().Rect().Stretch(200, 0, 20, 0);
        return &value;
    };
    // These values are blank at build time; the control holds pointers to them so that they can be
    // filled in when a run ends.
    stats.totalCount = line("Total", Say("Play_Total"));
    stats.correctCount = line("Correct", Say("Play_Correct"));
    stats.difficultyLevel = line("Difficulty", Say("Play_CardDifficulty"));
    stats.timePlayed = line("Time", Say("Play_Time"));
    // This button and the menu button below both end in the driver's Leave: true here, to go on to
    // the picture game, and false for the menu.
    ui::ActionButton(card, "UI_StartNewGame", "picture", Said(texts.startGame),
                     [&driver] { driver.UI_StartNewGame(); });
    ui::ActionButton(
        card, "UI_StartNewTutorial", "restart", Said(texts.restart),
        [&driver] { driver.UI_StartNewTutorial(); }, ui::Tone::Quiet);
    ui::ActionButton(
        card, "UI_ExitMenu", "home", Say("Play_Menu"), [&driver] { driver.UI_ExitMenu(); }, ui::Tone::Quiet);
    driver.endGameStatControl = &stats;
}

} // namespace

void BuildPlayTutorialScene(Scene& scene) {
    const Texts texts;
    auto& canvas =
        FittedCameras(scene, {.backdrop = "Backgrounds/play", .wideBackdrop = "Backgrounds/play-wide"});
    // The driver subscribes first, so that the end of a run is booked before the clock stops.
    auto& driver = canvas.AddComponent<PlayTutorial>();

    auto& game = ui::Screen(canvas, "Game");
    auto& counter = game.AddComponent<ExampleCounterControl>();
    auto& clock = game.AddComponent<ExampleTimerControl>();
    // The driver is made first and therefore starts with empty pointers. These two are set here,
    // tutorialMathGenerator further down, and helpPopupControl and endGameStatControl by their
    // popup builders; all five are in place when this function returns.
    driver.exampleCounter = &counter;
    driver.exampleTimer = &clock;
    BuildTopBar(game, driver, counter, clock, texts);
    auto& ruleCard = game.AddChild("Rule");
    ruleCard.Rect().Stretch();
    auto& rule = ruleCard.AddComponent<RuleDescriptionControl>();
    BuildRuleCard(ruleCard, rule, texts);

    // The view goes after the board: the answer buttons' lock must hear each answer before the view
    // shows the next sum.
    auto& viewObject = ui::Screen(canvas, "Tutorial");
    // The view must exist before BuildBoard, which writes its text field and buttons. The board
    // still comes earlier in the tree, as it hangs under Game, which was added to the canvas
    // before Tutorial.
    auto& view = viewObject.AddComponent<TutorialControl>();
    view.ruleDescriptionControl = &rule;
    driver.tutorialMathGenerator = &view;
    BuildBoard(game, driver, view);
    (void)viewObject;

    // The name is the first part of each popup path in the clips, so it cannot change without
    // PopupPath.
    auto& popups = canvas.AddChild("Popups");
    popups.Rect().Stretch();
    BuildWelcome(popups, driver, texts);
    BuildPause(popups, driver, texts);
    BuildAsk(popups, driver);
    BuildResults(popups, driver, texts);
    // Starts at 1 to leave the welcome card on. Switching the rest off here means they are already
    // hidden before the animator has played a clip. It relies on the popups having no children
    // other than the cards.
    for (std::size_t i = 1; i < popups.ChildCount(); ++i)
        popups.Child(i).SetActive(false);

    // The Closing clip fades an object at the path "Curtain", directly under the canvas.
    AddLeavingCurtain(canvas);

    // The clip paths begin at the canvas, so the animator has to be on this object and not on one
    // of the screens. It is added once the tree those paths point into is complete.
    canvas.AddComponent<Animator>(ScreenController());
    canvas.AddComponent<TutorialMenuHelper>();
    canvas.AddComponent<LoadAnimationHelper>();
}

} // namespace zk
