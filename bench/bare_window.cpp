// The floor under the game's window figures: an empty SDL window of the game's size, drawn the way the
// game draws without a GPU, then left still. bench/window-figures runs it beside the game.
//   bench_bare_window [--size WxH] [--frames N]
// Prints "drawn N frames: X ms a frame" once the frames are drawn, then "still" and waits (without
// spinning) until the window is closed, so its memory and CPU can be read from outside.
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int width = 540, height = 960, frames = 300;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--size") == 0) {
            if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoi(argv[i + 1]);
        } else {
            std::fprintf(stderr, "bench_bare_window: unknown flag %s\n", argv[i]);
            return 2;
        }
    }
    // The window's own pixels, as the game presents them without a GPU: no OpenGL context is tried.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    // Each frame covers the whole window (the game's background does too) and presents it.
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {}
        SDL_SetRenderDrawColor(renderer, 250, 244, 228, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawColor(renderer, 60, 110, 200, 255);
        const SDL_Rect card{width / 8 + frame % 16, height / 3, width * 3 / 4, height / 6};
        SDL_RenderFillRect(renderer, &card);
        SDL_RenderPresent(renderer);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("drawn %d frames: %.3f ms a frame\nstill\n", frames,
                frames > 0 ? 1000.0 * seconds / frames : 0.0);
    std::fflush(stdout);
    // Still: sleeps in the event queue as the game's loop does between frames.
    for (bool open = true; open;) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 16) != 0 && event.type == SDL_QUIT) open = false;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
