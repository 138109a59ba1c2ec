// Components that only change how things look. They run on real time, since panels open while game time is frozen.
#pragma once

#include "localization/language.h"
#include "localization/localized_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/theme.h"

namespace clicker {

// Shows a button as ready, pressed or disabled.
class ButtonLook final : public Component {
public:
    ButtonLook(Button& button, Image& face, ButtonSkin skin) : button(button), face(face), skin(skin) {}

private:
    void Start() override { OnAfterAnimation(); }
    void OnAfterAnimation() override;

    Ref<Button> button;
    Ref<Image> face;
    ButtonSkin skin;
    bool isSunk = false;
};

// Springs its object up to full size each time it appears. It writes the scale every frame, also once at rest.
class PopIn final : public Component {
public:
    PopIn(float startScale, float seconds) : startScale(startScale), seconds(seconds) {}

private:
    void OnEnabled() override;
    void OnAnimate() override;

    float startScale;
    float seconds;
    float progress = 0;
};

// Shows a picture only while one language is chosen.
class ShownInLanguage final : public Component {
public:
    ShownInLanguage(Image& image, Language language) : image(image), language(language) {}

private:
    void Start() override { OnAfterAnimation(); }
    void OnAfterAnimation() override;

    Ref<Image> image;
    Language language;
};

// Draws its object just above a panel while that is shown, and otherwise just above another sibling.
class RaisedOverPanel final : public Component {
public:
    RaisedOverPanel(SceneNode& panel, SceneNode& ground) : panel(panel), ground(ground) {}

private:
    void OnAfterAnimation() override { Node().MoveAbove(panel->IsActiveSelf() ? *panel : *ground); }

    Ref<SceneNode> panel;
    Ref<SceneNode> ground;
};

// Ticks off the days of the ladder that lie before the one that can be claimed.
class ClaimedDayMarks final : public Component {
public:
    struct Day {
        Ref<Button> button;
        Ref<Image> prize;
        Ref<SceneNode> tick;
    };

    std::vector<Day> days;

private:
    void OnAfterAnimation() override;
};

// A line of text that shows for a few seconds, and takes no input.
class Toast final : public Component {
public:
    Toast(SceneNode& plate, LocalizedText& text) : plate(plate), text(text) {}

    void Show(const std::string& key, float seconds);
    void ShowSignInStatus(SignInStatus status);

    static constexpr float BRIEFLY = 2.5F;

private:
    void OnFrame() override;

    Ref<SceneNode> plate;
    Ref<LocalizedText> text;
    std::string pendingKey;  // Waits for the frame, because a scene that is still being built has no texts yet.
    float secondsLeft = 0;
};

}  // namespace clicker
