// What every scene has: a canvas on a backdrop, dialogs, the statistics bar and the two notice panels.
#pragma once

#include "platform/world.h"
#include "scenes/widget.h"

namespace clicker {

struct DialogSettings {
    std::string titleKey;  // Without one there is no ribbon.
    Vec2 size;
    float centerY = -60;  // Low enough for the tallest to clear the statistics bar.
    bool hasCloseButton = true;
};

// A hidden panel on a backdrop that swallows input.
struct Dialog : Widget {
    Ref<SceneNode> backdrop;
    Ref<Button> closeButton;

    // For a dialog that no manager opens and closes.
    void CloseByItself() const;
    Widget Ribbon(const std::string& name, const std::string& plate) const;
};

class Screen : public Widget {
public:
    Screen(World& world, const std::string& backdrop);

    // A component on an object that is never drawn and always active.
    template <typename T, typename... Args>
    T& AddManager(Args&&... args) const {
        return managers.Add<T>(std::forward<Args>(args)...);
    }
    SoundEmitter& AddSound(const std::string& name) const;

    Dialog AddDialog(const std::string& name, const DialogSettings& settings) const;
    // Adds what lies above everything else, so this comes last.
    void Finish() const;

private:
    Screen(SceneNode& canvas, SceneNode& managers);

    void AddStatistics() const;
    Dialog AddNotice(const std::string& name, const std::string& topic, const std::string& icon, bool closes) const;

    SceneNode& managers;
};

}  // namespace clicker
