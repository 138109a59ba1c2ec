// Hides one panel when the button on its own object is clicked.
#pragma once

#include "platform/scene_node.h"
#include "platform/ui/button.h"

namespace clicker {

class PanelCloser final : public Component {
public:
    Ref<SceneNode> panelToClose;

    void ClosePanel();

private:
    void Start() override;
    void OnDestroyed() override;

    Ref<Button> button;
};

}  // namespace clicker
