// The name field of the settings, as a child types into it.
#include <cstdlib>
#include <filesystem>

#include "core/helpers/game_object_extension.h"
#include "menu_fixture.h"

namespace zk::menutest {
namespace {

// The caret the field makes once tapped is drawn above the field's face and below the name.
TEST(MenuNameField, TheCaretLiesBetweenTheFaceAndTheName) {
    pilot::TemporaryFolder data;
    ASSERT_TRUE(PlayerDataFile::SaveData(ProfileFile(data.Path()), Settled()));
    TestGame game(Options(data.Path()));
    ReachMenu(game);
    ASSERT_TRUE(Go(game, "Settings"));
    ASSERT_TRUE(Go(game, "PlayerName"));
    EXPECT_EQ(game.Type("a"), "");
    game.Wait(Seconds(0.1));
    auto* settings = platform::GameObject::Find("Menu Cameras/Main Camera/Menu/Screens/Settings");
    ASSERT_NE(settings, nullptr);
    auto* field = GameObjectExtension::FindObjectInChilds(*settings, "PlayerName");
    ASSERT_NE(field, nullptr);
    std::vector<std::string> children;
    for (std::size_t i = 0; i < field->ChildCount(); ++i)
        children.push_back(field->Child(i).Name());
    EXPECT_EQ(children,
              (std::vector<std::string>{"Background", "PlayerName Input Caret", "Text", "Placeholder"}));
    EXPECT_EQ(game.Text("Text"), "Sama");
    if (const char* folder = std::getenv("ZK_SHOT_DIR"))
        game.Shot(std::filesystem::path(folder) / "menu-name-field.png");
}

} // namespace
} // namespace zk::menutest
