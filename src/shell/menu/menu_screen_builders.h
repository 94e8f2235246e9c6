#pragma once
// The menu's screens, each built into the menu's "Screens" object and bound to the menu's operations;
// the menu scene composes them in drawing order.
#include <functional>

#include "platform/animation/animator.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "ui/lists/list_widgets.h"

namespace zk {
class MainMenu;
}

namespace zk::menu {

// What to play: the play screen, the categories, the lists of pictures, the previews and the wait.
void BuildPlay(platform::GameObject& screens, MainMenu& menu);
void BuildCategory(platform::GameObject& screens, MainMenu& menu);
void BuildPictureList(platform::GameObject& screens, MainMenu& menu, platform::Animator& animator,
                      const char* name, const char* prefix, const char* back, std::function<void()> backCall,
                      const char* title, bool checks, const std::function<void(int)>& preview,
                      void (MainMenu::*previous)(), void (MainMenu::*next)(), ui::PaginatorControl*& field);
// A picture's preview: the screen, its header and the picture, whose image is returned.
platform::Image& BuildPreview(platform::GameObject& screens, const char* name, const char* imageName,
                              const char* title, const char* back, std::function<void()> backCall);
void BuildNewPreview(platform::GameObject& screens, MainMenu& menu);
void BuildContinuePreview(platform::GameObject& screens, MainMenu& menu);
void BuildWait(platform::GameObject& screens, MainMenu& menu);

// What has been done: the results, the awards, the level and the days.
void BuildResults(platform::GameObject& screens, MainMenu& menu);
void BuildAwardList(platform::GameObject& screens, MainMenu& menu, platform::Animator& animator);
void BuildAwardPreview(platform::GameObject& screens, MainMenu& menu);
void BuildLevelView(platform::GameObject& screens, MainMenu& menu);
void BuildStatsList(platform::GameObject& screens, MainMenu& menu, platform::Animator& animator);

// The settings, the first settings, the about screen and the rating and exit popups.
void BuildSettings(platform::GameObject& screens, MainMenu& menu);
void BuildSettingsShort(platform::GameObject& screens, MainMenu& menu);
void BuildAbout(platform::GameObject& screens, MainMenu& menu);
void BuildRateUs(platform::GameObject& screens, MainMenu& menu);
void BuildExit(platform::GameObject& screens, MainMenu& menu);

} // namespace zk::menu
