#pragma once
// The three rows of a room player (lobby, live list, results), the lobby row's three variants, and the
// player card that a tapped lobby row opens. Rows hold no game state: their player object fills them.
#include <string>
#include <vector>

#include "core/models/network_match.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk {

class SpriteSheetControl;

// A name from the network is shown as plain text, at most this many characters.
inline constexpr std::size_t ShownNameMax = 24;
std::string CutName(const std::string& name);

class LobbyPlayerInfoControl : public platform::Behaviour {
public:
    void Awake() override;

    void PlayerName(const std::string& name);
    void PlayerRank(const std::string& rank);
    // A user level 0..14: the level icon and the rank name.
    void Level(int level);
    void Status(NetworkRoomPlayerStatusType status);
    void StatusIcon(const platform::Sprite& sprite);
    void Kickable(bool kickable);
    int PlayerId() const { return netId; }
    void PlayerId(int id) { netId = id; }
    platform::Button* KickButton() const { return kickButton; }

private:
    int netId = -1;
    SpriteSheetControl* userStatus = nullptr;
    SpriteSheetControl* lobbyStatus = nullptr;
    std::vector<platform::Image*> icon, statusIcon;
    std::vector<platform::Text*> playerName, playerRankName, rank;
    platform::GameObject* kickButtonObject = nullptr;
    platform::Button* kickButton = nullptr;
};

class MatchPlayerInfoControl : public platform::Behaviour {
public:
    void Awake() override;
    // playedTime below 0 keeps the time text.
    void Initialize(int place, const std::string& playerName, int correctCount, int solvedCount,
                    double playedTime);
    int PlayerId() const { return playerId; }
    void PlayerId(int id) { playerId = id; }
    int Place() const { return place; }
    int Correct() const { return correct; }
    int Solved() const { return solved; }
    // The row's turn of arrival in its list; -1 until the list has seen it.
    int ListOrder() const { return listOrder; }
    void ListOrder(int order) { listOrder = order; }
    // "02:06" for 125.7 s; the seconds never show 60.
    static std::string TimeText(double seconds);

private:
    void Bind();
    int playerId = -1;
    int place = 0, correct = 0, solved = 0;
    int listOrder = -1;
    platform::Text *playerPlace = nullptr, *playerName = nullptr, *correctCount = nullptr;
    platform::Text *solvedCount = nullptr, *playedTime = nullptr;
};

// The live list of a match: its rows stand in the order of the race (more answered, then more correct;
// a tie keeps the order in which the players came), and a row that changes place slides there. A row's
// picture is its child "Slide", which moves while the row itself is already at its new place.
class LivePlaceList : public platform::Behaviour {
public:
    static constexpr double MoveSeconds = 0.25;
    void Update() override;
    // Puts the rows in order now; true when any moved.
    bool Sort();

private:
    std::vector<platform::GameObject*> Rows() const;
    int nextOrder = 0;
};

enum class LobbyRecordPlayerType { Default = 0, Host = 1, Client = 2 };

class NetworkAndLobbyRecordPlayerTypeControl : public platform::Behaviour {
public:
    static constexpr double SwapDelaySeconds = 0.5;
    std::vector<platform::GameObject*> panels; // Default, Host, Client

    void SetRecordPlayerType(LobbyRecordPlayerType playerType, bool localPlayerIntroduced, bool forceSwap);
    LobbyRecordPlayerType Current() const { return currentPlayerType; }
    void Update() override;

private:
    static double DeltaSeconds();
    void Show(LobbyRecordPlayerType playerType);
    LobbyRecordPlayerType currentPlayerType = LobbyRecordPlayerType::Default;
    double spentTime = 0;
    bool pending = false, pendingIntroduced = false;
    bool introduced = false; // the local player's introduction has been raised
};

class PlayerInfoControl : public platform::Behaviour {
public:
    void Start() override { Bind(); }
    void PlayerName(const std::string& name);
    void PlayerScore(double score);
    void PlayerIcon(platform::Sprite sprite);
    void PlayerLevel(int level);

private:
    void Bind();
    bool bound = false;
    platform::Text *playerName = nullptr, *playerScore = nullptr, *playerLevel = nullptr,
                   *playerRank = nullptr;
    platform::Image* playerIcon = nullptr;
};

} // namespace zk
