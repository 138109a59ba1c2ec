// Plays a video clip into a texture, on real time.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/devices/video.h"

namespace clicker {

class VideoPlayer final : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    std::shared_ptr<RenderTexture> targetTexture;

    // Begins at the start of the clip, unless it is already playing.
    void Play();
    void Stop();

private:
    void OnAnimate() override;
    void OnDisabled() override { Stop(); }

    std::optional<Seconds> position;  // Set while playing.
};

}  // namespace clicker
