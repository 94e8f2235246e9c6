#pragma once
// A small scene for the driver's own tests, so that they do not depend on the game's screens:
//   "Count"  a button that counts its clicks into the text "Counter"
//   "Name"   an input field (its shown text is "Name Text")
//   "Backs"  a text counting the frames in which the back key went down
#include <string>

#include "platform/input/input.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk::pilot {

inline constexpr const char* DriverTestScene = "DriverTest";

class BackCounter final : public platform::Behaviour {
public:
    explicit BackCounter(platform::Text& shown) : text(shown) {}
    void Update() override {
        if (platform::Input::BackKeyDown()) text.SetText(std::to_string(++count));
    }

private:
    platform::Text& text;
    int count = 0;
};

inline void BuildDriverTestScene(platform::Scene& scene) {
    using namespace platform;
    auto& canvas = scene.AddRoot("Canvas");
    canvas.AddComponent<Camera>(4.8f);
    const auto text = [&](GameObject& parent, const char* name, RectF rect) -> Text& {
        auto& object = parent.AddChild(name);
        object.Rect().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        return object.AddComponent<Text>("", 32);
    };
    Text& counter = text(canvas, "Counter", {20, 20, 200, 60});
    Text& backs = text(canvas, "Backs", {300, 20, 200, 60});
    canvas.AddComponent<BackCounter>(backs);

    auto& count = canvas.AddChild("Count");
    count.Rect().Place({0, 0}, {20, 200}, {300, 100});
    count.AddComponent<Image>();
    auto& button = count.AddComponent<Button>();
    auto clicks = std::make_shared<int>(0);
    button.onClick.AddListener([&counter, clicks] { counter.SetText(std::to_string(++*clicks)); });
    text(count, "Label", {0, 0, 300, 100}).SetText("Count");

    auto& name = canvas.AddChild("Name");
    name.Rect().Place({0, 0}, {20, 400}, {400, 100});
    name.AddComponent<Image>();
    auto& field = name.AddComponent<InputField>();
    field.SetCharacterLimit(12);
    field.SetTextComponent(&text(name, "Name Text", {0, 0, 400, 100}));
}

} // namespace zk::pilot
