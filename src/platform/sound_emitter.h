// Plays one clip.
#pragma once

#include "platform/component.h"

namespace clicker {

class SoundEmitter final : public Component {
public:
    SoundEmitter() = default;
    explicit SoundEmitter(SoundClip clip) : clip(std::move(clip)) {}

    std::optional<SoundClip> clip;

    // Starts over if it is already playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnDisabled() override;

    Voice voice = 0;
};

}  // namespace clicker
