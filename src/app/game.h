// One run of the game: the real devices, and the world that they are handed to.
#pragma once

#include "app/options.h"
#include "desktop/assets.h"
#include "desktop/curl_web_client.h"
#include "desktop/desktop_host.h"
#include "desktop/icu_culture.h"
#include "desktop/service_client.h"
#include "desktop/sqlite_storage.h"
#include "scenes/scenes.h"
#include "service/server.h"

namespace clicker {

// Whoever runs the frames brings the clock and the sound, and shows the picture.
class Game {
public:
    struct Surroundings {
        const Assets& assets;
        const Log& log;
        Clock& clock;
        Audio& audio;
    };

    // The first frame loads the menu. Throws, with a line fit for the player, if the game cannot start.
    Game(const Options& options, const Surroundings& surroundings, uint32_t seed);

    World& GetWorld() { return world; }
    NetworkReachability& Network() { return reachability; }
    CurlWebClient& Web() { return web; }

    // Quits the world, and keeps the progress as it then stands for the last good copy.
    void Quit();

private:
    // The shared service, or else one inside this process.
    struct Service {
        Service(const Options& options, const DataDirectory& directory, const Log& log);

        std::string url;     // Empty if the built-in one could not start.
        std::string issuer;  // Stays the same from run to run, which the built-in one's port does not.
        CoinRewardReceiver::Settings reward;
        std::optional<service::Server> builtIn;
    };

    void LoadContent(const Options& options, const Assets& assets);

    // Each stands on those before it.
    IcuCulture culture;
    DataDirectory directory;
    SqliteStorage storage;
    Preferences preferences;
    DesktopHost host;
    Service service;
    NetworkReachability reachability;
    CurlWebClient web;
    ServiceClient games;
    Content content;
    World world;
};

}  // namespace clicker
