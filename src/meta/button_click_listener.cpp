/*
 * Connects the button on its own node to a sound emitter, taking one from the same node if none
 * was assigned. The handler is added even when no emitter is found; a click is then silent.
 */
#include "meta/button_click_listener.h"

#include "platform/scene_node.h"
#include "platform/ui/button.h"

namespace clicker {

void ButtonClickListener::Start() {
    if (auto* button = Node().Get<Button>()) {
        button->onClick.Add(*this, &ButtonClickListener::PlayClickSound);
    } else {
        Logger().Error("Компонент Button не найден на этом объекте!");
    }
    if (!clickSoundSource) {
        clickSoundSource = Node().Get<SoundEmitter>();
    }
    if (!clickSoundSource) {
        Logger().Error("SoundEmitter не назначен и не найден на этом объекте!");
    }
}

void ButtonClickListener::PlayClickSound() {
    if (clickSoundSource) {
        clickSoundSource->Play();
    }
}

}  // namespace clicker
