#include "app/app.h"

#include "awards/achievement_data.h"
#include "core/profile/player_data.h"
#include "multiplayer/network_room.h"
#include "multiplayer/play_network_scene.h"
#include "platform/analytics/analytics.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/system/device.h"
#include "play/play_local_scene.h"
#include "shell/menu/menu_scene.h"
#include "shell/startup/startup_scene.h"
#include "tutorial/play_tutorial_scene.h"

#ifndef ZK_VERSION
#define ZK_VERSION "0.0.0"
#endif

namespace zk {

struct App::RunState {
    AchievementData::Table awards = AchievementData::Build();
};

App::App(AppConfig appConfig) : config(std::move(appConfig)) {
    platform::DeviceInfo info;
    info.languageCode = config.languageCode;
    info.version = ZK_VERSION;
    info.dataFolder = config.dataFolder;
    info.shareFolder = config.shareFolder;
    platform::Device::SetInfo(std::move(info));
    // Links, events and a quit belong to the run that made them.
    platform::Device::BeginRun();
    platform::Analytics::ClearSent();
    // Images cached by an earlier game of this process came from its share folder.
    platform::Resources::ClearCache();

    // A new game starts from fresh award rows; the profile restores the reached ones when it loads.
    run = std::make_unique<RunState>();
    AchievementData::Use(&run->awards);
    engine = std::make_unique<platform::Engine>();
    platform::Scenes::Register(std::string(StartupScene), BuildPreloadScene);
    platform::Scenes::Register(std::string(PlayLocalScene), BuildPlayLocalScene);
    platform::Scenes::Register(MenuSceneName, BuildMenuScene);
    platform::Scenes::Register(PlayNetworkScene, BuildPlayNetworkScene);
    platform::Scenes::Register(std::string(PlayTutorialScene), BuildPlayTutorialScene);
    if (config.server) {
        const std::string& host = config.server->host;
        RoomServerSetting::Use((host.find(':') != std::string::npos ? "[" + host + "]" : host) + ":" +
                               std::to_string(config.server->port));
    }
    platform::Scenes::Load(std::string(StartupScene));
}

App::~App() {
    // The scenes end with the engine.
    engine.reset();
    AchievementData::Use(nullptr);
}

void App::GoingToBackground() {
    if (PlayerData::Data) (void)PlayerData::Data->SaveBeforeInterruption();
}

void App::Close() {
    // Closing the window keeps what was played since the last save point.
    if (PlayerData::Data) (void)PlayerData::Data->SaveBeforeInterruption();
    platform::Device::Quit();
}

} // namespace zk
