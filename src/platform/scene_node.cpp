/*
 * Builds and changes the tree of scene objects. A node owns its children and components, and also
 * registers its components with the world. Changes of activity act on the whole subtree at once,
 * while destruction is only noted for the world.
 */
#include "platform/scene_node.h"

#include <algorithm>

#include "platform/world.h"

namespace clicker {
namespace {

void Collect(SceneNode& node, std::vector<SceneNode*>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.Children()) {
        Collect(*child, nodes);
    }
}

}  // namespace

// Add already uses the components list here, so that member must stay declared before transform.
SceneNode::SceneNode(World& world, SceneNode* parent, std::string name)
    : world(world), parent(parent), name(std::move(name)), transform(&Add<Transform>()) {}

// A persistent node gives the empty name to everything below it as well, because the question
// climbs through the parents.
std::string SceneNode::SceneName() const {
    if (isPersistent) {
        return {};
    }
    return parent != nullptr ? parent->SceneName() : world.SceneName();
}

SceneNode& SceneNode::AddChild(std::string childName) {
    return *children.emplace_back(std::make_unique<SceneNode>(world, this, std::move(childName)));
}

SceneNode* SceneNode::FindChild(std::string_view childName) const {
    const auto child = std::ranges::find_if(children, [&](const auto& node) { return node->name == childName; });
    return child == children.end() ? nullptr : child->get();
}

// Needs a parent, and a sibling other than this node under that same parent. The sibling is looked
// up after the erase, which shifts positions: with A, B, C, moving A above B gives B, A, C.
void SceneNode::MoveAbove(const SceneNode& sibling) {
    auto& siblings = parent->children;
    const auto from = std::ranges::find(siblings, this, &std::unique_ptr<SceneNode>::get);
    std::unique_ptr<SceneNode> self = std::move(*from);
    siblings.erase(from);
    siblings.insert(std::ranges::find(siblings, &sibling, &std::unique_ptr<SceneNode>::get) + 1, std::move(self));
}

std::vector<SceneNode*> SceneNode::Subtree() {
    std::vector<SceneNode*> nodes;
    Collect(*this, nodes);
    return nodes;
}

void SceneNode::SetActive(bool active) {
    // The exchange stores the new flag and yields the old one, so a repeated call runs no hooks.
    if (std::exchange(isActive, active) == active) {
        return;
    }
    // The list is complete before any hook runs, so nodes that a hook adds are not visited.
    for (SceneNode* node : Subtree()) {
        if (!active) {
            world.routines.StopAllOf(*node);
        }
        // By index: a hook may add components, which the next frame wakes.
        for (size_t i = 0, count = node->components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
            node->components[i]->CatchUp();
        }
    }
}

// The flag keeps a node from entering the world's list twice.
void SceneNode::Destroy() {
    if (!std::exchange(isDoomed, true)) {
        world.doomedNodes.emplace_back(this);
    }
}

// The node is set first, so the component knows its owner before either list holds it.
Component& SceneNode::Adopt(std::unique_ptr<Component> component) {
    component->node = this;
    world.components.push_back(component.get());
    return *components.emplace_back(std::move(component));
}

}  // namespace clicker
