// The scene layer's own cost per frame, without a backend: a menu-sized screen of 60 buttons with labels
// and icons, on a still frame, a frame after one text changed, a full layout with look, and a draw into a
// renderer that discards everything.
#include <benchmark/benchmark.h>

#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/debug_log.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
using namespace zk::platform;

class NullRenderer final : public Renderer {
public:
    void BeginFrame(int, int, Color) override {}
    void DrawMesh(const Mesh& mesh) override { benchmark::DoNotOptimize(mesh.vertices.data()); }
    void DrawText(const TextDraw& text) override { benchmark::DoNotOptimize(text.utf8.data()); }
    void EndFrame() override {}
    TextMeasure Measure(std::string_view utf8, TextStyle style, float maxWidth) override {
        return estimate.Measure(utf8, style, maxWidth);
    }
    EstimatingTextMeasurer estimate;
};

struct Screen {
    Engine engine;
    Text* changing = nullptr;
    Screen() {
        DebugLog::SetSink({});
        engine.SetWindowSize(1080, 2340);
        Scenes::Register("Bench", [this](Scene& scene) {
            auto& canvas = scene.AddRoot("Canvas");
            canvas.AddComponent<Camera>(6.5f);
            for (int i = 0; i < 60; ++i) {
                auto& b = canvas.AddChild("Button " + std::to_string(i));
                b.Rect().Place({0, 0}, {20.0f + (i % 3) * 190, 20.0f + (i / 3) * 62}, {180, 56});
                b.AddComponent<RoundedBox>(12.0f);
                b.AddComponent<Button>();
                auto& icon = b.AddChild("Icon");
                icon.Rect().Place({0, 0.5f}, {8, 0}, {40, 40});
                icon.AddComponent<Image>();
                auto& label = b.AddChild("Text");
                label.Rect().Stretch(52, 4, 8, 4);
                changing = &label.AddComponent<Text>("Option " + std::to_string(i), 28);
            }
        });
        Scenes::Load("Bench");
        engine.Frame(1.0 / 60);
        engine.Look();
    }
};

void StillFrame(benchmark::State& state) {
    Screen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.engine.Frame(1.0 / 60));
}
BENCHMARK(StillFrame);

void FrameWithOneChangeAndLook(benchmark::State& state) {
    Screen screen;
    int n = 0;
    for (auto _ : state) {
        screen.changing->SetText(std::to_string(++n));
        screen.engine.Frame(1.0 / 60);
        benchmark::DoNotOptimize(screen.engine.Look().texts.size());
    }
}
BENCHMARK(FrameWithOneChangeAndLook);

void DrawWholeScreen(benchmark::State& state) {
    Screen screen;
    NullRenderer renderer;
    screen.engine.SetTextMeasurer(&renderer);
    for (auto _ : state)
        screen.engine.Draw(renderer);
}
BENCHMARK(DrawWholeScreen);

} // namespace

BENCHMARK_MAIN();
