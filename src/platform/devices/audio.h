// Sound output.
#pragma once

#include <cstdint>
#include <string>

namespace clicker {

struct SoundClip {
    std::string file;      // Relative to the assets.
    bool isMusic = false;  // Music is streamed and loops, one piece at a time.
};

// One playing of a clip. No number is used twice, and 0 is none.
using Voice = uint64_t;

class Audio {
public:
    virtual ~Audio() = default;

    virtual Voice Play(const SoundClip& clip) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    // The world sees to it that this lies between 0 and 1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Stands in where there is no sound device.
class SilentAudio final : public Audio {
public:
    Voice Play(const SoundClip& /*clip*/) override { return 0; }
    void Stop(Voice /*voice*/) override {}
    bool IsPlaying(Voice /*voice*/) const override { return false; }
    void SetVolume(float /*volume*/) override {}
    void SetPaused(bool /*paused*/) override {}
};

}  // namespace clicker
