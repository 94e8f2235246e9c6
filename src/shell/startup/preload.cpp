/*
 * Start sets the language and then runs a routine that picks the next scene and loads it behind
 * the start-up picture. A valid, unexpired ticket decides the scene; otherwise it stays the menu,
 * or a single-player picture where no menu scene is registered. The loaded scene is held back
 * until it is ready and the minimum time has passed.
 */
#include "shell/startup/preload.h"

#include "core/helpers/scene_links.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "core/text/locale_info.h"
#include "platform/localization/localization.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/clock.h"
#include "shell/startup/startup_scene.h"

namespace zk {
namespace {
constexpr platform::Seconds StartupAtLeast{0.5};

// An unsolved current picture is kept. Otherwise the first one in progress is taken, from lists
// refreshed just before, then the first unsolved one. With all pictures solved the index stays 0.
void ChoosePictureWithoutMenu(PlayerData& player) {
    if (player.CurrentPuzzleIndex >= 0 &&
        player.CurrentPuzzleIndex < static_cast<int>(player.Images().size()) &&
        !player.CurrentPuzzle().Solved)
        return;
    player.UpdateImagesLists();
    if (!player.ContinueImages().empty()) {
        player.CurrentPuzzleIndex = player.ContinueImages().front();
        return;
    }
    player.CurrentPuzzleIndex = 0;
    for (const auto& image : player.Images()) {
        if (!image.Solved) {
            player.CurrentPuzzleIndex = image.Index;
            return;
        }
    }
}
} // namespace

bool PlayWithoutMenu() { return !platform::Scenes::IsRegistered(Preload::scenes[0]); }

void Preload::Start() {
    // The phrase package's object of this scene.
    if (HandedIn(localization, *this, "phrase package"))
        LocaleInfo::Default([](std::string_view language) { platform::Localization::SetLanguage(language); });
    StartRoutine(LoadStartupScene());
}

platform::Routine Preload::LoadStartupScene() {
    const auto started = platform::Clock::Now();
    PlayerData& player = *PlayerData::Data;
    SaveTicketModel& ticket = player.Ticket();
    if (ticket.IsValid) {
        if (ticket.IsExpired()) {
            ticket.Expire();
        } else {
            sceneToLoad = ticket.IsSinglePlayer ? SceneType::SinglePlayer : SceneType::Multiplayer;
            if (MenuData::Data) MenuData::Data->StartType = SceneStartType::FromTicket;
            player.CurrentPuzzleIndex = ticket.IsSinglePlayer ? ticket.PuzzleIndex : -1;
        }
    } else if (!player.Rated()) {
        // Counts in a circle from 1 to 7, so 7 is followed by 1. A start with an expired ticket is
        // not counted.
        int session = player.RateSession() + 1;
        if (session > 7) session = 1;
        player.SetRateSession(session);
    }
    // The enum value is the index, so the order of scenes must follow SceneType.
    std::string scene = scenes[static_cast<std::size_t>(sceneToLoad)];
    if (sceneToLoad == SceneType::Default && PlayWithoutMenu()) {
        ChoosePictureWithoutMenu(player);
        if (MenuData::Data) MenuData::Data->MainMenuScene = std::string(StartupSceneName);
        scene = scenes[static_cast<std::size_t>(SceneType::SinglePlayer)];
    }
    auto load = platform::Scenes::LoadHeld(scene);
    // A refused load ends the wait too; its progress alone might never get there.
    co_await platform::Until([&load] { return load.Refused() || load.Progress() >= 0.9f; });
    // Only the rest of the half second is waited: after a load of 0.2 s, 0.3 s remain.
    co_await platform::Wait(StartupAtLeast - (platform::Clock::Now() - started));
    load.Activate();
}

} // namespace zk
