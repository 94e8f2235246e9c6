#include "shell/startup/startup_scene.h"

#include "awards/profile_tables.h"
#include "core/profile/player_data.h"
#include "core/scene/menu_data.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "shell/startup/preload.h"
#include "ui/kit.h"
#include "ui/screen_fitting.h"

namespace zk {

using namespace platform;
namespace theme = ui::theme;

void BuildPreloadScene(Scene& scene) {
    // The profile restores the awards' state from their rows, so it is given the tables first.
    PlayerData::UseTables(GameProfileTables());
    scene.AddRoot("PlayerData").AddComponent<PlayerData>();
    scene.AddRoot("MenuData").AddComponent<MenuData>();
    auto& localization = scene.AddRoot(Preload::LocalizationObject);

    // Fitted as the menu is, so that the menu comes in over the same picture at the same size.
    auto& canvas = FittedCameras(scene, {.backdrop = "Backgrounds/menu",
                                         .wideBackdrop = "Backgrounds/wide",
                                         .mainSize = 5.33f,
                                         .keepWidthUnits = 600});
    auto& column = ui::Column(canvas, "Column", theme::Gap, ui::StackLayout::Align::Center);
    auto& title = ui::Label(column, "Title", ui::Show("Zelkorant"), {84, theme::Ink, true}, 130);
    title.SetWrap(false);
    ui::Label(column, "Loading", ui::Say("Loading"), {theme::BodyText, theme::InkSoft}, 50);
    canvas.AddComponent<Preload>().localization = &localization;
}

} // namespace zk
