#pragma once
// The start-up controller: sets the text language, resumes a valid ticket straight into its game or
// counts a start toward the rating prompt, and loads the chosen scene after at least half a second.
#include <array>
#include <string>

#include "platform/scene/behaviour.h"

namespace zk {

class Preload : public platform::Behaviour {
public:
    enum class SceneType { Default = 0, SinglePlayer = 1, Multiplayer = 2 };
    static constexpr std::array<const char*, 3> scenes{"Menu", "PlayLocal", "PlayNetwork"};
    // The name of the object that stands for the phrase package in the start-up scene.
    static constexpr const char* LocalizationObject = "Localization";

    // Set by the scene: the object that stands for the phrase package.
    platform::GameObject* localization = nullptr;

    void Start() override;
    SceneType SceneToLoad() const { return sceneToLoad; }

private:
    platform::Routine LoadStartupScene();
    SceneType sceneToLoad = SceneType::Default;
};

// Until the menu exists, a start for the menu goes straight into a picture (the one in progress, else the
// first unsolved one), and leaving a picture comes back through start-up.
bool PlayWithoutMenu();

} // namespace zk
