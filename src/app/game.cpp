/*
 * Puts one run of the game together. It settles which service to use, builds the devices in the
 * order in which they need each other, and hands them to the world. Then it fills the content,
 * gives it to the scenes and asks for the menu. On quitting, the world stops first and the
 * preferences are copied after it.
 */
#include "app/game.h"

#include "app/translation_file.h"
#include "desktop/webp_video.h"
#include "service/secrets.h"

namespace clicker {

Game::Service::Service(const Options& options, const DataDirectory& directory, const Log& log)
    : url(options.serviceUrl), issuer(options.serviceUrl) {
    std::string key = options.rewardKey;
    if (url.empty()) {
        issuer = "built-in";
        // A built-in service gets a new key for each run, which the server and the reward settings
        // below then share.
        key = service::RandomKey();
        try {
            builtIn.emplace(service::ServerSettings{.database = directory / "service.db", .rewardKey = key}, log);
            url = fmt::format("http://127.0.0.1:{}", builtIn->Port());
        } catch (const std::runtime_error& failure) {
            // The url stays empty in this case, and the constructor carries on.
            log.Error("The built-in service cannot start, so the game plays on without it: {}", failure.what());
        }
    }
    if (options.rewardUrl.empty()) {
        reward = {.rewardURL = url + "/reward", .secretKey = key};
    } else {
        // Another endpoint cannot know the random key made above, so it gets the one from the
        // options.
        reward = {.rewardURL = options.rewardUrl, .secretKey = options.rewardKey};
    }
}

Game::Game(const Options& options, const Surroundings& surroundings, uint32_t seed)
    : culture(options.locale),
      directory(options.dataDirectory),
      storage(directory / "preferences.db", surroundings.log),
      preferences(storage, surroundings.log),
      host(LoadOrMakeDeviceId(directory, surroundings.log), surroundings.log),
      service(options, directory, surroundings.log),
      reachability(options.network),
      web(reachability),
      games(web, service.url, TokenFile(directory, service.issuer, surroundings.log), surroundings.log),
      world({surroundings.log, surroundings.clock, preferences, culture, surroundings.audio, reachability, web, games,
             host},
            seed) {
    LoadContent(options, surroundings.assets);
    // The content must be filled by now, because the scenes are set up from it.
    AddScenes(world, content);
    world.LoadScene(MENU_SCENE);
}

void Game::Quit() {
    world.Quit();
    // Comes after the world has quit, so that anything it changes in the preferences on its way
    // out is in the copy.
    storage.RefreshLastGoodCopy(preferences.Values());
}

void Game::LoadContent(const Options& options, const Assets& assets) {
    assets.CheckComplete();
    LoadTranslationFile(assets, "en", content.english);
    LoadTranslationFile(assets, "ru", content.russian);
    content.fartVideo = std::make_shared<WebpVideo>(assets, "video/fart.webp");

    content.reward = service.reward;
    content.leaderboardId = options.leaderboardId;
    content.links = options.links;
    content.hasDeveloperPanel = options.isDeveloper;
    // The storage has already loaded by now, so it knows whether the save had to be replaced.
    // After an ordinary load no notice is set.
    if (storage.RecoveryAtLoad() == Recovery::FromLastGoodCopy) {
        content.pendingNoticeKey = "notice_save_restored";
    } else if (storage.RecoveryAtLoad() == Recovery::FromDefaults) {
        content.pendingNoticeKey = "notice_save_lost";
    }
}

}  // namespace clicker
