// Multiplies the scale that an animation gives its object.
#pragma once

#include "platform/scene_node.h"

namespace clicker {

// Use it only where an animation rewrites the scale every frame: anywhere else the factor compounds.
class LegacyAnimatedScaler final : public Component {
public:
    float overallScale = 1;

    void SetOverallScale(float newScale) { overallScale = newScale; }

private:
    void OnAfterAnimation() override {
        animatedScale = Node().GetTransform().localScale;
        Node().GetTransform().localScale = animatedScale * overallScale;
    }

    Vec3 animatedScale;
};

}  // namespace clicker
