/*
 * Works out where an object lies on the canvas by applying each ancestor's offset, scale and clip
 * from the top node down.
 */
#include "platform/ui/placement.h"

#include "platform/scene_node.h"

namespace clicker {

Placement Placement::Of(const SceneNode& node) {
    return (node.Parent() != nullptr ? Of(*node.Parent()) : Placement{}).OfChild(node);
}

Placement Placement::OfChild(const SceneNode& child) const {
    const Transform& transform = child.GetTransform();
    const auto* area = child.Get<RectArea>();
    // The offset is scaled by the parent alone: under a parent at 100 with scale 2, an offset of
    // 10 lands at 120.
    Placement placed{.center = center + transform.localPosition.Flat() * scale,
                     .size = area != nullptr ? area->size : Vec2{},
                     .scale = scale * transform.localScale.Flat(),
                     .clip = clip};
    if (area != nullptr && area->clipsChildren) {
        placed.clip = placed.Bounds();
    }
    return placed;
}

}  // namespace clicker
