/*
 * Fills the rows and panels that show players in the lobby and in match lists. The controls look
 * up their labels and images by object name, keep the pointers and write through them, passing
 * over parts that were not found. MatchPlayerInfoControl also keeps the counts it shows;
 * LivePlaceList compares these each frame to order its rows, then slides each row's picture to its
 * new place. NetworkAndLobbyRecordPlayerTypeControl swaps a row's panel after a delay counted in
 * Update.
 */
#include "multiplayer/match_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "awards/score_data.h"
#include "awards/views/sprite_manager.h"
#include "core/events/game_event_manager.h"
#include "core/helpers/game_object_extension.h"
#include "core/helpers/image_extension.h"
#include "core/text/formatter.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "ui/layout.h"
#include "ui/text_case.h"

namespace zk {
namespace {

using platform::GameObject;

template <class T>
std::vector<T*> AllNamed(GameObject& root, std::string_view name) {
    std::vector<T*> found;
    // Objects of that name without a T are left out, so the result holds no null.
    for (GameObject* object : GameObjectExtension::FindObjectsInChilds(root, name))
        if (auto* c = object->GetComponent<T>()) found.push_back(c);
    return found;
}

template <class T>
T* FirstNamed(GameObject& root, std::string_view name) {
    GameObject* object = GameObjectExtension::FindObjectInChilds(root, name);
    return object ? object->GetComponent<T>() : nullptr;
}

// For parts a row may do without; the root itself counts as a match too.
template <class T>
T* OptionalNamed(GameObject& root, std::string_view name) {
    GameObject* object = root.Name() == name ? &root : root.FindChild(name);
    return object ? object->GetComponent<T>() : nullptr;
}

// Null when the object or its control is missing; the callers then show an empty sprite.
SpriteSheetControl* Sheet(const char* path) {
    GameObject* object = GameObjectExtension::FindInScenes(path);
    return object ? object->GetComponent<SpriteSheetControl>() : nullptr;
}

} // namespace

std::string CutName(const std::string& name) {
    // Counts code points; a broken sequence is left for the text to show as a replacement glyph.
    std::size_t points = 0, i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // The lead byte tells the length: "é" starts with 0xC3 and takes 2 bytes, "€" with 0xE2
        // and takes 3. A stray continuation byte (0x80 to 0xBF) counts as one point.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // Reached only when more text follows, so a name of exactly ShownNameMax points stays
        // whole. In well-formed text `i` is at the start of a code point, so the cut splits none.
        if (points == ShownNameMax) return name.substr(0, i) + "…";
        i += length;
        ++points;
    }
    return name;
}

// ----- LobbyPlayerInfoControl

void LobbyPlayerInfoControl::Awake() {
    userStatus = Sheet("Sprites collections/User levels");
    lobbyStatus = Sheet("Sprites collections/Status levels");
    icon = AllNamed<platform::Image>(Object(), "Level Icon");
    playerName = AllNamed<platform::Text>(Object(), "Text");
    playerRankName = AllNamed<platform::Text>(Object(), "Level Text");
    rank = AllNamed<platform::Text>(Object(), "Rank");
    statusIcon = AllNamed<platform::Image>(Object(), "Status Icon");
    kickButtonObject = GameObjectExtension::FindObjectInChilds(Object(), "Kick button");
    kickButton = kickButtonObject ? kickButtonObject->GetComponent<platform::Button>() : nullptr;
    if (kickButton) {
        // Cleared first, so that binding again does not make one click raise the event twice.
        // netId is read at the click, not here.
        kickButton->onClick.RemoveAllListeners();
        kickButton->onClick.AddListener([this] { GameEventManager::Event_OnMatchRemovePlayer(netId); });
    }
}

void LobbyPlayerInfoControl::PlayerName(const std::string& name) {
    for (auto* t : playerName)
        t->SetText(CutName(name));
}

void LobbyPlayerInfoControl::PlayerRank(const std::string& value) {
    for (auto* t : rank)
        t->SetText(value);
}

void LobbyPlayerInfoControl::Level(int level) {
    platform::Sprite sprite = userStatus ? userStatus->Get(level) : platform::Sprite{};
    for (auto* image : icon)
        ImageExtension::CenterSprite(*image, sprite, false);
    const std::string name = ui::ToUpperText(RankData::Name(level < 0 ? 0 : level));
    for (auto* t : playerRankName)
        t->SetText(name);
}

void LobbyPlayerInfoControl::Status(NetworkRoomPlayerStatusType status) {
    // The status value is the index into the sheet, so the enumeration and the sprites must keep
    // the same order.
    StatusIcon(lobbyStatus ? lobbyStatus->Get(static_cast<int>(status)) : platform::Sprite{});
}

void LobbyPlayerInfoControl::StatusIcon(const platform::Sprite& sprite) {
    for (auto* image : statusIcon)
        ImageExtension::CenterSprite(*image, sprite, true);
}

void LobbyPlayerInfoControl::Kickable(bool kickable) {
    if (kickButtonObject) kickButtonObject->SetActive(kickable);
}

// ----- MatchPlayerInfoControl

void MatchPlayerInfoControl::Awake() { Bind(); }

void MatchPlayerInfoControl::Bind() {
    // A live row shows neither its place nor its time: asked of the tree, not bound.
    playerPlace = OptionalNamed<platform::Text>(Object(), "Place");
    playerName = FirstNamed<platform::Text>(Object(), "Name");
    correctCount = FirstNamed<platform::Text>(Object(), "Correct");
    solvedCount = FirstNamed<platform::Text>(Object(), "Total");
    playedTime = OptionalNamed<platform::Text>(Object(), "Time");
}

std::string MatchPlayerInfoControl::TimeText(double seconds) {
    const int minutes = static_cast<int>(std::floor(static_cast<float>(seconds) / 60.0f));
    double rest = std::fmod(seconds, 60.0);
    // Without the cap 119.6 s would round to 01:60; it gives 01:59. 125.4 s gives 02:05.
    if (rest > 59) rest = 59;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, static_cast<int>(std::lround(rest)));
    return buffer;
}

void MatchPlayerInfoControl::Initialize(int placeValue, const std::string& name, int correctValue,
                                        int solvedValue, double time) {
    // Lets a row be filled before its Awake has bound the labels.
    if (!playerName) Bind();
    place = placeValue;
    if (playerPlace) playerPlace->SetText(place <= 0 ? std::string{} : std::to_string(place));
    // An empty name leaves the shown one in place, as a negative time below leaves the shown time.
    if (playerName && !name.empty()) playerName->SetText(CutName(name));
    correct = correctValue;
    solved = solvedValue;
    if (correctCount) correctCount->SetText(std::to_string(correct));
    if (solvedCount) solvedCount->SetText(std::to_string(solved));
    if (playedTime && time >= 0) playedTime->SetText(TimeText(time));
}

// ----- LivePlaceList

std::vector<GameObject*> LivePlaceList::Rows() const {
    std::vector<GameObject*> found;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        GameObject& row = Object().Child(i);
        // A destroyed row can still be among the children and must not take part in the sorting.
        if (!row.IsDestroyed() && row.GetComponent<MatchPlayerInfoControl>()) found.push_back(&row);
    }
    return found;
}

// Puts the most solved first, then the most correct, then the earliest row: 5 solved with 4
// correct goes before 5 with 3. Returns whether the order changed.
bool LivePlaceList::Sort() {
    const std::vector<GameObject*> current = Rows();
    for (GameObject* row : current) {
        // A negative order marks a row not seen before. It gets its number once and keeps it, so
        // rows that tie stay in order of arrival wherever they have moved since.
        if (auto* info = row->GetComponent<MatchPlayerInfoControl>(); info->ListOrder() < 0)
            info->ListOrder(nextOrder++);
    }
    std::vector<GameObject*> sorted = current;
    std::stable_sort(sorted.begin(), sorted.end(), [](GameObject* a, GameObject* b) {
        const auto* x = a->GetComponent<MatchPlayerInfoControl>();
        const auto* y = b->GetComponent<MatchPlayerInfoControl>();
        if (x->Solved() != y->Solved()) return x->Solved() > y->Solved();
        if (x->Correct() != y->Correct()) return x->Correct() > y->Correct();
        return x->ListOrder() < y->ListOrder();
    });
    // Update calls this each frame, so an unchanged order ends here, before siblings or layout are
    // touched.
    if (sorted == current) return false;
    // Read before the siblings move, and in sorted order, so that before[i] belongs to sorted[i].
    std::vector<float> before;
    before.reserve(sorted.size());
    for (GameObject* row : sorted)
        before.push_back(row->Rect().AnchoredPosition().y);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->SetSiblingIndex(static_cast<int>(i));
    // The new positions are read just below, so the rows must be laid out now.
    if (auto* layout = Object().GetComponent<ui::StackLayout>()) layout->Arrange();
    // Each picture starts where its row was and slides to where the row is now.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (GameObject* slide = GameObjectExtension::FindObjectInChilds(*sorted[i], "Slide")) {
            // A row going from y -80 to -40 has moved 40, so its picture starts 40 lower, at the
            // old place. The shift adds to what is left of an earlier slide, so a picture still
            // under way does not jump.
            const float moved = sorted[i]->Rect().AnchoredPosition().y - before[i];
            const auto at = slide->Rect().AnchoredPosition();
            slide->Rect().SetAnchoredPosition({at.x, at.y - moved});
        }
    }
    return true;
}

void LivePlaceList::Update() {
    Sort();
    const double delta = platform::Engine::Exists() ? platform::Engine::Current().DeltaSeconds() : 0.0;
    for (GameObject* row : Rows()) {
        // A row without it was reported when the list was sorted.
        GameObject* slide = row->FindChild("Slide");
        if (!slide) continue;
        const auto at = slide->Rect().AnchoredPosition();
        if (at.y == 0) continue;
        // Eases out: quick over a long way, and done within the move time over a short one.
        constexpr float ShortMove = 60; // layout units
        // With a delta of a tenth of MoveSeconds, 120 units left give a step of 12; from 60 down
        // the step stays 6, so the slide ends instead of shrinking for ever.
        const float step = static_cast<float>(delta / MoveSeconds) * std::max(std::abs(at.y), ShortMove);
        // The last step lands on exactly 0, never past it, which is what the comparison with 0
        // above relies on.
        const float left = std::abs(at.y) <= step ? 0.0f : at.y - std::copysign(step, at.y);
        slide->Rect().SetAnchoredPosition({at.x, left});
    }
}

// ----- NetworkAndLobbyRecordPlayerTypeControl

double NetworkAndLobbyRecordPlayerTypeControl::DeltaSeconds() {
    return platform::Engine::Exists() ? platform::Engine::Current().DeltaSeconds() : 0.0;
}

void NetworkAndLobbyRecordPlayerTypeControl::SetRecordPlayerType(LobbyRecordPlayerType playerType,
                                                                 bool localPlayerIntroduced, bool forceSwap) {
    if (playerType != currentPlayerType || forceSwap) {
        currentPlayerType = playerType;
        // Drops a swap still waiting, so that Default, shown at once, is not replaced later.
        pending = false;
        if (playerType == LobbyRecordPlayerType::Default) {
            Show(playerType);
        } else {
            // Waited out in Update, so that a row made while its list is hidden swaps once shown.
            pending = true;
            pendingIntroduced = localPlayerIntroduced;
        }
    }
    // Also reached when nothing changed, so a repeated call starts the delay of a pending swap
    // again.
    spentTime = 0;
}

void NetworkAndLobbyRecordPlayerTypeControl::Update() {
    spentTime += DeltaSeconds();
    if (!pending || spentTime < SwapDelaySeconds) return;
    pending = false;
    Show(currentPlayerType);
    spentTime = 0;
    // A row lives for one entry into the room: its player is introduced once, whatever swaps follow
    // (a new master's forced one, or one waited out while the lobby was hidden during a match).
    if (pendingIntroduced && !introduced) {
        // Set before the event goes out, so a call back into this row cannot raise it twice.
        introduced = true;
        GameEventManager::Event_OnMatchPlayerIntroduced();
    }
}

// The type's number is the index of its panel: that one is shown and the others are hidden. A type
// without a panel hides them all.
void NetworkAndLobbyRecordPlayerTypeControl::Show(LobbyRecordPlayerType playerType) {
    for (std::size_t i = 0; i < panels.size(); ++i)
        if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == static_cast<int>(playerType));
}

// ----- PlayerInfoControl

void PlayerInfoControl::Bind() {
    if (bound) return;
    // Set even if a part is not found: the search runs once, and the setters check for null. They
    // each call Bind first, so they need no earlier set-up call.
    bound = true;
    playerName = FirstNamed<platform::Text>(Object(), "Player Name");
    playerScore = FirstNamed<platform::Text>(Object(), "Score Value");
    playerLevel = FirstNamed<platform::Text>(Object(), "Level Text");
    playerRank = FirstNamed<platform::Text>(Object(), "Rank Text");
    playerIcon = FirstNamed<platform::Image>(Object(), "Level Icon");
}

void PlayerInfoControl::PlayerName(const std::string& name) {
    Bind();
    if (playerName) playerName->SetText(CutName(name));
}

void PlayerInfoControl::PlayerScore(double score) {
    Bind();
    if (playerScore) playerScore->SetText(Formatter::ToString(score));
}

void PlayerInfoControl::PlayerIcon(platform::Sprite sprite) {
    Bind();
    if (playerIcon) ImageExtension::CenterSprite(*playerIcon, std::move(sprite), false);
}

void PlayerInfoControl::PlayerLevel(int level) {
    Bind();
    // A panel without the level label gets no rank text either.
    if (!playerLevel) return;
    playerLevel->SetText(RankData::Fullrank(level));
    if (playerRank) playerRank->SetText(ui::ToUpperText(RankData::Name(level)));
}

} // namespace zk
