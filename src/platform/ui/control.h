// Whatever takes pointer input, and so keeps it from everything that lies below.
#pragma once

#include "platform/component.h"
#include "platform/ui/draw_list.h"

namespace clicker {

// Every press is followed by any number of drags and exactly one release.
class Control : public Component {
public:
    virtual bool Covers(Vec2 point, const Placement& placement) const { return placement.Contains(point); }

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    // A click is a press that also ended on this control, without having become a scroll.
    virtual void OnRelease(bool /*isClick*/) {}
};

// Dims the whole window and swallows its input.
class Backdrop final : public Control {
public:
    explicit Backdrop(Color color) : color(color) {}

    bool Covers(Vec2 /*point*/, const Placement& /*placement*/) const override { return true; }
    void Draw(DrawList& list, const Placement& /*placement*/) const override { list.Add({VeilDraw{}, {}, color}); }

private:
    Color color;
};

}  // namespace clicker
