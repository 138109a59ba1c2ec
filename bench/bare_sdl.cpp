// bare-sdl ASSETS FONT: the yardstick. It opens sound and a window, and draws a backdrop, one 400-pixel picture and
// thirty ready-made labels, frame after frame, as fast as it can.
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "desktop/sdl.h"

namespace clicker {
namespace {

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
// Centred across the window: (540 - 400) / 2 leaves 70 pixels on either side.
constexpr SDL_Rect PICTURE{70, 315, 400, 400};
constexpr int LABELS = 30;

// The part of a backdrop that the game shows in a window of this shape.
constexpr auto BACKDROP_TAG = R"(<svg width="540" height="960" viewBox="1380 300 1080 1920">)";
constexpr auto PICTURE_TAG = R"(<svg width="400" height="400" viewBox="0 0 512 512">)";

// Takes over the surface, which the local owner holds until the texture is made, so a caller must
// first read whatever it still needs from it.
Texture Upload(SDL_Renderer* renderer, SDL_Surface* pixels) {
    const Surface surface(Required(pixels, "Cannot rasterise"));
    return Texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
}

Texture LoadPicture(SDL_Renderer* renderer, const std::string& file, const char* openingTag) {
    std::ostringstream original;
    original << std::ifstream(file).rdbuf();
    // Everything up to the first '>' gives way to the new tag, which sets the size and the crop of
    // the drawing. The file must therefore begin with its svg tag: with an XML declaration in
    // front, only that would be cut.
    const std::string text = openingTag + original.str().substr(original.str().find('>') + 1);
    // The stream reads the text in place, so the text has to outlive this call. The final 1 has
    // SDL_image close the stream.
    return Upload(renderer, IMG_Load_RW(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), 1));
}

void Run(const std::string& assets, const std::string& fontFile) {
    const SdlSubsystem subsystems(SDL_INIT_VIDEO | SDL_INIT_AUDIO, "Cannot start SDL");
    Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024);
    TTF_Init();
    // SDL looks at this hint when a texture is made, so it has to be set before the first upload.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("Bare", 0, 0, WIDTH, HEIGHT, 0));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        Required(SDL_CreateRenderer(window.get(), -1, 0), "Window"));

    const Texture backdrop = LoadPicture(renderer.get(), assets + "/pictures/backdrops/world1.svg", BACKDROP_TAG);
    // The backdrop fills the window, so it needs no blending and also stands in for clearing the
    // last frame.
    SDL_SetTextureBlendMode(backdrop.get(), SDL_BLENDMODE_NONE);
    const Texture picture = LoadPicture(renderer.get(), assets + "/pictures/bosses/10.svg", PICTURE_TAG);
    const Owned<TTF_Font, TTF_CloseFont> font(Required(TTF_OpenFont(fontFile.c_str(), 32), "Cannot open the font"));
    std::vector<std::pair<Texture, SDL_Rect>> labels;
    for (int i = 0; i < LABELS; ++i) {
        SDL_Surface* text = TTF_RenderUTF8_Blended(font.get(), std::to_string(100 + i).c_str(), {255, 255, 255, 255});
        // Five columns and six rows: label 7 lands at x = 60 + 2 * 90 = 240 and y = 280 + 1 * 70 =
        // 350. The size is read here because Upload takes the surface away.
        const SDL_Rect place{60 + i % 5 * 90, 280 + i / 5 * 70, text->w, text->h};
        labels.emplace_back(Upload(renderer.get(), text), place);
    }

    while (SDL_QuitRequested() == SDL_FALSE) {
        SDL_RenderCopy(renderer.get(), backdrop.get(), nullptr, nullptr);
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, &PICTURE);
        for (const auto& [label, place] : labels) {
            SDL_RenderCopy(renderer.get(), label.get(), nullptr, &place);
        }
        SDL_RenderPresent(renderer.get());
    }
}

}  // namespace
}  // namespace clicker

int main(int argc, char** argv) {
    if (argc != 3) {
        return EXIT_FAILURE;
    }
    clicker::Run(argv[1], argv[2]);
}
