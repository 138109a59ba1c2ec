// Sound through SDL_mixer.
#pragma once

#include <memory>

#include "desktop/assets.h"
#include "platform/devices/audio.h"
#include "platform/log.h"

namespace clicker {

// Silent where there is no sound device. Playing a clip that cannot be loaded throws an AssetError.
std::unique_ptr<Audio> OpenAudio(const Assets& assets, const Log& log);

}  // namespace clicker
