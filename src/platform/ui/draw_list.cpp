/*
 * Turns the scene tree into a flat list of draw commands, depth first, with an object's own
 * components ahead of its children, so that what comes later lies on top.
 */
#include "platform/ui/draw_list.h"

#include "platform/world.h"

namespace clicker {

DrawList DrawList::Of(const World& world) {
    DrawList list;
    for (const auto& top : world.TopNodes()) {
        list.AddSubtree(*top, {});
    }
    return list;
}

// Not inline: g++ 12 would then warn, wrongly, of uninitialised alternatives wherever a command is made.
void DrawList::Add(DrawCommand command) {
    commands.push_back(std::move(command));
}

void DrawList::AddSubtree(const SceneNode& node, const Placement& parent) {
    if (!node.IsActiveSelf()) {
        return;
    }
    const Placement placement = parent.OfChild(node);
    // Nothing below a clipped object is visited, so a child that reaches back into the window is
    // dropped as well.
    if (placement.IsClippedAway()) {
        return;
    }
    for (const auto& component : node.Components()) {
        if (component->IsEnabled()) {
            component->Draw(*this, placement);
        }
    }
    for (const auto& child : node.Children()) {
        AddSubtree(*child, placement);
    }
}

}  // namespace clicker
