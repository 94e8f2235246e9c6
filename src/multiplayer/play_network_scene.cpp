/*
 * Builds the whole multiplayer match scene in code: the sprite sheets, the six screens, the
 * overlays above them and the animator that moves between them. BuildPlayNetworkScene runs the
 * steps in order, and each Build function creates its objects and hands pointers to them to the
 * driver (PlayMultiPlayer) and the room (NetworkRoom), which fill them in later. Buttons call the
 * driver's UI_ methods; the driver sets triggers and flags, and the animator switches objects on
 * and off by name. The names of screens and overlays therefore have to agree with the
 * MatchScreens::States table, from which both the clips and the initial hiding are made.
 */
#include "multiplayer/play_network_scene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "awards/achievement_manager.h"
#include "awards/views/award_card.h"
#include "awards/views/award_views.h"
#include "awards/views/level_views.h"
#include "awards/views/sprite_manager.h"
#include "core/scene/menu_data.h"
#include "multiplayer/match_rows.h"
#include "multiplayer/match_widgets.h"
#include "multiplayer/network_player.h"
#include "multiplayer/network_room.h"
#include "multiplayer/play_multi_player.h"
#include "platform/animation/animator.h"
#include "platform/render/resources.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "play/widgets/answer_panel.h"
#include "play/widgets/input_blockers.h"
#include "play/widgets/panels.h"
#include "ui/kit.h"
#include "ui/screen_fitting.h"
#include "ui/shapes.h"

namespace zk {
namespace {

using namespace platform;
namespace theme = ui::theme;
using ui::Caption;
using ui::Look;
using ui::PlainText;
using ui::Say;
using ui::Show;

// The screens and the overlays of the animator's states, each once, in the order they first come there.
std::vector<std::string> Distinct(std::string_view MatchState::*column) {
    // The column is a pointer to member, so one loop serves both the screen and the overlay names.
    // Several states share a screen (Lobby, LobbyAsk and LobbyInfo, for example), so a name
    // already listed is skipped, and so is the blank of a state that has no overlay. The linear
    // search is enough for a table this short.
    std::vector<std::string> names;
    for (const auto& state : MatchScreens::States) {
        const std::string name(state.*column);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}
std::vector<std::string> ScreenNames() { return Distinct(&MatchState::screen); }
std::vector<std::string> OverlayNames() { return Distinct(&MatchState::overlay); }

// A message panel of a switcher: a dimmed layer with a card; hidden until its switcher shows it.
// `buttons`: how many buttons follow under the message, each taking its place from the message. A title,
// when given, goes over the message and makes the card taller by its height.
constexpr float TitleRoom = 56 + theme::Gap;
// Returns the card, not the layer around it, so that the caller can add its buttons under the
// message. What a switcher has to show and hide is the layer, which Layer() gets back from the
// card.
GameObject& MessagePanel(GameObject& parent, const std::string& name, const std::string& icon,
                         const std::string& phrase, float height = 360, int buttons = 1,
                         const std::string& title = {}) {
    auto& card = ui::Popup(parent, name, height + (title.empty() ? 0 : TitleRoom));
    if (!icon.empty()) ui::Icon(card, "Icon", icon, true).Object().Rect().SetSizeDelta({0, 64});
    if (!title.empty()) ui::Title(card, "Title", Say(title));
    // Of the height, 200 is kept for the icon, the first button and the padding; each further
    // button takes its own height and a gap from the message. With the default 360 and one button
    // the message gets 160; the Room Left panel, with 500 and two buttons, gets 300 less one
    // button and one gap. A title does not enter here, since the card has already grown by
    // TitleRoom for it.
    const float message = height - 200 - static_cast<float>(buttons - 1) * (theme::ButtonHeight + theme::Gap);
    Caption(card, "Message", Say(phrase), theme::BodyText, message);
    card.Parent()->SetActive(false);
    return card;
}

// The card's parent is the dimmed layer that ui::Popup puts around it. Pass only cards made by
// ui::Popup or MessagePanel: for another object this would give whatever holds it, and hiding that
// could hide a whole screen.
GameObject& Layer(GameObject& panelCard) { return *panelCard.Parent(); }

// The panel a lost connection opens, the same in the lobby, the countdown and play.
GameObject& ConnectionLostPanel(GameObject& screen, const std::string& name, PlayMultiPlayer& driver) {
    // Each screen gets its own copy, because a panel is a child of its screen and disappears with
    // it. All the copies end in the same driver call.
    auto& error = MessagePanel(screen, name, "info", "Net_ConnectionLost", 400, 1, "Net_ConnectionLostTitle");
    ui::ActionButton(error, "UI_NetworkErrorReset", "tick", Say("Common_Ok"),
                     [&driver] { driver.UI_NetworkErrorReset(); });
    return error;
}

// ----- sprites and rows

std::vector<Sprite> Sprites(const std::vector<std::string>& names) {
    // One sprite is stored for each name, in the same order, whether or not the picture was found.
    // The position in the list is the index the sheets are read by, so skipping a missing picture
    // would shift all those after it.
    std::vector<Sprite> sprites;
    sprites.reserve(names.size());
    for (const auto& n : names)
        sprites.push_back(Resources::LoadSprite(n, Resources::Missing::Quiet));
    return sprites;
}

// The scene's sheets of icons, which the lobby rows and the driver are given.
struct SpriteSheets {
    // Plain pointers to components that the scene owns. The struct is copied into the templates
    // that build rows later, which is why it must hold nothing that lives only while the scene is
    // being built.
    SpriteSheetControl* userLevels = nullptr;
    SpriteSheetControl* statuses = nullptr;
    SpriteSheetControl* placeIcons = nullptr;
};

SpriteSheets BuildSpriteCollections(Scene& scene) {
    auto& root = scene.AddRoot("Sprites collections");
    std::vector<std::string> levels, statuses, cups;
    for (int i = 0; i < 15; ++i)
        levels.push_back("Statuses/status-a" + std::to_string(i));
    // The order is the index in the sheet, so a new status picture cannot be put in the middle
    // without moving the ones behind it.
    for (const char* s : {"lobby", "master", "ready", "playing", "done", "pause"})
        statuses.push_back(std::string("UI/Lobby/") + s);
    // The files count from 1 and the sheet from 0: the cup of the first place is at index 0. The
    // driver allows for this by asking for place - 1 when it shows the card of a place.
    for (int i = 1; i <= 3; ++i)
        cups.push_back("UI/Cups/" + std::to_string(i));
    // The values fill the fields of SpriteSheets by position: user levels, statuses, place icons.
    // All three have the same type, so a swap here would compile and show the wrong pictures.
    return {&root.AddChild("User levels").AddComponent<SpriteSheetControl>(Sprites(levels)),
            &root.AddChild("Status levels").AddComponent<SpriteSheetControl>(Sprites(statuses)),
            &root.AddChild("Place icons").AddComponent<SpriteSheetControl>(Sprites(cups))};
}

// The template of one player's line in the lobby, run each time a player needs a row. Measured
// from the left, the icon covers 10 to 62 and the text starts at 72. From the right edge, the
// remove button covers 6 to 64, the status icon 80 to 128, and the text stops at 150, so a long
// name ends in an ellipsis before it reaches them.
GameObject& LobbyRow(GameObject& list, const SpriteSheets& sheets) {
    auto& row = list.AddChild("Lobby Row");
    // The list gives each row its height: seven fit between the settings and the buttons.
    row.Rect().SetSizeDelta({0, 66});
    row.AddComponent<ui::CardBox>(theme::Card, 18);
    row.AddComponent<Button>();
    auto& icon = row.AddChild("Level Icon");
    icon.Rect().Place({0, 0.5f}, {10, 0}, {52, 52}).SetPivot({0, 0.5f});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    auto& name = row.AddChild("Name Box");
    // The name on the upper half of the row, the rank on the lower.
    name.Rect().SetAnchors({0, 0}, {1, 0.5f}).SetOffsets({72, 1}, {-150, 0});
    PlainText(name, "Text", theme::BodyText, theme::Ink, true, HorizontalAlign::Left).SetEllipsis(true);
    auto& rank = row.AddChild("Rank Box");
    rank.Rect().SetAnchors({0, 0.5f}, {1, 1}).SetOffsets({72, 0}, {-150, -1});
    PlainText(rank, "Level Text", theme::SmallText, theme::InkSoft, false, HorizontalAlign::Left);
    auto& status = row.AddChild("Status Icon");
    status.Rect().Place({1, 0.5f}, {-80, 0}, {48, 48}).SetPivot({1, 0.5f});
    status.AddComponent<Image>().SetRaycastTarget(false);
    // The variants: nothing extra by default, the remove button for the host.
    auto& types = row.AddComponent<NetworkAndLobbyRecordPlayerTypeControl>();
    auto& plain = row.AddChild("Default");
    auto& host = row.AddChild("Host");
    auto& guest = row.AddChild("Client");
    // The variants lie on top of each other over the full row, so switching one on never moves the
    // rest of the row. Only the host's has anything in it.
    for (auto* v : {&plain, &host, &guest})
        v->Rect().Stretch();
    host.SetActive(false);
    guest.SetActive(false);
    auto& kick = ui::IconButton(host, "Kick button", "close", {}, ui::Tone::Wrong);
    kick.Object().Rect().Place({1, 0.5f}, {-6, 0}, {58, 58}).SetPivot({1, 0.5f});
    // The order is that of the player types the control chooses from: default, host, client. The
    // plain one is the only one left on above.
    types.panels = {&plain, &host, &guest};
    auto& info = row.AddComponent<LobbyPlayerInfoControl>();
    info.userStatus = sheets.userLevels;
    info.lobbyStatus = sheets.statuses;
    return row;
}

// One template for two lists: the live places during play, with small text and rows of 40, and the
// final results, with larger text, rows of 64 and a column for the time.
GameObject& MatchRow(GameObject& list, bool withTime) {
    auto& row = list.AddChild(withTime ? "Results Row" : "Live Row");
    row.Rect().SetSizeDelta({0, withTime ? 64.0f : 40.0f});
    // The picture of the row, which slides when the live list puts the row at another place.
    auto& slide = row.AddChild("Slide");
    slide.Rect().Stretch();
    auto& back = slide.AddComponent<ui::CardBox>(theme::Card, 14);
    back.SetRaycastTarget(false);
    // Adds a column between two fractions of the row's width, with 6 taken off at either side. The
    // cells are children of the slide and not of the row: the list's layout places the row, while
    // the slide can move on its own and carry the background and all the texts along.
    auto cell = [&](const char* name, float from, float to, bool bold, HorizontalAlign align) {
        auto& c = slide.AddChild(std::string(name) + " Cell");
        c.Rect()
            .SetAnchors({from, 0}, {to, 1})
            .SetOffsets({6, withTime ? 4.0f : 1.0f}, {-6, withTime ? -4.0f : -1.0f});
        auto& t = PlainText(c, name, withTime ? theme::BodyText : theme::SmallText, theme::Ink, bold, align);
        // A long name takes two lines, broken between words, rather than shrinking out of sight; one
        // that still does not fit ends in an ellipsis.
        if (std::string(name) == "Name") {
            t.SetWrap(true);
            t.SetEllipsis(true);
        }
    };
    // The columns join without gaps in both forms. With the time they run 0, 0.10, 0.56, 0.68,
    // 0.80, 1; without it the name, the correct answers and the total share out the freed fifth
    // and end at 0.70, 0.85 and 1. Moving one edge means moving the neighbour's as well.
    const float timeFrom = withTime ? 0.80f : 1.0f;
    cell("Place", 0, 0.10f, true, HorizontalAlign::Center);
    cell("Name", 0.10f, withTime ? 0.56f : 0.70f, true, HorizontalAlign::Left);
    cell("Correct", withTime ? 0.56f : 0.70f, withTime ? 0.68f : 0.85f, false, HorizontalAlign::Center);
    cell("Total", withTime ? 0.68f : 0.85f, withTime ? 0.80f : 1.0f, false, HorizontalAlign::Center);
    if (withTime) cell("Time", timeFrom, 1.0f, false, HorizontalAlign::Center);
    row.AddComponent<MatchPlayerInfoControl>();
    return row;
}

// The object that stands for one player in the room. It does not build its rows here: it carries
// three recipes, for the lobby, the live list and the results, and a row is made when the player
// is put in that list.
GameObject& PlayerObject(GameObject& parent, GameObject& roomObject, const SpriteSheets& sheets) {
    auto& object = parent.AddChild("RoomPlayerObject");
    auto& player = object.AddComponent<NetworkPlayer>();
    // The sheets are captured by value because the recipe runs long after BuildPlayNetworkScene
    // has returned and its local copy is gone.
    player.lobbyRecordTemplate = [sheets](GameObject& list) -> GameObject& { return LobbyRow(list, sheets); };
    player.matchRecordTemplate = [](GameObject& list) -> GameObject& { return MatchRow(list, false); };
    player.resultsRecordTemplate = [](GameObject& list) -> GameObject& { return MatchRow(list, true); };
    object.AddComponent<NetworkPlayerSpawner>().networkRoom = &roomObject;
    return object;
}

// A column that keeps the screen's margin at the sides and leaves `top` and `bottom` free for what
// lies above and below it. Its rows keep the height they were built with; PlayerList is the
// variant that sets their height.
GameObject& List(GameObject& parent, const std::string& name, float top, float bottom, float spacing = 6) {
    auto& list = parent.AddChild(name);
    list.Rect().Stretch(theme::Margin, top, theme::Margin, bottom);
    list.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, spacing, ui::StackLayout::Align::Start);
    return list;
}

// A list of the room's seven players whose rows share its height: as tall as a small window allows
// for two readable lines, never taller than `tallest`.
GameObject& PlayerList(GameObject& parent, const std::string& name, float top, float bottom, float tallest) {
    constexpr float Spacing = 2;
    // The same spacing goes to the stack and to EvenRows, as the height left for the rows depends
    // on it: seven rows have six gaps, which at 2 each take 12 from the list. Two different values
    // would make the rows too tall or leave a strip unused.
    auto& list = List(parent, name, top, bottom, Spacing);
    list.AddComponent<ui::EvenRows>(7, Spacing, tallest);
    return list;
}

// ----- screens

// A row of choice buttons; the chosen one is blue.
void Choices(GameObject& parent, const std::string& name,
             const std::vector<std::pair<int, std::string>>& values, int chosen,
             const std::function<void(int)>& choose, const std::string& op) {
    auto& row = ui::Row(parent, name, 84, 8);
    // The listeners share one list of buttons, since each has to recolour the others. It is filled
    // while the loop runs but read only on a tap, when it is complete. A copy for each listener
    // would lack the buttons made after it, and a local list would be gone by then.
    auto buttons = std::make_shared<std::vector<Button*>>();
    for (const auto& [value, text] : values) {
        auto& b = ui::NumberButton(row, op + " " + std::to_string(value), text, {},
                                   value == chosen ? ui::Tone::Action : ui::Tone::Quiet, theme::HeadingText);
        // The width left after the margins and the gaps of 8 is split evenly: six player counts
        // have five gaps and lose 40, four example counts have three and lose 24. An empty list of
        // values never gets this far, so size() - 1 cannot wrap around.
        b.Object().Rect().SetSizeDelta(
            {(theme::ReferenceWidth - 2 * theme::Margin - 8 * (values.size() - 1)) /
                 static_cast<float>(values.size()),
             84});
        buttons->push_back(&b);
        // `chosen` only colours a button at the start; `choose` runs on a tap and not before. The
        // value marked at first must therefore be the one the driver already starts with, or the
        // screen would show a choice that is not in force. A second tap on the chosen button calls
        // `choose` again.
        b.onClick.AddListener([buttons, &b, choose, choice = value] {
            for (Button* other : *buttons)
                ui::SetTone(*other, other == &b ? ui::Tone::Action : ui::Tone::Quiet);
            choose(choice);
        });
    }
}

void BuildCreate(GameObject& canvas, PlayMultiPlayer& driver) {
    auto& screen = ui::Screen(canvas, "Create");
    auto& body = screen.AddChild("Body");
    body.Rect().Stretch(theme::Margin, theme::Margin, theme::Margin, theme::Margin);
    body.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                       ui::StackLayout::Align::Start);
    // The group sits on the body and not on the screen. The help, waiting and error panels are
    // added to the screen beside it, so what the driver does to this group does not reach their
    // buttons.
    driver.createUIPanel = &body.AddComponent<CanvasGroup>();
    ui::Title(body, "Title", Say("Net_CreateTitle"));
    Caption(body, "Players Label", Say("Net_Players"), theme::BodyText, 46, theme::InkSoft);
    Choices(
        body, "Players", {{2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}}, 2,
        [&driver](int v) { driver.UI_SetMatchPlayersNumber(v); }, "UI_SetMatchPlayersNumber");
    Caption(body, "Examples Label", Say("Net_Examples"), theme::BodyText, 46, theme::InkSoft);
    Choices(
        body, "Examples", {{45, "45"}, {60, "60"}, {75, "75"}, {90, "90"}}, 45,
        [&driver](int v) { driver.UI_SetMatchExamplesCount(v); }, "UI_SetMatchExamplesCount");
    Caption(body, "Difficulty Label", Say("Net_Difficulty"), theme::BodyText, 46, theme::InkSoft);
    // The same one-of-many choice as in Choices, written out because these are full-width buttons
    // with an icon and a caption of their own. Mode 0 starts as the chosen one.
    auto modes = std::make_shared<std::vector<Button*>>();
    for (int mode = 0; mode < 3; ++mode) {
        auto& b = ui::ActionButton(
            body, "UI_SetMatchDifficulty " + std::to_string(mode), LobbyMatchSettings::ModeIcon(mode),
            Show(LobbyMatchSettings::ModeCaption(mode)), {}, mode == 0 ? ui::Tone::Action : ui::Tone::Quiet);
        b.Object().Rect().SetSizeDelta({0, 70});
        modes->push_back(&b);
        // Added after the button exists, because the listener compares with the button itself to
        // find which one to colour; it could not be passed to the call that creates it.
        b.onClick.AddListener([modes, &b, &driver, mode] {
            for (Button* other : *modes)
                ui::SetTone(*other, other == &b ? ui::Tone::Action : ui::Tone::Quiet);
            driver.UI_SetMatchDifficulty(mode);
        });
    }
    ui::Spacer(body, 6);
    ui::ActionButton(
        body, "UI_CreateMatch", "players", Say("Net_Create"), [&driver] { driver.UI_CreateMatch(); },
        ui::Tone::Right);
    ui::ActionButton(
        body, "UI_ExitMainMenu", "home", Say("Play_Menu"), [&driver] { driver.UI_ExitMainMenu(); },
        ui::Tone::Quiet);

    auto& panels = screen.AddComponent<WaitablePanelControl>();
    // Unlike the message panels, this popup is not switched off after it is built, and it has the
    // first place in the list of panels below. The lobby's help, by contrast, is switched off by
    // hand.
    auto& help = ui::Popup(screen, "Create Help", 520);
    ui::Icon(help, "Icon", "players", true).Object().Rect().SetSizeDelta({0, 70});
    ui::Title(help, "Title", Say("Net_CreateTitle"));
    Caption(help, "Text", Say("Net_CreateHelp"), theme::BodyText, 220);
    ui::ActionButton(help, "UI_CloseCreateError", "tick", Say("Common_Ok"),
                     [&driver] { driver.UI_CloseCreateError(); });
    // No button on purpose: while the room is being made there is nothing to confirm, and the
    // panel stays until the driver shows another one.
    auto& creating = MessagePanel(screen, "Creating", "clock", "Net_Creating", 300);
    // Returns the layer, ready for the list of panels, while the button goes on the card. All the
    // errors close through the same call, so they differ only in their text.
    auto error = [&](const char* name, const char* phrase) -> GameObject& {
        auto& card = MessagePanel(screen, name, "info", phrase, 420, 1, "Net_CreateErrorTitle");
        ui::ActionButton(card, "UI_CloseCreateError", "back", Say("Common_Back"),
                         [&driver] { driver.UI_CloseCreateError(); });
        return Layer(card);
    };
    auto& full = error("Create Server Full", "Net_ServerFull");
    auto& failed = error("Create Error", "Net_CreateError");
    // The position in this list is how a panel is chosen, so the order has to follow
    // CreatePanelType. The null entry keeps the place of the state in which nothing covers the
    // form; removing it would shift the panels behind it.
    panels.panels = {&Layer(help), nullptr, &Layer(creating), &full, &failed};
    driver.createPanelControl = &panels;
}

void BuildJoin(GameObject& canvas, PlayMultiPlayer& driver) {
    auto& screen = ui::Screen(canvas, "Join");
    auto& body = screen.AddChild("Body");
    body.Rect().Stretch(theme::Margin, theme::Margin, theme::Margin, theme::Margin);
    body.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                       ui::StackLayout::Align::Start);
    driver.joinUIPanel = &body.AddComponent<CanvasGroup>();
    ui::Title(body, "Title", Say("Net_JoinTitle"));
    Caption(body, "Code Label", Say("Net_EnterCode"), theme::BodyText, 46, theme::InkSoft);
    auto& code = ui::Card(body, "Code Card", 110);
    auto& codeText = PlainText(code, "Match Number", theme::SumText, theme::Action, true);
    driver.matchSerialNumberText = &codeText;
    // Three columns and twelve keys make four rows, so the grid is 4 * 84 + 3 * 10 = 366 high. The
    // grid fills in the order of creation: 1 to 9, then back, 0 and tick in the last row. Moving a
    // block of code below moves its key.
    auto& keys = ui::Grid(body, "Keypad", 3, {156, 84}, {12, 10});
    keys.Rect().SetSizeDelta({0, 4 * 84 + 3 * 10});
    for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        ui::NumberButton(
            keys, "UI_DigitPressed " + std::to_string(digit), std::to_string(digit),
            [&driver, digit] { driver.UI_DigitPressed(digit); }, ui::Tone::Quiet, theme::TitleText);
    }
    ui::IconButton(
        keys, "UI_RemoveDigit", "back", [&driver] { driver.UI_RemoveDigit(); }, ui::Tone::Quiet);
    ui::NumberButton(
        keys, "UI_DigitPressed 0", "0", [&driver] { driver.UI_DigitPressed(0); }, ui::Tone::Quiet,
        theme::TitleText);
    ui::IconButton(
        keys, "UI_JoinMatch", "tick", [&driver] { driver.UI_JoinMatch(); }, ui::Tone::Right);
    ui::ActionButton(
        body, "UI_ExitMainMenu", "home", Say("Play_Menu"), [&driver] { driver.UI_ExitMainMenu(); },
        ui::Tone::Quiet);

    auto& panels = screen.AddComponent<WaitablePanelControl>();
    auto& help = ui::Popup(screen, "Join Help", 520);
    ui::Icon(help, "Icon", "plus", true).Object().Rect().SetSizeDelta({0, 70});
    ui::Title(help, "Title", Say("Net_JoinTitle"));
    Caption(help, "Text", Say("Net_JoinHelp"), theme::BodyText, 220);
    ui::ActionButton(help, "UI_CloseJoinError", "tick", Say("Common_Ok"),
                     [&driver] { driver.UI_CloseJoinError(); });
    auto& joining = MessagePanel(screen, "Joining", "clock", "Net_Joining", 300);
    auto error = [&](const char* name, const char* phrase) -> GameObject& {
        auto& card = MessagePanel(screen, name, "info", phrase, 420, 1, "Net_JoinErrorTitle");
        ui::ActionButton(card, "UI_CloseJoinError", "back", Say("Common_Back"),
                         [&driver] { driver.UI_CloseJoinError(); });
        return Layer(card);
    };
    auto& full = error("Join Server Full", "Net_ServerFull");
    auto& noRoom = error("Join Room Error", "Net_RoomNotFound");
    auto& roomFull = error("Join Room Full", "Net_RoomFull");
    auto& kicked = error("Join Kicked Off", "Net_KickedOff");
    auto& failed = error("Join Error", "Net_JoinError");
    // Follows the order of JoinPanelType, with a null entry for the open form as on the create
    // screen. Joining has more ways to fail, so more error panels come after the waiting one.
    panels.panels = {&Layer(help), nullptr, &Layer(joining), &full, &noRoom, &roomFull, &kicked, &failed};
    driver.joinPanelControl = &panels;
}

// The room's code under a rule of the same colour; the room writes its caption.
ui::FrameControl& GameNumberFrame(GameObject& parent) {
    auto& frame = parent.AddChild("Game Number");
    frame.Rect().SetSizeDelta({0, 62});
    auto& header = PlainText(frame, "Header", theme::TitleText, theme::Ink, true);
    // Leaves 6 free at the bottom, where the rule of 3 is drawn across the middle 40 percent of
    // the width, from 0.3 to 0.7. A long caption shrinks down to MinShrinkText and does not run
    // over the rule.
    header.Object().Rect().Stretch(0, 0, 0, 6);
    header.SetBestFit(true, theme::MinShrinkText);
    auto& border = frame.AddChild("Border");
    border.Rect().SetAnchors({0.3f, 1}, {0.7f, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 3});
    border.AddComponent<Image>().SetRaycastTarget(false);
    auto& control = frame.AddComponent<ui::FrameControl>();
    control.Header.clear();
    control.Color = theme::ActionDeep;
    return control;
}

// The summary of a match's settings, used twice: in the lobby and under the countdown. Each gets
// its own component, and the room is given both so that it can write the same values to them.
LobbyMatchSettings& SettingsBlock(GameObject& parent, const std::string& name) {
    auto& card = ui::Card(parent, name, 120);
    auto& settings = card.AddComponent<LobbyMatchSettings>();
    Image* glyph = nullptr;
    // Besides returning the text, each call leaves its icon in `glyph`, replacing the one before.
    // The difficulty cell must stay the last call, because the only icon kept is the one that
    // changes with the mode; a cell added after it would hand over the wrong icon.
    auto cell = [&](const char* label, float from, float to, const std::string& icon) -> Text* {
        auto& c = card.AddChild(std::string(label) + " Cell");
        c.Rect().SetAnchors({from, 0}, {to, 1}).SetOffsets({8, 10}, {-8, -10});
        glyph = &ui::Icon(c, "Icon", icon, true);
        // The icon beside its value, so that a value of two words has two lines.
        glyph->Object().Rect().Place({0, 0.5f}, {0, 0}, {36, 36}).SetPivot({0, 0.5f});
        auto& holder = c.AddChild("Value");
        holder.Rect().Stretch(40, 0, 0, 0);
        auto& t = PlainText(holder, label, theme::SmallText, theme::Ink, true);
        t.SetWrap(true);
        return &t;
    };
    settings.playersCount = cell("Players", 0, 0.25f, "players");
    settings.examplesCount = cell("Examples", 0.25f, 0.45f, "list");
    settings.difficultyLevel =
        cell("Difficulty", 0.45f, 1.0f, "statistics"); // until the room's mode is known
    settings.difficultyIcon = glyph;
    return settings;
}

void BuildLobby(GameObject& canvas, PlayMultiPlayer& driver, NetworkRoom& room) {
    auto& screen = ui::Screen(canvas, "Lobby");
    auto& top = screen.AddChild("Top");
    top.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, theme::Margin});
    top.Rect().SetSizeDelta({-2 * theme::Margin, 190});
    top.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 10, ui::StackLayout::Align::Start);
    // The room, not the driver, gets the code's frame, the settings and the list, since their
    // content comes from the network. The driver gets the panels and reacts to the buttons.
    room.panelGameNumber.push_back(&GameNumberFrame(top));
    room.lobbyMatchSettings = &SettingsBlock(top, "Lobby Settings");
    room.lobbyList = &PlayerList(screen, "Lobby players list", 220, 196, 96);
    auto& bottom = screen.AddChild("Bottom");
    bottom.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -theme::Margin});
    bottom.Rect().SetSizeDelta({-2 * theme::Margin, 2 * theme::ButtonHeight + theme::Gap});
    bottom.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                         ui::StackLayout::Align::End);
    ui::ActionButton(
        bottom, "UI_StartGame", "play", Say("Net_Start"), [&driver] { driver.UI_StartGame(); },
        ui::Tone::Right);
    ui::ActionButton(
        bottom, "UI_AskLeaveLobby", "exit", Say("Net_LeaveRoom"), [&driver] { driver.UI_AskLeaveLobby(); },
        ui::Tone::Quiet);

    auto& panels = screen.AddComponent<WaitablePanelControl>();
    auto& updating = MessagePanel(screen, "Updating", "clock", "Net_Updating", 300);
    // Ready: a banner over the start button; the rest of the lobby stays in view.
    auto& ready = screen.AddChild("Ready");
    // The same place and size as the block of two buttons, so while a guest is ready the banner
    // covers both Start and Leave and the only thing to tap there is taking the readiness back.
    ready.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -theme::Margin});
    ready.Rect().SetSizeDelta({-2 * theme::Margin, 2 * theme::ButtonHeight + theme::Gap});
    ready.AddComponent<ui::CardBox>(theme::RightSoft, theme::CardRadius);
    auto& readyText = Caption(ready, "Text", Say("Net_ReadyWait"), theme::BodyText, 60);
    // The space kept at the bottom is the button's height plus 16: 8 under the button, as set by
    // its position below, and 8 between it and the text.
    readyText.Object().Rect().Stretch(16, 8, 16, theme::ButtonHeight + 16);
    auto& notReady = ui::ActionButton(
        ready, "UI_NotReady", "close", Say("Net_NotReady"), [&driver] { driver.UI_NotReady(); },
        ui::Tone::Quiet);
    notReady.Object().Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -8});
    notReady.Object().Rect().SetSizeDelta({-16, theme::ButtonHeight});
    ready.SetActive(false);
    // Not to be confused with the UI_NotReady button above, which a guest uses to withdraw. This
    // card is for the host: UI_StartGame shows it when the room refuses to start the match.
    auto& notReadyCard = MessagePanel(screen, "Not Ready", "players", "Net_NotReadyText", 400);
    ui::ActionButton(notReadyCard, "UI_CloseLobbyError", "back", Say("Common_Ok"),
                     [&driver] { driver.UI_CloseLobbyError(); });
    auto& noPlayers = MessagePanel(screen, "No Players", "players", "Net_NoPlayers", 400);
    ui::ActionButton(noPlayers, "UI_LeaveLobby", "exit", Say("Net_LeaveRoom"),
                     [&driver] { driver.UI_LeaveLobby(); });
    auto& error = ConnectionLostPanel(screen, "Lobby Error", driver);
    auto& left = MessagePanel(screen, "Room Left", "players", "Net_RoomLeft", 500, 2);
    ui::ActionButton(left, "UI_RejoinGame", "restart", Say("Net_Rejoin"),
                     [&driver] { driver.UI_RejoinGame(); });
    ui::ActionButton(
        left, "UI_LeaveMultiplayer", "home", Say("Play_Menu"), [&driver] { driver.UI_LeaveMultiplayer(); },
        ui::Tone::Quiet);
    auto& rejoining = MessagePanel(screen, "Rejoining", "clock", "Net_Rejoining", 300);
    auto& help = ui::Popup(screen, "Lobby Help", 460);
    ui::Icon(help, "Icon", "players", true).Object().Rect().SetSizeDelta({0, 64});
    // The driver writes this text in OnEvent_MatchPlayerIntroduced, once the number of the created
    // room is known, so that the host can pass it on. Closing the help and closing the not-ready
    // card are the same call, as both lead back to the plain lobby.
    driver.msgGameNumber = &Caption(help, "Text", Show(""), theme::BodyText, 230);
    ui::ActionButton(help, "UI_CloseLobbyError", "tick", Say("Common_Ok"),
                     [&driver] { driver.UI_CloseLobbyError(); });
    Layer(help).SetActive(false);
    // Follows the order of LobbyPanelType. `ready` goes in without Layer(), because it is a plain
    // banner and not a popup: its parent is the whole lobby screen, and switching that would hide
    // everything.
    panels.panels = {nullptr,           &Layer(updating), &ready,       &Layer(notReadyCard),
                     &Layer(noPlayers), &Layer(error),    &Layer(left), &Layer(rejoining),
                     &Layer(help)};
    driver.lobbyPanelControl = &panels;
}

void BuildCountdown(GameObject& canvas, PlayMultiPlayer& driver, NetworkRoom& room) {
    auto& screen = ui::Screen(canvas, "Countdown");
    auto& body = screen.AddChild("Body");
    body.Rect().Stretch(theme::Margin, 60, theme::Margin, theme::Margin);
    body.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, theme::Gap,
                                       ui::StackLayout::Align::Start);
    ui::Title(body, "Title", Say("Net_GetReady"));
    auto& circle = body.AddChild("Clock");
    circle.Rect().SetSizeDelta({0, 220});
    auto& face = circle.AddChild("Face");
    face.Rect().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
    // A radius of 100 on a box of 200 by 200 makes a full circle.
    face.AddComponent<RoundedBox>(100).SetColor(theme::Action);
    driver.matchCountDown = &PlainText(face, "Match Countdown", 120, theme::OnColour, true);
    room.startMatchSettings = &SettingsBlock(body, "Start Settings");
    Caption(body, "Prizes Title", Say("Net_Prizes"), theme::HeadingText, 50, theme::Ink, true);
    auto& prizes = body.AddChild("Prizes");
    prizes.Rect().SetSizeDelta({0, 220});
    auto& field = prizes.AddComponent<ScoreFieldControl>();
    // Both pages are built in advance and hidden. The driver passes the number of players to the
    // field with every countdown message, and the field works with these two pages: the first has
    // two prizes, the second three.
    for (int page = 0; page < 2; ++page) {
        auto& p = prizes.AddChild(page == 0 ? "Page Two" : "Page Many");
        p.Rect().Stretch();
        const int places = page == 0 ? 2 : 3;
        for (int place = 1; place <= places; ++place) {
            auto& cell = p.AddChild("Score " + std::to_string(place));
            // Each prize takes an equal share of the width: of three, the second runs from 1/3 to
            // 2/3, less 6 at either side. Downwards, the cup covers 10 to 130 and the points start
            // at 140, which in a height of 220 leaves them 70.
            const float w = 1.0f / static_cast<float>(places);
            cell.Rect().SetAnchors({w * static_cast<float>(place - 1), 0},
                                   {w * static_cast<float>(place), 1});
            cell.Rect().SetOffsets({6, 0}, {-6, 0});
            cell.AddComponent<ui::CardBox>(theme::Card, 20);
            auto& cup = cell.AddChild("Cup");
            cup.Rect().Place({0.5f, 0}, {0, 10}, {120, 120}).SetPivot({0.5f, 0});
            cup.AddComponent<Image>(
                   Resources::LoadSprite("UI/Cups/" + std::to_string(place), Resources::Missing::Quiet))
                .SetPreserveAspect(true);
            auto& value = cell.AddChild("Value");
            value.Rect().Stretch(4, 140, 4, 10);
            auto& t = PlainText(value, "Score", theme::HeadingText, theme::GoldText, true);
            (void)t;
        }
        p.SetActive(false);
        field.prizePage.push_back(&p);
    }
    auto& panels = screen.AddComponent<WaitablePanelControl>();
    auto& error = ConnectionLostPanel(screen, "Countdown Error", driver);
    panels.panels = {nullptr, &Layer(error)};
    driver.startPanelControl = &panels;
    driver.scoreFieldControl = &field;
}

void BuildPlay(GameObject& canvas, PlayMultiPlayer& driver, NetworkRoom& room) {
    auto& screen = ui::Screen(canvas, "Play");
    auto& bar = screen.AddChild("Top Bar");
    bar.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, theme::Margin});
    bar.Rect().SetSizeDelta({-2 * theme::Margin, 76});
    auto& pause = ui::IconButton(bar, "UI_PauseGame", "pause", [&driver] { driver.UI_PauseGame(); });
    pause.Object().Rect().Place({0, 0.5f}, {0, 0}, {76, 76}).SetPivot({0, 0.5f});
    // The answer panel and the clock follow the hub while their screen is still hidden.
    auto& stats = canvas.AddComponent<CurrentPlayerStatsControl>();
    // One box of the top bar: the icon covers 4 to 30 from the left and the value starts at 32.
    // The boxes begin at 0.16 of the width to leave room for the pause button, and each starts
    // where the one before it ends.
    auto stat = [&](const char* name, float from, float to, const std::string& icon, Color colour) -> Text* {
        auto& c = bar.AddChild(std::string(name) + " Box");
        c.Rect().SetAnchors({from, 0}, {to, 1}).SetOffsets({4, 0}, {-4, 0});
        c.AddComponent<ui::CardBox>(theme::Card, 18);
        auto& glyph = ui::Icon(c, "Icon", icon, true);
        glyph.Object().Rect().Place({0, 0.5f}, {4, 0}, {26, 26}).SetPivot({0, 0.5f});
        auto& holder = c.AddChild("Value");
        holder.Rect().Stretch(32, 4, 3, 4);
        return &PlainText(holder, name, theme::BodyText, colour, true);
    };
    stats.playedTime = stat("Played Time", 0.16f, 0.40f, "clock", theme::Ink);
    stats.examplesCount = stat("Examples Count", 0.40f, 0.66f, "list", theme::Ink);
    stats.correctCount = stat("Correct Count", 0.66f, 0.80f, "tick", theme::Right);
    stats.quality = stat("Quality", 0.80f, 1.0f, "star", theme::Ink);
    // The 520 kept at the bottom has to clear the board, which is 490 high and stands a margin
    // above the edge. If the board grows, this number must grow with it.
    room.matchList = &PlayerList(screen, "Place field", 110, 520, 60);
    room.matchList->AddComponent<LivePlaceList>();

    auto& control = canvas.AddComponent<NetworkControl>();
    auto& board = screen.AddChild("Board");
    board.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, -theme::Margin});
    board.Rect().SetSizeDelta({-2 * theme::Margin, 490});
    // The height given here is replaced by 130 just below, when the card is fixed to the top of
    // the board. The answers hang from the board's bottom edge, so the two do not depend on each
    // other's size.
    auto& sum = ui::Card(board, "Sum", 120);
    sum.Rect()
        .SetAnchors({0, 0}, {1, 0})
        .SetPivot({0.5f, 0})
        .SetAnchoredPosition({0, 0})
        .SetSizeDelta({0, 130});
    control.exampleTextField = &PlainText(sum, "Example", theme::SumText, theme::Ink, true);
    auto& answers = board.AddChild("Answers");
    answers.Rect().SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetAnchoredPosition({0, 0});
    answers.Rect().SetSizeDelta({0, 2 * 112 + theme::Gap});
    // No per-button lock: the driver holds the four from a tap until the next sum shows, and the
    // match's own control drops the taps that come after the player's last answer.
    control.buttons = BuildAnswerButtons(answers, 112, AnswerMarkStyle::BesideNumber, false,
                                         [&driver](int i) { driver.UI_OptionPressed(i); });
    // The group over all four buttons is what the driver switches off from the tap until the
    // answer is booked or dropped. Without it a second tap could light another button while the
    // first mark still plays.
    driver.answersPanel = &answers.AddComponent<platform::CanvasGroup>();
    driver.networkControl = &control;
    driver.currentPlayerStatsControl = &stats;

    auto& panels = screen.AddComponent<WaitablePanelControl>();
    // Shown to a guest who has finished before the others: it can only ask to leave. The master's
    // panel below offers to stop the match for everybody instead. If the guest becomes the host
    // while it waits, OnEvent_MatchIsHosted changes one panel for the other.
    auto& waiting = MessagePanel(screen, "Waiting", "clock", "Net_WaitOthers", 440);
    ui::ActionButton(
        waiting, "UI_AskLeaveGame", "exit", Say("Net_LeaveRoom"), [&driver] { driver.UI_AskLeaveGame(); },
        ui::Tone::Quiet);
    auto& waitingMaster = MessagePanel(screen, "Waiting Master", "clock", "Net_WaitOthersHost", 440);
    ui::ActionButton(
        waitingMaster, "UI_AskStopGame", "close", Say("Net_Stop"), [&driver] { driver.UI_AskStopGame(); },
        ui::Tone::Wrong);
    auto& error = ConnectionLostPanel(screen, "Play Error", driver);
    panels.panels = {nullptr, &Layer(waiting), &Layer(waitingMaster), &Layer(error)};
    driver.playPanelControl = &panels;
}

void BuildResults(GameObject& canvas, PlayMultiPlayer& driver, NetworkRoom& room) {
    auto& screen = ui::Screen(canvas, "Results");
    auto& top = screen.AddChild("Top");
    top.Rect().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, theme::Margin});
    top.Rect().SetSizeDelta({-2 * theme::Margin, 196});
    // On a card: the place and the points stay clear of the sky's birds and sun.
    top.AddComponent<ui::CardBox>(theme::Card, theme::CardRadius);
    top.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 6, ui::StackLayout::Align::Start)
        .SetPadding(theme::CardPadding, 10, theme::CardPadding, 10);
    ui::Title(top, "Title", Say("Net_Results"));
    // ShowResults fills these two lines when the last award card is closed, or at once if there
    // was none. The list below belongs to the room, which fills it with the rows of all players.
    auto& line = top.AddComponent<EndGameStatControl2>();
    line.place = &Caption(top, "Place", Show(""), theme::HeadingText, 44, theme::Ink, true);
    line.score = &Caption(top, "Score", Show(""), theme::HeadingText, 44, theme::GoldText, true);
    // A plain List and not a PlayerList, so the rows keep the 64 from MatchRow: seven of them with
    // six gaps of 6 need 484. The 130 at the bottom is for the button.
    room.resultsList = &List(screen, "Players final place list", 236, 130);
    auto& back = ui::ActionButton(screen, "UI_BackToLobby", "players", Say("Net_BackToLobby"),
                                  [&driver] { driver.UI_BackToLobby(); });
    back.Object()
        .Rect()
        .SetAnchors({0, 1}, {1, 1})
        .SetPivot({0.5f, 1})
        .SetAnchoredPosition({0, -theme::Margin});
    back.Object().Rect().SetSizeDelta({-2 * theme::Margin, theme::ButtonHeight});
    driver.matchResultsControl = &line;
}

void BuildOverlays(GameObject& canvas, PlayMultiPlayer& driver) {
    // The animator reaches these popups by the path "Overlays/" and the name, so the name of this
    // object and those of the popups in it are part of the clips.
    auto& overlays = canvas.AddChild("Overlays");
    overlays.Rect().Stretch();
    // The ask: its yes and no keep their Russian captions in every language, with a tick and a cross.
    auto& ask = ui::Popup(overlays, "Ask", 480);
    // One popup serves all the questions. The driver's Ask() writes the header and the message and
    // remembers the action in askedAction, so the yes button always calls the same method, which
    // then decides what to do.
    auto& help = ask.AddComponent<HelpPopupControl>();
    Caption(ask, "Header", Show(""), theme::HeadingText, 90, theme::Ink, true);
    Caption(ask, "Text", Show(""), theme::BodyText, 140, theme::InkSoft);
    auto& buttons = ui::Row(ask, "Buttons", theme::ButtonHeight, theme::Gap);
    auto& yes = ui::ActionButton(
        buttons, "UI_ContinueAskedAction", "tick", Show(HelpPopupControl::DefaultContinue),
        [&driver] { driver.UI_ContinueAskedAction(); }, ui::Tone::Right);
    auto& no = ui::ActionButton(
        buttons, "UI_CloseAsk", "close", Show(HelpPopupControl::DefaultCancel),
        [&driver] { driver.UI_CloseAsk(); }, ui::Tone::Wrong);
    yes.Object().Rect().SetSizeDelta({230, theme::ButtonHeight});
    no.Object().Rect().SetSizeDelta({230, theme::ButtonHeight});
    help.continueText = ui::CaptionOf(yes);
    help.cancelText = ui::CaptionOf(no);
    driver.helpPopupControl = &help;

    auto& info = ui::Popup(overlays, "Info", 580);
    auto& card = info.AddComponent<PlayerInfoControl>();
    auto& icon = info.AddChild("Level Icon");
    icon.Rect().SetSizeDelta({0, 170});
    icon.AddComponent<Image>().SetRaycastTarget(false);
    Caption(info, "Player Name", Show(""), theme::TitleText, 56, theme::Ink, true).SetEllipsis(true);
    Caption(info, "Rank Text", Show(""), theme::BodyText, 46, theme::InkSoft, true);
    Caption(info, "Level Text", Show(""), theme::BodyText, 46, theme::InkSoft);
    Caption(info, "Score Value", Show(""), theme::HeadingText, 44, theme::GoldText, true);
    ui::ActionButton(info, "UI_CloseInfo", "back", Say("Common_Back"), [&driver] { driver.UI_CloseInfo(); });
    driver.playerInfoControl = &card;
    (void)card;

    auto& pause = ui::Popup(overlays, "Pause", 340);
    ui::Title(pause, "Title", Say("Play_Paused"));
    ui::ActionButton(pause, "UI_ContinueGame", "play", Say("Play_Continue"),
                     [&driver] { driver.UI_ContinueGame(); });
    ui::ActionButton(
        pause, "UI_AskLeaveGame", "exit", Say("Net_LeaveRoom"), [&driver] { driver.UI_AskLeaveGame(); },
        ui::Tone::Quiet);

    auto& award = ui::Popup(overlays, "Award", 720);
    auto& achieve = award.AddComponent<WaitablePanelControl>();
    auto& holder = award.AddChild("Panels");
    holder.Rect().SetSizeDelta({0, 560});
    // The three panels lie on top of each other in the same holder, and one at a time is shown.
    // ShowQueueHead picks it by the entry at the front of the queue: a place, a medal or a new
    // rank.
    auto panel = [&](const char* name, bool shown) -> GameObject& {
        auto& p = holder.AddChild(name);
        p.Rect().Stretch();
        p.AddComponent<ui::StackLayout>(ui::StackLayout::Axis::Column, 8, ui::StackLayout::Align::Center);
        p.SetActive(shown);
        return p;
    };
    auto& score = panel("Score Panel", true);
    auto& win = score.AddComponent<NetworkWinAchievementControl>();
    auto& cup = score.AddChild("Cup");
    cup.Rect().SetSizeDelta({0, 220});
    win.icon = &cup.AddComponent<Image>();
    win.icon->SetRaycastTarget(false);
    win.header = &Caption(score, "Header", Show(""), theme::TitleText, 120, theme::Ink, true);
    win.score = &Caption(score, "Points", Show(""), theme::TitleText, 60, theme::GoldText, true);
    auto& medal = panel("Medal Panel", false);
    // A match's card, in a popup a little shorter than the picture game's, goes without the next goal.
    auto& awardCard = BuildAwardCard(medal, false);
    auto& level = panel("Level Panel", false);
    ui::Title(level, "Title", Say("Play_LevelUpTitle"));
    auto& levelControl = level.AddComponent<UserStatusLevelControl>();
    auto& badges = level.AddChild("Badges");
    badges.Rect().SetSizeDelta({0, 330});
    // The text hangs 2 below the icon, so a badge ends at 180 + 2 + 46 = 228. The score label
    // under it is 90 high and stands at the bottom of 330, starting at 240, which leaves 12
    // between them. Making the icon or the text higher needs a taller row.
    auto badge = [&](GameObject& parent, Vec2 anchor) -> GameObject& {
        auto& b = parent.AddChild("Icon");
        b.Rect().Place(anchor, {0, 0}, {180, 180}).SetPivot({0.5f, 0});
        b.AddComponent<Image>().SetRaycastTarget(false);
        auto& t = PlainText(b, "Text", theme::SmallText, theme::Ink, true);
        t.Object().Rect().Place({0.5f, 1}, {0, 2}, {230, 46}).SetPivot({0.5f, 0});
        return b;
    };
    levelControl.icon = &badge(badges, {0.25f, 0});
    // The next rank's badge and its score share this parent, so the control can treat them as one.
    // It covers the whole row, which lets its children use the same fractions as the left half:
    // 0.75 against 0.25.
    auto& nextPanel = badges.AddChild("Next Panel");
    nextPanel.Rect().Stretch();
    levelControl.nextIcon = &badge(nextPanel, {0.75f, 0});
    levelControl.nextPanel = &nextPanel;
    auto& levelScore = ui::Label(badges, "Score", Show(""), Look(theme::SmallText, theme::InkSoft), 90);
    levelScore.Object().Rect().Place({0.25f, 1}, {0, 0}, {230, 90}).SetPivot({0.5f, 1});
    levelControl.score = &levelScore;
    auto& nextScore =
        ui::Label(nextPanel, "Next Score", Show(""), Look(theme::SmallText, theme::InkSoft), 90);
    nextScore.Object().Rect().Place({0.75f, 1}, {0, 0}, {230, 90}).SetPivot({0.5f, 1});
    levelControl.nextScore = &nextScore;
    // Follows the order of MatchAchievementPanelType: Score, Medal, Level. The first one is the
    // panel left on when it was built.
    achieve.panels = {&score, &medal, &level};
    ui::ActionButton(
        award, "UI_CloseAchievement", "tick", Say("Play_Great"), [&driver] { driver.UI_CloseAchievement(); },
        ui::Tone::Gold);
    driver.achievePanel = &achieve;
    driver.matchAchievementControl = &win;
    driver.achievementControl = &awardCard;
    driver.userStatusControl = &levelControl;

    // Hides the popups all at once, whatever state they were built in, so this has to stay after
    // the last one. An overlay added below the loop would be on screen from the start.
    for (std::size_t i = 0; i < overlays.ChildCount(); ++i)
        overlays.Child(i).SetActive(false);
}

// ----- the animator: one state a screen, with its overlay

std::shared_ptr<AnimationClip> ShowClip(const std::string& name, const std::string& screen,
                                        const std::string& overlay, std::vector<std::string> events = {}) {
    const double t = theme::ScreenTransitionSeconds;
    auto clip = std::make_shared<AnimationClip>(name, t);
    // Every clip sets every screen, one on and the others off, instead of only undoing the state
    // before it. That is what lets the driver jump straight to a state, as it does to Play or
    // Lobby, without caring what was open.
    for (const auto& s : ScreenNames())
        clip->AddTrack(s, AnimatedProperty::Active, {{0, s == screen ? 1.0f : 0.0f}}, Easing::Step);
    for (const auto& o : OverlayNames()) {
        if (o != overlay)
            clip->AddTrack(std::string("Overlays/") + o, AnimatedProperty::Active, {{0, 0}}, Easing::Step);
    }
    // A screen without an overlay fades in. Under an overlay it is already in view, so it starts
    // at full strength; otherwise it would blink behind the popup each time one opens.
    if (!screen.empty())
        clip->AddTrack(screen, AnimatedProperty::Alpha, {{0, overlay.empty() ? 0.0f : 1.0f}, {t, 1}});
    if (!overlay.empty()) {
        const std::string path = "Overlays/" + overlay;
        ui::AddPopupEntrance(*clip, path, ui::Entrance::Gentle);
    }
    // The events come at the very end, so whoever listens is told when the screen has fully
    // arrived and not when it starts to.
    for (auto& e : events)
        clip->AddEvent(t, std::move(e));
    return clip;
}

std::shared_ptr<AnimatorController> SceneController() {
    auto c = std::make_shared<AnimatorController>();
    auto blank = std::make_shared<AnimationClip>("Default", 0.02);
    c->AddState("Default", blank);
    // State names come from the table, but the transitions below and the driver use them as
    // literal strings: it compares CurrentState() with "Countdown" and "Award" and jumps to "Play"
    // and "Lobby". Renaming a state means changing all of these.
    for (const auto& state : MatchScreens::States) {
        std::vector<std::string> events;
        for (const auto event : state.events)
            if (!event.empty()) events.emplace_back(event);
        c->AddState(std::string(state.name), ShowClip(std::string(state.name), std::string(state.screen),
                                                      std::string(state.overlay), std::move(events)));
    }
    // Changes one award card for the next out of sight. Play_Next leads here from Award, the popup
    // leaves in 0.15 seconds, and the event at the end makes the driver fill in the next card and
    // play Back, which brings the popup in again.
    auto next = std::make_shared<AnimationClip>("AwardNext", 0.15);
    ui::AddPopupExit(*next, "Overlays/Award");
    next->AddEvent(0.15, "UI_NextAchievement");
    c->AddState("AwardNext", next);
    // The way out of the scene: the curtain is switched on at once, darkens over 0.3 seconds, and
    // only then does the event report that the scene can be left.
    auto closing = std::make_shared<AnimationClip>("Closing", 0.3);
    closing->AddTrack("Curtain", AnimatedProperty::Active, {{0, 1}}, Easing::Step);
    closing->AddTrack("Curtain", AnimatedProperty::Alpha, {{0, 0}, {0.3, 1}});
    closing->AddEvent(0.3, "AnimationEventStop");
    c->AddState("Closing", closing);
    for (const char* flag : MultiplayerMenuHelper::animatorStates)
        c->AddBool(flag);
    for (const char* flag : {MultiplayerMenuHelper::LAZY_START, MultiplayerMenuHelper::LAZY_END,
                             MultiplayerMenuHelper::LAZY_ACHIEVE, MultiplayerMenuHelper::LAZY_ERROR})
        c->AddBool(flag);
    for (const char* t : {"Next", "Back", "Ask", "Info", "Achieve", "Stop"})
        c->AddTrigger(t);

    c->AddTransition("Default", "Create").WhenTrue("CreateState");
    c->AddTransition("Default", "Join").WhenTrue("JoinState");
    c->AddTransition("DefaultLobby", "Lobby").AfterExitTime();
    for (const char* s : {"Create", "Join"}) {
        // Next always means one step forward in the match: from the forms to the lobby, from there
        // to the countdown, and on to play. Stop leaves the scene from here, but during play it
        // leads to the results.
        c->AddTransition(s, "Lobby").When("Next");
        c->AddTransition(s, std::string(s) + "Ask").When("Ask");
        c->AddTransition(std::string(s) + "Ask", s).When("Back");
        c->AddTransition(std::string(s) + "Ask", "Closing").When("Stop");
        c->AddTransition(s, "Closing").When("Stop");
    }
    c->AddTransition("Lobby", "LobbyAsk").When("Ask");
    c->AddTransition("Lobby", "LobbyInfo").When("Info");
    c->AddTransition("Lobby", "Countdown").When("Next");
    c->AddTransition("Lobby", "Closing").When("Stop");
    c->AddTransition("LobbyAsk", "Lobby").When("Back");
    c->AddTransition("LobbyAsk", "Closing").When("Stop");
    // Both transitions leave the card on Back, and the one that also needs the flag comes first.
    // If the countdown starts while a player's card is open, the driver only sets LazyStart;
    // closing the card then leads to the countdown. Tried in the other order, the plain one would
    // take the player back to the lobby.
    c->AddTransition("LobbyInfo", "Countdown").When("Back").WhenTrue("LazyStart");
    c->AddTransition("LobbyInfo", "Lobby").When("Back");
    c->AddTransition("Countdown", "Play").When("Next");
    // Back is used in both directions: UI_PauseGame plays it to open the pause over the game, and
    // UI_ContinueGame plays it again to return. The state decides which of the two it means.
    c->AddTransition("Play", "Pause").When("Back");
    c->AddTransition("Play", "PlayAsk").When("Ask");
    c->AddTransition("Play", "Award").When("Achieve");
    c->AddTransition("Play", "Results").When("Stop");
    // An end that came while paused or asked waits for the overlay to close.
    for (const char* s : {"Pause", "PlayAsk", "PauseAsk"}) {
        // Listed before the plain Back transitions of the same three states, for the same reason
        // as the lazy start. For example, the match ends during the pause without awards: the
        // driver sets the lazy end, the player closes the pause, and the screen goes to the
        // results and not back to play.
        c->AddTransition(s, "Award").When("Back").WhenTrue("LazyAchieve");
        c->AddTransition(s, "Results").When("Back").WhenTrue("LazyEnd");
    }
    c->AddTransition("Pause", "Play").When("Back");
    c->AddTransition("Pause", "PauseAsk").When("Ask");
    c->AddTransition("Pause", "Award").When("Achieve");
    c->AddTransition("Pause", "Results").When("Stop");
    c->AddTransition("PlayAsk", "Play").When("Back");
    c->AddTransition("PlayAsk", "Award").When("Achieve");
    c->AddTransition("PlayAsk", "Results").When("Stop");
    c->AddTransition("PauseAsk", "Pause").When("Back");
    c->AddTransition("Award", "AwardNext").When("Next");
    c->AddTransition("AwardNext", "Award").When("Back");
    c->AddTransition("Award", "Results").When("Stop");
    c->AddTransition("Results", "Lobby").When("Back");
    c->AddTransition("Results", "Closing").When("Stop");
    return c;
}

} // namespace

void BuildPlayNetworkScene(Scene& scene) {
    const SpriteSheets sheets = BuildSpriteCollections(scene);
    // Created before the driver, which gets a pointer to it and starts it anew at the start of
    // each match.
    auto& tracker = scene.AddRoot("Achievement Manager").AddComponent<AchievementManager>();

    auto& canvas =
        FittedCameras(scene, {.backdrop = "Backgrounds/play", .wideBackdrop = "Backgrounds/play-wide"});
    auto& driver = canvas.AddComponent<PlayMultiPlayer>();
    driver.achievementManager = &tracker;
    driver.networkPrizeIconCollection = sheets.placeIcons;

    auto& roomObject = canvas.AddChild("Network Room");
    // The room is logic and not a picture, so its object takes no space on the canvas.
    roomObject.Rect().Place({0, 0}, {0, 0}, {0, 0});
    auto& room = roomObject.AddComponent<NetworkRoom>();
    // Run later, when a player enters the room, so it cannot rely on locals of this function: the
    // room object is owned by the scene, and the sheets are copied.
    room.playerTemplate = [&roomObject, sheets](GameObject& parent) -> GameObject& {
        return PlayerObject(parent, roomObject, sheets);
    };
    driver.networkRoom = &room;

    // The driver and the room must exist before these calls, which store pointers in them and bind
    // the buttons to them.
    BuildCreate(canvas, driver);
    BuildJoin(canvas, driver);
    BuildLobby(canvas, driver, room);
    BuildCountdown(canvas, driver, room);
    BuildPlay(canvas, driver, room);
    BuildResults(canvas, driver, room);
    // Done after all the screens are built. The names come from the states table and the result of
    // the search is used unchecked, so each screen named there must have been built above under
    // exactly that name.
    for (const auto& s : ScreenNames())
        canvas.FindChild(s)->SetActive(false);
    BuildOverlays(canvas, driver);

    AddLeavingCurtain(canvas);

    // Added once everything its clips name is in place under the canvas: the screens, the overlays
    // and the curtain.
    canvas.AddComponent<Animator>(SceneController());
    canvas.AddComponent<MultiplayerMenuHelper>();
    canvas.AddComponent<LoadAnimationHelper>();
    // Connects the event at the end of AwardNext with the driver. The only transition out of that
    // state is Back, and it is this method that plays it, so without the handler the awards would
    // stop after the first card.
    driver.HandleMessage("UI_NextAchievement", [&driver] { driver.UI_NextAchievement(); });
}

} // namespace zk
