// Where an object stands, and how much room it takes.
#pragma once

#include "platform/component.h"
#include "platform/geometry.h"

namespace clicker {

// Every object has one. Its values are relative to the parent.
class Transform final : public Component {
public:
    Vec3 localPosition;
    Vec3 localScale = Vec3::All(1);
};

// The rectangle, centred on its object, that pictures and labels fill and that taps hit.
class RectArea final : public Component {
public:
    explicit RectArea(Vec2 size) : size(size) {}

    Vec2 size;
    bool clipsChildren = false;

    Rect LocalRect() const { return {{}, size}; }
};

}  // namespace clicker
