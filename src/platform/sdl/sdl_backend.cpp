/*
 * Runs the engine on SDL in two forms, a desktop window with its frame loop and an offscreen
 * surface that can be saved as a PNG, and shows a separate message window. Both forms hold a
 * Services, whose Attach connects the renderer, sound and device to the engine and whose Detach
 * takes them away again. In the window, events go through Deliver to the engine, engine.Frame
 * advances the game, and a picture is drawn only when something changed. Everything is torn down
 * in reverse order of its making, with the SDL libraries last.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/render/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device_services.h"
#include "platform/sdl/sdl_image_loader.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/system/debug_log.h"
#include "platform/system/device.h"

namespace zk::platform {
namespace {

constexpr double FramePeriodSeconds = 1.0 / 60.0;
// Frames in a row with nothing to draw after which the screen counts as still (half a second).
constexpr int SettleAfterStillFrames = 30;
// A frame that took longer (a stall, the window dragged) still advances the game by at most this.
constexpr double MaxFrameSeconds = 0.1;
// How often a game in the background looks whether it is to end, between the events that wake it.
constexpr int AwayWaitMilliseconds = 250;

// A machine without a GPU has no render node; trying OpenGL there only loads a CPU rasteriser.
bool HasGpuDevice() {
#ifdef __linux__
    // With an error code the iterator does not throw when the folder is missing; the loop then has
    // no entries and the answer is false.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

// Whether an accelerated renderer is in truth a CPU rasteriser behind a GPU interface (what a machine
// without a GPU offers through its OpenGL library).
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr) return false;
    // The prefix also matches "opengles2". Other kinds of renderer are not asked, since the query
    // below is an OpenGL one.
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int RendererName = 0x1F01; // GL_RENDERER
    // Looked up through SDL at run time, so the program itself need not link to an OpenGL library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers only with a current context. Where the name cannot be had, the renderer
    // counts as a real GPU and is kept.
    if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return false;
    const unsigned char* name = getString(RendererName);
    if (name == nullptr) return false;
    const std::string_view rasteriser(reinterpret_cast<const char*>(name));
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (rasteriser.find(cpu) != std::string_view::npos) return true;
    return false;
}

// SDL, SDL_ttf and SDL_image stay initialised while any backend object is alive.
class SdlLibraries {
public:
    explicit SdlLibraries(Uint32 wanted) : subsystems(wanted) {
        // SDL counts how often a subsystem is started, so objects of this class may overlap; each
        // ends only its own share.
        if (SDL_InitSubSystem(subsystems) != 0) throw std::runtime_error(SDL_GetError());
        if (TTF_Init() != 0) {
            // The destructor does not run when the constructor throws, so the subsystems started
            // above are ended by hand.
            SDL_QuitSubSystem(subsystems);
            throw std::runtime_error(TTF_GetError());
        }
        IMG_Init(IMG_INIT_PNG);
    }
    ~SdlLibraries() {
        TTF_Quit();
        SDL_QuitSubSystem(subsystems);
        // SDL as a whole ends only when no subsystem is left running, so one object does not end
        // it under another.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    Uint32 subsystems;
};

// What the window and the offscreen screen share: the font, the renderer, and the platform services.
struct Services {
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<SdlRenderer> renderer;
    std::shared_ptr<SdlAudio> audio;
    std::shared_ptr<SdlDeviceServices> device;

    void Attach(Engine& engine, int width, int height) {
        // The engine gets a plain pointer, so Detach has to run before the renderer is destroyed.
        engine.SetTextMeasurer(renderer.get());
        engine.SetWindowSize(width, height);
        device->SetScreenSize(width, height);
        Resources::SetLoader(std::make_shared<SdlImageLoader>());
        Audio::SetBackend(audio);
        Device::SetServices(device);
        attached = &engine;
    }
    void Detach() {
        if (attached == nullptr) return;
        // The engine may be gone by now, or another may have taken its place, so the kept pointer
        // is compared with the current engine before it is used.
        if (Engine::Exists() && &Engine::Current() == attached) attached->SetTextMeasurer(nullptr);
        Audio::SetBackend(nullptr);
        Device::SetServices(nullptr);
        attached = nullptr;
    }
    // Set from Attach to Detach; being null makes a Detach without an Attach, or a second one, do
    // nothing.
    Engine* attached = nullptr;
};

} // namespace

// ---------------------------------------------------------------- the window

struct DesktopWindow::Impl {
    // Declared first and so destroyed last, after the destructor's body has released what depends
    // on SDL.
    std::unique_ptr<SdlLibraries> libraries;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    Services services;
    FrameFigures figures;
    bool stop = false;
    // In the background: the window is minimised or hidden, or the phone has left the game.
    bool away = false;
    std::function<void()> onBackground;

    ~Impl() {
        // Detaching comes first, so that the engine no longer refers to the renderer when it goes.
        // The null checks below let a window that was only partly opened be released the same way.
        services.Detach();
        services.renderer.reset();
        services.audio.reset();
        if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
        if (window != nullptr) SDL_DestroyWindow(window);
        // The faces are closed while SDL_ttf is still running, which ends with libraries.
        services.fonts.reset();
    }

    void OutputSize(int& width, int& height) const {
        // If the renderer cannot tell its size, the window's size in points stands in for it.
        if (SDL_GetRendererOutputSize(sdlRenderer, &width, &height) != 0)
            SDL_GetWindowSize(window, &width, &height);
    }
    // Window points (what mouse events carry) to drawable pixels.
    Vec2 ToPixels(int x, int y) const {
        // On a dense screen a window of 400 points can have 800 pixels, so x = 100 becomes 100 *
        // 800 / 400 = 200. Taking at least 1 as the divisor avoids a division by zero.
        int pointsW = 1, pointsH = 1, pixelsW = 1, pixelsH = 1;
        SDL_GetWindowSize(window, &pointsW, &pointsH);
        OutputSize(pixelsW, pixelsH);
        return {
            static_cast<float>(x) * static_cast<float>(pixelsW) / static_cast<float>(std::max(1, pointsW)),
            static_cast<float>(y) * static_cast<float>(pixelsH) / static_cast<float>(std::max(1, pointsH))};
    }
    Vec2 TouchToPixels(float x, float y) const {
        int pixelsW = 1, pixelsH = 1;
        OutputSize(pixelsW, pixelsH);
        // Finger positions arrive as fractions of the window, not as points: 0.25 of 800 pixels is
        // 200.
        return {x * static_cast<float>(pixelsW), y * static_cast<float>(pixelsH)};
    }
    // Touch pointers are numbered after the mouse's 0.
    static int TouchPointer(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3FFFFFFF); }

    // Hands one event to the engine; true when the window needs drawing again.
    bool Deliver(Engine& engine, const SDL_Event& event, const std::function<void()>& onClose) {
        switch (event.type) {
        case SDL_QUIT:
            if (onClose) onClose();
            // Only sets the flag; Run leaves its loop when it next looks at it.
            stop = true;
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            GoAway();
            return false;
        case SDL_APP_DIDENTERFOREGROUND:
            away = false;
            // What was on the screen may be lost after a time in the background, so it is drawn
            // again even if the game has not changed.
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: {
                int width = 0, height = 0;
                // The event carries the size in window points, so the size in pixels is asked for
                // instead, the same measure that Attach passes on.
                OutputSize(width, height);
                engine.SetWindowSize(width, height);
                services.device->SetScreenSize(width, height);
                return true;
            }
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.FocusLost();
                return false;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                GoAway();
                return false;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                away = false;
                return true;
            case SDL_WINDOWEVENT_EXPOSED:
                return true;
            default:
                return false;
            }
        case SDL_MOUSEBUTTONDOWN:
            // A mouse event that SDL made from a touch carries SDL_TOUCH_MOUSEID. Dropping it
            // keeps one tap from arriving twice, as pointer 0 and as a finger.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                engine.PointerDown(0, ToPixels(event.button.x, event.button.y));
            // Input does not ask for drawing by itself: the next engine.Frame tells whether it
            // changed anything.
            return false;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                engine.PointerUp(0, ToPixels(event.button.x, event.button.y));
            return false;
        case SDL_MOUSEMOTION:
            // Movement counts only while the left button is held, so the engine sees drags but no
            // hovering.
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0)
                engine.PointerMove(0, ToPixels(event.motion.x, event.motion.y));
            return false;
        case SDL_FINGERDOWN:
            engine.PointerDown(TouchPointer(event.tfinger.fingerId),
                               TouchToPixels(event.tfinger.x, event.tfinger.y));
            return false;
        case SDL_FINGERMOTION:
            engine.PointerMove(TouchPointer(event.tfinger.fingerId),
                               TouchToPixels(event.tfinger.x, event.tfinger.y));
            return false;
        case SDL_FINGERUP:
            engine.PointerUp(TouchPointer(event.tfinger.fingerId),
                             TouchToPixels(event.tfinger.x, event.tfinger.y));
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            const SDL_Keycode key = event.key.keysym.sym;
            // Holding the back key sends one press, since its repeats are ignored. Backspace
            // accepts repeats, so holding it goes on erasing.
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                if (event.key.repeat == 0) engine.BackKey(down);
            } else if (key == SDLK_BACKSPACE && down) {
                engine.Erase();
            }
            return false;
        }
        case SDL_TEXTINPUT:
            // These events come because Open starts text input; the text is UTF-8 and may hold
            // several characters.
            engine.TextInput(event.text.text);
            return false;
        default:
            return false;
        }
    }

    // Saves once on the way to the background (a minimise also hides the window).
    void GoAway() {
        if (away) return;
        away = true;
        if (onBackground) onBackground();
    }

    void Draw(Engine& engine) {
        // The time includes presenting the picture. Run divides the total by the number of drawn
        // frames for its closing line in the log.
        const auto started = std::chrono::steady_clock::now();
        engine.Draw(*services.renderer);
        SDL_RenderPresent(sdlRenderer);
        figures.drawSecondsTotal +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        ++figures.drawnFrames;
    }
};

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const ScreenSettings& settings, std::string& error) {
    // Each early return below leaves what has been made so far to the destructor of Impl, and
    // error says why no window came.
    auto impl = std::make_unique<Impl>();
    // Mouse and touch are told apart by the game: neither is made from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without this, SDL asks an X11 window manager to switch compositing off for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    try {
        // Comes before the fonts, because it starts SDL_ttf and must outlive them.
        impl->libraries = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    } catch (const std::exception& e) {
        error = std::string("cannot open a window (is there a display?): ") + e.what();
        return nullptr;
    }
    try {
        impl->services.fonts = std::make_unique<FontLibrary>(settings.shareFolder / "fonts");
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    // A function of its own because the window may have to be made a second time, with the same
    // settings.
    const auto openWindow = [&] {
        impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        return impl->window != nullptr;
    };
    if (!openWindow()) {
        error = std::string("cannot open a window (is there a display?): ") + SDL_GetError();
        return nullptr;
    }
    // A null result is not yet a failure: it leads to the software renderer below, just as a
    // machine without a GPU does.
    if (HasGpuDevice()) impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    if (impl->sdlRenderer != nullptr && RasterisesOnTheCpu(impl->sdlRenderer)) {
        // A GPU interface over a CPU rasteriser is slower and several times larger than drawing in
        // software directly; start again with a window that has no GPU context at all.
        SDL_DestroyRenderer(impl->sdlRenderer);
        impl->sdlRenderer = nullptr;
        SDL_DestroyWindow(impl->window);
        impl->window = nullptr;
        if (!openWindow()) {
            error = std::string("cannot open a window (is there a display?): ") + SDL_GetError();
            return nullptr;
        }
    }
    if (impl->sdlRenderer == nullptr) {
        DebugLog::Line("No GPU: it draws in software");
        // The window's own pixels, presented as they are, not through a GPU texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (impl->sdlRenderer == nullptr) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 180, 320);
    // The icon is optional; without the file the window keeps the desktop's default. SDL copies
    // the picture, so the surface can be freed at once.
    if (SDL_Surface* icon = IMG_Load((settings.shareFolder / "UI" / "WindowIcon.png").string().c_str())) {
        SDL_SetWindowIcon(impl->window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->sdlRenderer, &info) == 0)
        impl->figures.softwareRenderer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    impl->services.renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer, *impl->services.fonts);
    impl->services.audio = std::make_shared<SdlAudio>(settings.shareFolder / "Sounds", false);
    // The callback needs the address of the Impl itself, which stays the same when the unique_ptr
    // is moved into the DesktopWindow below.
    Impl* raw = impl.get();
    impl->services.device = std::make_shared<SdlDeviceServices>(true, [raw] { raw->stop = true; });
    SDL_StartTextInput();
    return std::unique_ptr<DesktopWindow>(new DesktopWindow(std::move(impl)));
}

void DesktopWindow::Attach(Engine& engine) {
    int width = 0, height = 0;
    // Run does not do this: without Attach the engine has neither a text measurer nor the window's
    // first size.
    impl->OutputSize(width, height);
    impl->services.Attach(engine, width, height);
}

void DesktopWindow::Stop() { impl->stop = true; }
const FrameFigures& DesktopWindow::Figures() const { return impl->figures; }
int DesktopWindow::PixelWidth() const {
    // Pixels, which on a dense screen are more than the width in points that the window was opened
    // with.
    int width = 0, height = 0;
    impl->OutputSize(width, height);
    return width;
}
int DesktopWindow::PixelHeight() const {
    int width = 0, height = 0;
    impl->OutputSize(width, height);
    return height;
}

void DesktopWindow::SetOnBackground(std::function<void()> handler) {
    impl->onBackground = std::move(handler);
}

void DesktopWindow::Run(Engine& engine, const std::function<void()>& onClose) {
    using Clock = std::chrono::steady_clock;
    // A Stop made before Run is forgotten here, and Run can be called again after it has returned.
    impl->stop = false;
    auto last = Clock::now();
    // Starts true so that the first frame is drawn even if the engine reports no change.
    bool needsDraw = true;
    // ZK_TIMING=1 logs when the first frame of each scene is on screen, in steady-clock seconds, so that
    // the start-up can be timed from outside.
    const char* timing = std::getenv("ZK_TIMING");
    const bool logTiming = timing != nullptr && std::string_view(timing) == "1";
    std::string shownScene;
    bool shownAny = false;
    int stillFrames = 0; // frames in a row with nothing to draw
    while (!impl->stop && !Device::QuitRequested()) {
        // Wait for input until the next frame is due; a still screen sleeps here, it does not spin.
        const auto due = last + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(FramePeriodSeconds));
        SDL_Event event;
        while (!impl->stop) {
            // Cut to whole milliseconds, the unit SDL waits in: with 0.6 ms left the frame counts
            // as due.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
            if (left <= 0) {
                // Takes what is already queued without waiting. A frame that overran its time
                // comes straight here, so input is still delivered before the next frame.
                while (SDL_PollEvent(&event) != 0)
                    needsDraw |= impl->Deliver(engine, event, onClose);
                break;
            }
            // An event ends the wait early; the loop then works out the remaining time anew, so
            // many events do not bring the frame forward.
            if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) != 0)
                needsDraw |= impl->Deliver(engine, event, onClose);
        }
        if (impl->stop) break;
        if (impl->away) {
            // In the background the game runs no frames, as a phone runs none for a paused app: its time
            // (the answer's countdown, animations, waits) stands still, and goes on from where it was when
            // the window comes back, not from the time it was away.
            while (impl->away && !impl->stop && !Device::QuitRequested()) {
                // The timeout brings the loop back to its condition now and then, since a quit
                // request through Device need not come with an event.
                if (SDL_WaitEventTimeout(&event, AwayWaitMilliseconds) != 0)
                    needsDraw |= impl->Deliver(engine, event, onClose);
            }
            last = Clock::now();
            // Goes back to the outer condition, because the wait may have ended through a stop or
            // quit and not through the window's return.
            continue;
        }
        const auto now = Clock::now();
        const double delta = std::min(MaxFrameSeconds, std::chrono::duration<double>(now - last).count());
        // Moves on by the real time even when delta was cut, so after a stall of 2 seconds the
        // game advances 0.1 and does not catch up on the rest later.
        last = now;
        const bool changed = engine.Frame(delta);
        ++impl->figures.frames;
        // The count rises only in frames without drawing, and the comparison is for equality, so
        // Settle is called once in each still period, at the 30th such frame. The next drawing
        // starts the count again.
        if (!changed && !needsDraw && ++stillFrames == SettleAfterStillFrames)
            impl->services.renderer->Settle();
        if (changed || needsDraw) {
            stillFrames = 0;
            impl->Draw(engine);
            needsDraw = false;
            // shownAny is needed because shownScene starts empty, and so is the active name before
            // the first scene: the names alone would not show that nothing has been logged yet.
            if (logTiming && (!shownAny || Scenes::ActiveName() != shownScene)) {
                shownAny = true;
                shownScene = Scenes::ActiveName();
                DebugLog::Line(
                    "timing: scene \"" + shownScene + "\" shown at " +
                    std::to_string(std::chrono::duration<double>(Clock::now().time_since_epoch()).count()) +
                    " s");
            }
        }
    }
    // Without a drawn frame the average would divide by zero.
    if (impl->figures.drawnFrames > 0) {
        DebugLog::Line("window: " + std::to_string(impl->figures.frames) + " frames, " +
                       std::to_string(impl->figures.drawnFrames) + " drawn, " +
                       std::to_string(1000.0 * impl->figures.drawSecondsTotal /
                                      static_cast<double>(impl->figures.drawnFrames)) +
                       " ms a drawn frame" + (impl->figures.softwareRenderer ? " (software)" : ""));
    }
}

// ---------------------------------------------------------------- the message window

namespace {

// A filled rectangle with rounded corners, a row of pixels at a time.
void FillRounded(SDL_Renderer* renderer, const SDL_Rect& box, int radius) {
    for (int row = 0; row < box.h; ++row) {
        // Rows counted from the nearer of the top and bottom edges, so one formula rounds all four
        // corners.
        const int fromEdge = std::min(row, box.h - 1 - row);
        int inset = 0;
        if (fromEdge < radius) {
            // Measured from the middle of the pixel row to the centre of the corner's circle. With
            // radius 14 the first row has dy = 13.5, the root of 196 - 182.25 is about 3.7 and
            // rounds to 4, so the inset is 10. By row 13 it has shrunk to 0.
            const double dy = radius - fromEdge - 0.5;
            inset =
                radius - static_cast<int>(std::lround(std::sqrt(std::max(0.0, radius * radius - dy * dy))));
        }
        // SDL draws both end points of a line, hence the 1 taken off on the right.
        SDL_RenderDrawLine(renderer, box.x + inset, box.y + row, box.x + box.w - 1 - inset, box.y + row);
    }
}

// A null texture stands for text that has nothing to draw. The struct does not free it: whoever
// called MakeText destroys the texture before the renderer.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

// White text tinted: the font renders white on clear.
TextTexture MakeText(SDL_Renderer* renderer, FontLibrary& fonts, const std::string& text, int pixelSize,
                     bool bold, int maxWidth, int align, SDL_Color tint) {
    TextTexture made;
    const auto surface = fonts.Render(text, pixelSize, bold, maxWidth, align);
    if (!surface) return made;
    made.texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    made.width = surface->w;
    made.height = surface->h;
    // The colour is multiplied in, so white takes on exactly the tint while the alpha of the
    // letter edges stays.
    if (made.texture != nullptr) SDL_SetTextureColorMod(made.texture, tint.r, tint.g, tint.b);
    return made;
}

} // namespace

// Blocks until the message is dismissed, or until waiting for events fails, and then returns true.
// False means that no window was shown.
bool ShowMessageWindow(const std::filesystem::path& shareFolder, const MessageText& message) {
    // The game's paper, ink and action blue.
    constexpr SDL_Color Paper{0xFB, 0xF3, 0xE4, 0xFF};
    constexpr SDL_Color Ink{0x2E, 0x25, 0x20, 0xFF};
    constexpr SDL_Color Action{0x2B, 0x67, 0xC0, 0xFF};
    constexpr SDL_Color White{0xFF, 0xFF, 0xFF, 0xFF};
    constexpr int Width = 500, Margin = 28, TitleSize = 26, TextSize = 20, Gap = 14;
    constexpr int ButtonHeight = 52, ButtonRadius = 14;
    // Declared in this order so that on each way out the fonts close before the libraries end.
    std::unique_ptr<SdlLibraries> libraries;
    std::unique_ptr<FontLibrary> fonts;
    try {
        libraries = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        fonts = std::make_unique<FontLibrary>(shareFolder / "fonts");
    } catch (const std::exception&) {
        return false;
    }
    // Nobody sees a window of these drivers, and nobody would press its button.
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen") return false;
    const int textWidth = Width - 2 * Margin;
    const int titleHeight = fonts->MeasureBlock(message.title, TitleSize, true, textWidth).heightPixels;
    const int bodyHeight = fonts->MeasureBlock(message.text, TextSize, false, textWidth).heightPixels;
    const TextExtent label = fonts->MeasureLine(message.button, TextSize, true);
    // The fixed parts add up to 28 + 14 + 28 + 52 + 28 = 150, so a title 30 pixels high and a text
    // of 60 give a window of 240.
    const int height = Margin + titleHeight + Gap + bodyHeight + 2 * Gap + ButtonHeight + Margin;
    SDL_Window* window = SDL_CreateWindow(message.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, Width, height, SDL_WINDOW_HIDDEN);
    if (window == nullptr) return false;
    if (SDL_Surface* icon = IMG_Load((shareFolder / "UI" / "WindowIcon.png").string().c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    // Drawn in software onto the window's own pixels: a GPU context is not worth loading for this.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        SDL_DestroyWindow(window);
        return false;
    }
    SDL_ShowWindow(window); // once its renderer is made, which may make the window anew
    const TextTexture title = MakeText(renderer, *fonts, message.title, TitleSize, true, textWidth, 0, Ink);
    const TextTexture body = MakeText(renderer, *fonts, message.text, TextSize, false, textWidth, 0, Ink);
    // A width of 0 turns wrapping off, so the caption stays on one line, as it was measured for
    // the button's width.
    const TextTexture button = MakeText(renderer, *fonts, message.button, TextSize, true, 0, 1, White);
    // The button grows with its caption: 60 pixels of text keep the minimum of 140, while 100 give
    // 100 + 2 * 28 = 156.
    const int buttonWidth = std::max(140, label.widthPixels + 2 * Margin);
    const SDL_Rect buttonBox{Width - Margin - buttonWidth, height - Margin - ButtonHeight, buttonWidth,
                             ButtonHeight};
    // Paints the whole window anew each time, so it serves for the first picture and whenever the
    // desktop asks for a redraw.
    const auto draw = [&] {
        SDL_SetRenderDrawColor(renderer, Paper.r, Paper.g, Paper.b, Paper.a);
        SDL_RenderClear(renderer);
        const auto put = [&](const TextTexture& t, int x, int y) {
            const SDL_Rect to{x, y, t.width, t.height};
            if (t.texture != nullptr) SDL_RenderCopy(renderer, t.texture, nullptr, &to);
        };
        put(title, Margin, Margin);
        put(body, Margin, Margin + titleHeight + Gap);
        SDL_SetRenderDrawColor(renderer, Action.r, Action.g, Action.b, Action.a);
        FillRounded(renderer, buttonBox, ButtonRadius);
        put(button, buttonBox.x + (buttonBox.w - button.width) / 2,
            buttonBox.y + (buttonBox.h - button.height) / 2);
        SDL_RenderPresent(renderer);
    };
    draw();
    for (bool done = false; !done;) {
        SDL_Event event;
        // Sleeps until something happens; nothing here moves, so no frames are needed.
        if (SDL_WaitEvent(&event) == 0) break;
        switch (event.type) {
        case SDL_QUIT:
            done = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) done = true;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // Any other key leaves done false and the window open.
            done = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE ||
                   key == SDLK_AC_BACK;
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            // The window is made without high-density pixels, so mouse positions and the drawn box
            // use the same units.
            const SDL_Point at{event.button.x, event.button.y};
            done = SDL_PointInRect(&at, &buttonBox) == SDL_TRUE;
            break;
        }
        default:
            break;
        }
    }
    // Textures belong to their renderer and the renderer to the window, so they go in that order.
    for (const TextTexture* t : {&title, &body, &button})
        if (t->texture != nullptr) SDL_DestroyTexture(t->texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return true;
}

// ---------------------------------------------------------------- the offscreen screen

struct OffscreenScreen::Impl {
    std::unique_ptr<SdlLibraries> libraries;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    Services services;

    ~Impl() {
        services.Detach();
        services.renderer.reset();
        // The renderer draws into the surface's memory, so it is destroyed before the surface is
        // freed.
        if (sdlRenderer != nullptr) SDL_DestroyRenderer(sdlRenderer);
        if (surface != nullptr) SDL_FreeSurface(surface);
        services.fonts.reset();
    }
};

OffscreenScreen::OffscreenScreen(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
OffscreenScreen::~OffscreenScreen() = default;

std::unique_ptr<OffscreenScreen> OffscreenScreen::Create(const ScreenSettings& settings, std::string& error) {
    auto impl = std::make_unique<Impl>();
    try {
        // With 0 no SDL subsystem is started, neither video nor events, so this works on a machine
        // without a display. The fonts and the image library are still set up.
        impl->libraries = std::make_unique<SdlLibraries>(0);
        impl->services.fonts = std::make_unique<FontLibrary>(settings.shareFolder / "fonts");
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    impl->surface =
        SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws straight into the surface, so the finished picture can be saved without reading it
    // back from a renderer.
    if (impl->surface != nullptr) impl->sdlRenderer = SDL_CreateSoftwareRenderer(impl->surface);
    // Covers both failures, since the renderer also stays null when there is no surface.
    if (impl->sdlRenderer == nullptr) {
        error = std::string("cannot make the offscreen screen: ") + SDL_GetError();
        return nullptr;
    }
    impl->services.renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer, *impl->services.fonts);
    // Silent, so no sound device is opened, but the names of missing clips are still reported.
    impl->services.audio = std::make_shared<SdlAudio>(settings.shareFolder / "Sounds", true);
    impl->services.device = std::make_shared<SdlDeviceServices>(false, nullptr);
    return std::unique_ptr<OffscreenScreen>(new OffscreenScreen(std::move(impl)));
}

void OffscreenScreen::Attach(Engine& engine) {
    impl->services.Attach(engine, impl->surface->w, impl->surface->h);
}

std::string OffscreenScreen::SavePng(Engine& engine, const std::filesystem::path& file) {
    // Draws the engine's present state without advancing it, so the caller runs the frames it
    // wants beforehand.
    engine.Draw(*impl->services.renderer);
    // SDL may hold drawing commands back in a batch; without the flush the last of them could be
    // absent from the saved picture.
    SDL_RenderFlush(impl->sdlRenderer);
    if (IMG_SavePNG(impl->surface, file.string().c_str()) != 0)
        return "cannot write " + file.string() + ": " + IMG_GetError();
    // An empty string means success; a failure gives the message.
    return {};
}

} // namespace zk::platform
