// Plays a sound when the button on its own object is clicked.
#pragma once

#include "platform/sound_emitter.h"

namespace clicker {

class ButtonClickListener final : public Component {
public:
    // If the scene sets none, the one on this object is used.
    Ref<SoundEmitter> clickSoundSource;

    void PlayClickSound();

private:
    void Start() override;
};

}  // namespace clicker
