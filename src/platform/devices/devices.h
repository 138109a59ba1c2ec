// Everything outside the game that a world is handed. All of it must outlive that world.
#pragma once

#include "platform/devices/audio.h"
#include "platform/devices/clock.h"
#include "platform/devices/culture.h"
#include "platform/devices/games_service.h"
#include "platform/devices/host.h"
#include "platform/devices/preferences.h"
#include "platform/devices/web.h"
#include "platform/log.h"

namespace clicker {

struct Devices {
    const Log& log;
    Clock& clock;
    Preferences& preferences;
    const Culture& culture;
    Audio& audio;
    Reachability& reachability;
    WebClient& web;
    GamesService& games;
    Host& host;
};

}  // namespace clicker
