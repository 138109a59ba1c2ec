/*
 * Plays effects on a fixed set of mixer channels and music on its separate stream, or falls back
 * to silence when sound cannot be opened. Each Play returns a new voice number, and Stop and
 * IsPlaying map it back to the music or to the channel that last received it.
 */
#include "desktop/mixer_audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "desktop/sdl.h"

namespace clicker {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int EFFECT_CHANNELS = 8;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Left alone, ALSA fills standard error with its own complaints about a machine without a sound card.
void QuietAlsa() {
    // Looked up at run time among the loaded libraries, so the program need not link to ALSA; if
    // the function is absent, nothing happens.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
    }
}

class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Assets& assets) : assets(assets) { Mix_AllocateChannels(EFFECT_CHANNELS); }

    Voice Play(const SoundClip& clip) override {
        const Voice voice = ++lastVoice;
        if (clip.isMusic) {
            // The new music loads before the old is freed, so a failed load leaves the old one
            // playing. The -1 below repeats it endlessly.
            music.reset(Loaded(Mix_LoadMUS(assets.PathOf(clip.file).c_str()), clip));
            Mix_PlayMusic(music.get(), -1);
            // Only the latest music has a voice; earlier music voices match nothing.
            musicVoice = voice;
        } else if (const int channel = Mix_PlayChannel(-1, Effect(clip), 0); channel >= 0) {
            // Overwrites the channel's former voice, so stopping an old effect cannot cut off a
            // newer one.
            channelVoices.at(channel) = voice;
        }
        return voice;
    }

    void Stop(Voice voice) override {
        if (voice == musicVoice) {
            // Freeing the music also halts it.
            music.reset();
        } else if (const int channel = ChannelOf(voice); channel < EFFECT_CHANNELS) {
            Mix_HaltChannel(channel);
        }
    }

    // Paused sounds still count as playing.
    bool IsPlaying(Voice voice) const override {
        if (voice == musicVoice) {
            return Mix_PlayingMusic() != 0;
        }
        const int channel = ChannelOf(voice);
        return channel < EFFECT_CHANNELS && Mix_Playing(channel) != 0;
    }

    void SetVolume(float volume) override {
        // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
        const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        Mix_Volume(-1, level);
        Mix_VolumeMusic(level);
    }

    void SetPaused(bool paused) override {
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
        }
    }

private:
    struct Device {
        Device() {
            if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) != 0) {
                throw SdlError("No sound device");
            }
        }
        ~Device() {
            Mix_CloseAudio();
            Mix_Quit();
        }
    };

    template <typename T>
    T* Loaded(T* sound, const SoundClip& clip) const {
        if (sound == nullptr) {
            throw AssetError(assets.PathOf(clip.file), SDL_GetError());
        }
        return sound;
    }

    Mix_Chunk* Effect(const SoundClip& clip) {
        // Each file is loaded once and kept. If loading throws, the entry stays empty and the next
        // call tries again.
        auto& chunk = effects[clip.file];
        if (!chunk) {
            chunk.reset(Loaded(Mix_LoadWAV(assets.PathOf(clip.file).c_str()), clip));
        }
        return chunk.get();
    }

    // EFFECT_CHANNELS if no channel has it.
    int ChannelOf(Voice voice) const {
        return static_cast<int>(std::ranges::find(channelVoices, voice) - channelVoices.begin());
    }

    const Assets& assets;
    // The order of these members matters: the subsystem starts before the device opens, and the
    // effects and music are freed before it closes.
    SdlSubsystem subsystem{SDL_INIT_AUDIO, "No sound system"};
    Device device;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;
    Owned<Mix_Music, Mix_FreeMusic> music;
    Voice lastVoice = 0;
    Voice musicVoice = 0;
    std::array<Voice, EFFECT_CHANNELS> channelVoices{};
};

}  // namespace

std::unique_ptr<Audio> OpenAudio(const Assets& assets, const Log& log) {
    QuietAlsa();
    try {
        return std::make_unique<MixerAudio>(assets);
    } catch (const SdlError& failure) {
        log.Info("The game plays silently. {}", failure.what());
        return std::make_unique<SilentAudio>();
    }
}

}  // namespace clicker
