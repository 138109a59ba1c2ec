// A named object of a scene: a place in the hierarchy, and the components on it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/transform.h"

namespace clicker {

class SceneNode final : public Referent {
public:
    // Use World::AddNode or AddChild.
    SceneNode(World& world, SceneNode* parent, std::string name);

    World& GetWorld() const { return world; }
    const std::string& Name() const { return name; }
    // Empty for an object that outlives scenes.
    std::string SceneName() const;
    Transform& GetTransform() const { return *transform; }

    SceneNode* Parent() const { return parent; }
    // Later children are drawn over earlier ones.
    const std::vector<std::unique_ptr<SceneNode>>& Children() const { return children; }
    SceneNode& AddChild(std::string childName);
    // Direct children only, active or not.
    SceneNode* FindChild(std::string_view childName) const;
    // Makes this the child that follows another of the same parent.
    void MoveAbove(const SceneNode& sibling);

    // This object and all below it, active or not, each parent before its children.
    std::vector<SceneNode*> Subtree();

    // Runs no hook yet, so the caller can go on to fill in the component's fields.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <typename T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // The first in the order of Subtree.
    template <typename T>
    T* GetInSubtree() {
        for (const SceneNode* node : Subtree()) {
            if (T* found = node->Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* GetInAncestors() const {
        T* found = Get<T>();
        return found != nullptr || parent == nullptr ? found : parent->GetInAncestors<T>();
    }

    // The object's own flag, whatever its parents' are.
    bool IsActiveSelf() const { return isActive; }
    bool IsActiveInHierarchy() const { return isActive && (parent == nullptr || parent->IsActiveInHierarchy()); }
    void SetActive(bool active);

    // Lets an object at the top of the hierarchy survive scene changes.
    void KeepAcrossScenes() { isPersistent = true; }

    // Takes effect at the end of the frame. Until then the object is doomed: still there, but nothing on it starts.
    void Destroy();
    bool IsDoomed() const { return isDoomed || (parent != nullptr && parent->IsDoomed()); }

private:
    friend class World;

    Component& Adopt(std::unique_ptr<Component> component);

    World& world;
    SceneNode* parent;
    std::string name;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneNode>> children;
    Transform* transform;
    bool isActive = true;
    bool isPersistent = false;
    bool isDoomed = false;
};

}  // namespace clicker
