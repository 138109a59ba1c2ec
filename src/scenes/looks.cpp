/*
 * Implements the components that animate or restyle widgets. Most of them read the current state
 * each frame, such as a button's or the chosen language, and write the matching look, so nobody
 * has to notify them. The toast is the exception: callers hand it a message, and its next frame
 * displays it.
 */
#include "scenes/looks.h"

#include "localization/localization_manager.h"

namespace clicker {
namespace {

// A frame that loads pictures is long, and an animation should not spend itself in it.
constexpr float LONGEST_STEP_SECONDS = 0.05F;

// From 0 to 1, overshooting a little before it settles.
float Spring(float t) {
    // Gives exactly 0 at t = 0 and 1 at t = 1. Halfway it is already 1 + 0.25 * 0.35 = 1.0875, and
    // it peaks near 1.1.
    const float rest = t - 1;
    return 1 + rest * rest * (2.7F * rest + 1.7F);
}

}  // namespace

void ButtonLook::OnAfterAnimation() {
    const char* ready = button->IsPressed() ? skin.pressed : skin.normal;
    face->picture = button->interactable ? ready : skin.disabled;
    // The exchange stores the new state and yields the old one, so the children move only when it
    // changes; moving them every frame would make them drift.
    if (std::exchange(isSunk, button->IsPressed()) != button->IsPressed()) {
        for (const auto& child : Node().Children()) {
            child->GetTransform().localPosition.y += isSunk ? -theme::BUTTON_LIFT : theme::BUTTON_LIFT;
        }
    }
}

void PopIn::OnEnabled() {
    progress = 0;
    Node().GetTransform().localScale = Vec3::All(startScale);
}

void PopIn::OnAnimate() {
    // After a frame of 0.2 seconds the animation advances by only 0.05.
    progress = std::min(1.0F, progress + std::min(Time().RealDelta(), LONGEST_STEP_SECONDS) / seconds);
    Node().GetTransform().localScale = Vec3::All(std::lerp(startScale, 1.0F, Spring(progress)));
}

void ShownInLanguage::OnAfterAnimation() {
    const auto& manager = LocalizationManager::Instance;
    image->SetEnabled(manager && manager->CurrentLanguage() == language);
}

void ClaimedDayMarks::OnAfterAnimation() {
    bool isClaimed = true;
    for (const Day& day : days) {
        // Once one button can be pressed, this stays false for the rest, so later days that cannot
        // be pressed yet get no tick.
        isClaimed = isClaimed && !day.button->interactable;
        day.prize->tint = isClaimed ? theme::FADED : Color{};
        day.tick->SetActive(isClaimed);
    }
}

void Toast::Show(const std::string& key, float seconds) {
    // A new message replaces one that is still showing, along with its remaining time.
    pendingKey = key;
    secondsLeft = seconds;
}

void Toast::ShowSignInStatus(SignInStatus status) {
    Show(status == SignInStatus::Success ? "notice_signed_in" : "notice_sign_in_failed", BRIEFLY);
}

void Toast::OnFrame() {
    secondsLeft = std::max(0.0F, secondsLeft - std::min(Time().RealDelta(), LONGEST_STEP_SECONDS));
    plate->SetActive(secondsLeft > 0);
    if (!pendingKey.empty()) {
        // Taking the key out leaves it empty, so the text is set once for each message.
        text->SetTranslationKey(std::exchange(pendingKey, {}));
    }
}

}  // namespace clicker
