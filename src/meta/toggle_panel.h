// Opening and closing a panel together with the backdrop behind it.
#pragma once

#include "platform/scene_node.h"

namespace clicker {

// The backdrop follows the panel, whatever its own state was. Returns whether the panel has just been opened.
inline bool TogglePanel(const Ref<SceneNode>& panel, const Ref<SceneNode>& backdrop) {
    if (!panel) {
        return false;
    }
    const bool opens = !panel->IsActiveSelf();
    panel->SetActive(opens);
    if (backdrop) {
        backdrop->SetActive(opens);
    }
    return opens;
}

}  // namespace clicker
