/*
 * Gives scene tests a common engine, a "Test" scene and helpers to fill it, tap on it and compare
 * rectangles. Load stores a builder, asks for the scene and runs one frame; the callback
 * registered in SetUp then makes the Canvas root with its camera and hands it to the builder.
 * Recorder components append their hooks to one log shared by the whole process, so SetUp empties
 * it along with the failure log.
 */
#pragma once
// A small engine with a 540 x 960 window and one camera at one pixel per layout unit, and a fake
// renderer that records what it is asked to draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scenes.h"
#include "platform/system/debug_log.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace zk::platform::testing {

class RecordingRenderer final : public Renderer {
public:
    void BeginFrame(int w, int h, Color) override {
        // The frame count keeps growing, while the lists are emptied and so hold the draws of the
        // latest frame alone.
        ++frames;
        width = w, height = h;
        meshes.clear();
        texts.clear();
    }
    void DrawMesh(const Mesh& mesh) override { meshes.push_back(mesh); }
    void DrawText(const TextDraw& text) override { texts.push_back(text); }
    void EndFrame() override {}
    TextMeasure Measure(std::string_view utf8, TextStyle style, float maxWidth) override {
        return estimate.Measure(utf8, style, maxWidth);
    }

    int frames = 0, width = 0, height = 0;
    std::vector<Mesh> meshes;
    std::vector<TextDraw> texts;
    EstimatingTextMeasurer estimate;
};

// Records the hooks it gets as "name:Hook".
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string name) : tag(std::move(name)) {}
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override {
        // The flag silences Update only; the other hooks are still logged.
        if (logUpdates) Log("Update");
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
    void OnTransformChildrenChanged() override { Log("ChildrenChanged"); }
    bool logUpdates = true;

private:
    void Log(const char* hook) { HookLog().push_back(tag + ":" + hook); }
    std::string tag;
};

inline void ExpectNear(const RectF& actual, const RectF& expected, float pixels = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, pixels);
    EXPECT_NEAR(actual.y, expected.y, pixels);
    EXPECT_NEAR(actual.width, expected.width, pixels);
    EXPECT_NEAR(actual.height, expected.height, pixels);
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugLog::ClearFailures();
        HookLog().clear();
        engine.SetWindowSize(540, 960);
        // The callback captures this fixture, so each test registers it anew. It reads build when
        // the scene is built, not now, and an empty build leaves a canvas with just the camera.
        Scenes::Register("Test", [this](Scene& scene) {
            auto& root = scene.AddRoot("Canvas");
            root.AddComponent<Camera>(4.8f);
            if (build) build(root);
        });
    }
    void TearDown() override { DebugLog::ClearFailures(); }

    // Loads the test scene, built by `build`, and runs the frame that activates it.
    GameObject& Load(std::function<void(GameObject&)> builder = {}) {
        // Must be set before the frame below, in which the callback uses it. The returned canvas
        // belongs to that scene, so the reference ends with the next scene change.
        build = std::move(builder);
        Scenes::Load("Test");
        engine.Frame(1.0 / 60);
        return *GameObject::Find("Canvas");
    }

    static Button& AddButton(GameObject& parent, std::string name, RectF rect) {
        auto& o = parent.AddChild(std::move(name));
        // Anchored at the parent's top left, so rect reads as parent coordinates: {100, 100, 200,
        // 100} covers x 100 to 300 and y 100 to 200.
        o.Rect().Place({0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }

    void Tap(Vec2 at) {
        // Press and release each get a frame of their own, so one tap advances the scene by two
        // frames.
        engine.PointerDown(0, at);
        engine.Frame(1.0 / 60);
        engine.PointerUp(0, at);
        engine.Frame(1.0 / 60);
    }

    Engine engine;
    std::function<void(GameObject&)> build;
};

} // namespace zk::platform::testing
