#pragma once
// The frame loop. The scene calls (Scenes::, GameObject::Find, Input::) go to the current engine: the
// one constructed last, or made current since; when it ends, the latest one still running is current.
//
//   Engine engine;                       // window size in pixels
//   engine.SetWindowSize(540, 960);
//   Scenes::Register("Start", BuildStart);
//   Scenes::Load("Start");
//   while (running) {
//       engine.PointerDown(0, {x, y});     // ... input from the backend, any time between frames
//       if (engine.Frame(1.0 / 60)) engine.Draw(renderer);
//   }
//
// One frame: scene loads are built -> input is delivered (pointer handlers, back key, typing) -> Start
// of new behaviours, then Update -> routines -> animators and particles -> end-of-frame destruction and
// scene activation. A failure (exception) in any hook, handler or routine is logged through
// DebugLog::Failure and the frame goes on.
// Frame returns whether the picture may have changed: false when no property was set, nothing animates,
// no input arrived and the window kept its size, so a still screen is not drawn again.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/geometry.h"

namespace zk::platform {

class GameObject;
class Behaviour;
class Scene;
class Graphic;

// What the screen shows, for the pilot's look.
struct ScreenText {
    std::string name, path, text;
    RectF rect; // window pixels
    bool fits = true;
};
struct ScreenControl {
    std::string name, path, text;
    RectF rect;
};
// A drawn box that holds others: a card, a panel, a button's face.
struct ScreenBox {
    std::string path;
    RectF rect;
};
// A drawn image: where its pixels land, and the size of the sprite it shows (0 x 0: a plain colour).
struct ScreenImage {
    std::string path;
    RectF drawn; // window pixels
    Vec2 spritePixels;
};
struct ScreenLook {
    std::string scene;
    std::vector<ScreenText> texts;
    std::vector<ScreenControl> controls;
    std::vector<ScreenBox> boxes;
    std::vector<ScreenImage> images; // for the tests in the game's process; the pilot's look leaves it out
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();
    void MakeCurrent();

    // ----- frame loop
    bool Frame(double deltaSeconds);
    void Draw(Renderer& renderer);
    // Engine time: the sum of the frames' deltas times the time scale.
    double TimeSeconds() const;
    double DeltaSeconds() const;
    double TimeScale() const;
    void SetTimeScale(double scale);
    long long FrameCount() const;

    // ----- window
    void SetWindowSize(int widthPixels, int heightPixels);
    int WindowWidth() const;
    int WindowHeight() const;
    // Text is measured through it (layout, best fit, look); the estimate when none is set.
    void SetTextMeasurer(TextMeasurer* measurer);
    TextMeasurer& Measurer();

    // ----- input entry points (window pixels from the top-left corner)
    void PointerDown(int pointerId, Vec2 positionPixels);
    void PointerMove(int pointerId, Vec2 positionPixels);
    void PointerUp(int pointerId, Vec2 positionPixels);
    void BackKey(bool down);
    void TextInput(std::string_view utf8);
    void Erase();
    // Ends every press without a click (the window lost focus).
    void FocusLost();

    // ----- introspection
    ScreenLook Look();
    // The object whose graphic a tap at that point would hit first (null: nothing).
    GameObject* HitAt(Vec2 positionPixels);

    // Asks for a redraw: every property setter calls it.
    static void MarkChanged();

    struct Impl;
    Impl& Internals() { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

} // namespace zk::platform
