// Preloaded into a program, this prints the time of each frame that it presents, in seconds of the steady clock.
// So the game and the bare program are timed alike, and neither knows of it.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%.6f\n", now.count());
    std::fflush(stdout);
}
