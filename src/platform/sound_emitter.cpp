#include "platform/sound_emitter.h"

namespace clicker {

void SoundEmitter::Play() {
    Stop();
    if (clip) {
        voice = Device().audio.Play(*clip);
    }
}

void SoundEmitter::Stop() {
    if (voice != 0) {
        Device().audio.Stop(std::exchange(voice, 0));
    }
}

bool SoundEmitter::IsPlaying() const {
    return voice != 0 && Device().audio.IsPlaying(voice);
}

void SoundEmitter::OnDisabled() {
    // An effect rings out, so that the click of a button that leaves the scene is heard.
    if (clip && clip->isMusic) {
        Stop();
    }
}

}  // namespace clicker
