// Plays the real game as a person would, on a clock of its own: sixty frames to the second, unpaced.
#pragma once

#include "app/game.h"
#include "desktop/window.h"

namespace clicker {

struct PlayerSettings {
    Instant now;
    uint32_t seed = 1;
    // A real window with sound, and every frame drawn. Otherwise only screenshots are, and no display is needed.
    bool hasWindow = false;
    PixelSize size{540, 960};
    // Takes the sound if given, so that a test can listen.
    std::shared_ptr<Audio> audio;
};

// An operation that cannot be carried out throws a std::runtime_error that says what was found.
class Player {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    // Starts the game and runs its first frame. The log must outlive the player.
    Player(const Options& options, const PlayerSettings& settings, const Log& log);

    World& GetWorld() { return game.GetWorld(); }
    ManualClock& GetClock() { return clock; }

    void RunFrame(std::span<const InputEvent> input = {});
    void Wait(double seconds);
    // Runs frames until no web request is outstanding.
    void Settle();
    void Pause(double seconds);
    void SetOnline(bool online);
    void Quit() { game.Quit(); }

    // A path is an object's name, or the end of its path, as in "ShopPanel/CloseButton". Of several, a shown one wins.
    SceneNode& Find(const std::string& path);
    bool IsShown(const std::string& path) { return Find(path).IsActiveInHierarchy(); }
    // Of a label, of a text input, or of the first label within the object.
    std::string TextOf(const std::string& path);

    // Scrolls the object into view and taps its centre. Whatever lies on top gets the tap.
    void Tap(const std::string& path);
    void TapAt(Vec2 point) { Drag(point, point); }
    void Slide(const std::string& path, float fraction);
    void Type(const std::string& text);
    void Screenshot(const std::filesystem::path& file);

private:
    SceneNode& FindShown(const std::string& path);
    void Drag(Vec2 from, Vec2 to);

    bool drawsFrames;
    Assets assets = Assets::OfThisProgram();
    ManualClock clock;
    std::shared_ptr<Audio> audio;
    Game game;
    Window window;
};

}  // namespace clicker
