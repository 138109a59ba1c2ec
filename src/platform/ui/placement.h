// Where an object ends up on the canvas once its parents have had their say.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace clicker {

class SceneNode;

struct Placement {
    Vec2 center;
    Vec2 size;  // Before scaling; zero for an object without a RectArea.
    Vec2 scale{1, 1};
    std::optional<Rect> clip;  // The window of the scroll view that the object lies in.

    static Placement Of(const SceneNode& node);
    // The placement of a child of the object that has this one.
    Placement OfChild(const SceneNode& child) const;

    bool operator==(const Placement&) const = default;
    Rect Bounds() const { return {center, size * scale}; }
    bool IsClippedAway() const { return clip && !clip->Overlaps(Bounds()); }
    bool Contains(Vec2 point) const { return Bounds().Contains(point) && (!clip || clip->Contains(point)); }
};

}  // namespace clicker
