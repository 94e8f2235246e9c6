#pragma once
// The SDL backend as the game's start-up code and the pilot see it: no SDL types here.
//
//   std::string error;
//   auto window = DesktopWindow::Open({.width = 540, .height = 960, .shareFolder = share}, error);
//   if (!window) { print error; exit 1; }          // no display, or the font is missing
//   window->Attach(engine);                        // renderer, images, sound, device services
//   window->Run(engine, [&] { app.Close(); });     // until the game quits or the window is closed
//
//   auto screen = OffscreenScreen::Create({540, 960, share}, error);   // no window, no sound
//   screen->Attach(engine);
//   screen->SavePng(engine, "shot.png");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace zk::platform {

class Engine;

struct ScreenSettings {
    int width = 540;  // pixels
    int height = 960; // pixels
    std::filesystem::path shareFolder;
    std::string title = "Zelkorant";
};

// Figures of the window's loop since it opened, for measuring.
struct FrameFigures {
    std::uint64_t frames = 0;      // frames run
    std::uint64_t drawnFrames = 0; // of which drawn
    double drawSecondsTotal = 0;   // time spent drawing and presenting the drawn frames
    bool softwareRenderer = false;
};

class DesktopWindow {
public:
    // Opens a resizable, high-DPI aware window; nothing (and a one-line error) when there is no display.
    static std::unique_ptr<DesktopWindow> Open(const ScreenSettings& settings, std::string& error);
    ~DesktopWindow();

    // Installs the renderer as the engine's text measurer, the image loader, the sound device (silent
    // when there is none) and the device services, and tells the engine the window's pixel size.
    void Attach(Engine& engine);
    // Runs frames until the game quits (Device::Quit). A close of the window calls onClose, which does
    // the orderly exit and is expected to quit; the loop also ends when it does not.
    void Run(Engine& engine, const std::function<void()>& onClose);
    // Called when the game goes to the background (the window is minimised or hidden, or the phone
    // leaves the game), where the system may end it without a close. There it runs no frames, so its
    // time stands still until the window comes back.
    void SetOnBackground(std::function<void()> handler);
    // Ends Run after the current frame (from another part of the game, or a test).
    void Stop();

    const FrameFigures& Figures() const;
    // The window's drawable size in pixels.
    int PixelWidth() const;
    int PixelHeight() const;

    struct Impl;

private:
    explicit DesktopWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

// What a message window says: its title (also the window's), its text and its one button.
struct MessageText {
    std::string title;
    std::string text;
    std::string button;
};
// A small window in the game's look with the message, shown until its button, Return, Escape or the
// window's close is pressed; for what must be said before (or instead of) the game's window. False at
// once when there is no display, or the font in the share folder is missing.
bool ShowMessageWindow(const std::filesystem::path& shareFolder, const MessageText& message);

// A software renderer on a memory surface: the pilot's screen.
class OffscreenScreen {
public:
    static std::unique_ptr<OffscreenScreen> Create(const ScreenSettings& settings, std::string& error);
    ~OffscreenScreen();

    // As DesktopWindow::Attach, with a silent sound backend and links recorded but not opened.
    void Attach(Engine& engine);
    // Draws the current frame and writes it as a PNG; the error, or empty.
    std::string SavePng(Engine& engine, const std::filesystem::path& file);

    struct Impl;

private:
    explicit OffscreenScreen(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
};

} // namespace zk::platform
