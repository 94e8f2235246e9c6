#include "app/startup_scene.h"

#include <algorithm>
#include <string>

#include "core/text/localized_string.h"
#include "platform/render/resources.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/theme.h"

namespace zk {
namespace {

using namespace platform;
namespace theme = ui::theme;

// A play mark: a triangle pointing right, filling its rect's height.
class PlayMark final : public Graphic {
public:
    PlayMark() { raycastTarget = false; }
    void Draw(DrawContext& context) override {
        const RectF r = context.rect;
        const float side = std::min(r.width, r.height);
        const float left = r.x + (r.width - side * 0.87f) / 2;
        Color c = colour;
        c.a *= context.alpha;
        Mesh mesh;
        mesh.vertices = {{{left, r.y + (r.height - side) / 2}, {0, 0}, c},
                         {{left + side * 0.87f, r.y + r.height / 2}, {0, 0}, c},
                         {{left, r.y + (r.height + side) / 2}, {0, 0}, c}};
        mesh.indices = {0, 1, 2};
        mesh.clip = context.clip;
        context.renderer.DrawMesh(mesh);
    }
};

// Counts the taps on the button and says so under it, so a real click can be seen to arrive.
class StartupButtonHelper final : public Behaviour {
public:
    explicit StartupButtonHelper(Text& statusText) : status(statusText) {}
    void Play() {
        ++taps;
        const LocalizedString said("Скоро здесь начнётся игра! Нажатий: ",
                                   "The game begins here soon! Taps: ");
        status.SetText(said.GetValue() + std::to_string(taps));
    }

private:
    Text& status;
    int taps = 0;
};

// Keeps a picture covering its camera's view whatever the window's shape: scaled to fill, its aspect
// kept, the overflow cut off evenly on both sides. The view comes from the camera and the window size,
// so the picture is right from the first frame and at once after a resize.
class CoverView final : public Behaviour {
public:
    explicit CoverView(Vec2 pictureSize) : picture(pictureSize) {}
    void Awake() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit() {
        const Camera* camera = Object().GetComponentInParent<Camera>();
        if (camera == nullptr || !Engine::Exists() || picture.x <= 0 || picture.y <= 0) return;
        const Engine& engine = Engine::Current();
        const RectF view = camera->ViewFor(engine.WindowWidth(), engine.WindowHeight()).layout;
        const float scale = std::max(view.width / picture.x, view.height / picture.y);
        const Vec2 size{picture.x * scale, picture.y * scale};
        if (!(Object().Rect().SizeDelta() == size)) Object().Rect().SetSizeDelta(size);
    }
    Vec2 picture;
};

// A band across the whole width at a height of the screen (0 top, 1 bottom), less the side margins, so
// that it narrows with a narrow window instead of running off it.
void PlaceBand(GameObject& object, float atHeight, float height, float margin) {
    object.Rect().SetAnchors({0, atHeight}, {1, atHeight}).SetPivot({0.5f, 0.5f}).SetAnchoredPosition({0, 0});
    object.Rect().SetSizeDelta({-2 * margin, height});
}

void AddHill(GameObject& parent, std::string name, Vec2 anchor, Vec2 size, Color colour) {
    auto& hill = parent.AddChild(std::move(name));
    hill.Rect().Place(anchor, {0, 0}, size);
    auto& shape = hill.AddComponent<RoundedBox>(size.y / 2);
    shape.SetColor(colour);
    shape.SetRaycastTarget(false);
}

} // namespace

void BuildStartupScene(Scene& scene) {
    auto& canvas = scene.AddRoot("Canvas");
    canvas.AddComponent<Camera>(4.8f).SetClearColor(theme::Paper);

    auto& background = canvas.AddChild("Background");
    background.Rect().Stretch();
    if (Resources::Exists("Backgrounds/menu")) {
        auto& picture = background.AddChild("Picture");
        picture.Rect().Place({0.5f, 0.5f}, {0, 0}, {540, 960});
        const Sprite sprite = Resources::LoadSprite("Backgrounds/menu");
        picture.AddComponent<CoverView>(Vec2{sprite.PixelWidth(), sprite.PixelHeight()});
        picture.AddComponent<Image>(sprite).SetRaycastTarget(false);
    } else {
        // A soft landscape of paper hills until the background is drawn.
        auto& paper = background.AddComponent<Image>();
        paper.SetColor(theme::Paper);
        paper.SetRaycastTarget(false);
        AddHill(background, "Far hill", {0.2f, 1.0f}, {760, 420}, Color::FromBytes(0xCF, 0xE3, 0xC0));
        AddHill(background, "Near hill", {0.85f, 1.0f}, {820, 340}, Color::FromBytes(0xB5, 0xD3, 0xA2));
        AddHill(background, "Sun", {0.8f, 0.12f}, {120, 120}, theme::Gold);
    }

    auto& title = canvas.AddChild("Title");
    PlaceBand(title, 0.28f, 130, theme::Margin);
    auto& titleText = title.AddComponent<Text>("Zelkorant", 84);
    titleText.SetBold(true);
    titleText.SetColor(theme::Ink);
    titleText.SetWrap(false);

    auto& status = canvas.AddChild("Status");
    PlaceBand(status, 0.55f, 90, theme::Margin * 2);
    auto& statusText = status.AddComponent<Text>("", theme::BodyText);
    statusText.SetColor(theme::InkSoft);

    auto& play = canvas.AddChild("Play");
    play.Rect().Place({0.5f, 0.68f}, {0, 0}, {300, theme::ButtonHeight});
    auto& face = play.AddComponent<RoundedBox>(theme::ButtonRadius);
    face.SetColor(theme::Action);
    auto& button = play.AddComponent<Button>();
    auto& helper = play.AddComponent<StartupButtonHelper>(statusText);
    button.onClick.AddListener([&helper] { helper.Play(); });

    auto& icon = play.AddChild("Icon");
    icon.Rect().Place({0, 0.5f}, {44, 0}, {theme::IconSize, theme::IconSize});
    icon.AddComponent<PlayMark>().SetColor(theme::OnColour);

    auto& label = play.AddChild("Label");
    label.Rect().Stretch(104, 8, 24, 8);
    auto& labelText =
        label.AddComponent<Text>(LocalizedString("Играть", "Play").GetValue(), theme::HeadingText);
    labelText.SetBold(true);
    labelText.SetColor(theme::OnColour);
    labelText.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
}

} // namespace zk
