// The settings panel: the volume, promo codes and the links to the game's pages.
#pragma once

#include <map>

#include "core/game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"

namespace clicker {

struct SocialLinks {
    std::string youtube;
    std::string telegram;
    std::string tiktok;
};

// At its start it takes over its controls: listeners that others have added to them by then are removed.
class SettingsManager final : public Component {
public:
    // Any of them may be missing.
    struct Controls {
        Ref<SceneNode> settingsPanel;
        Ref<SceneNode> darkenBackground;
        Ref<TextInput> promoCodeInput;
        Ref<Button> promoCodeSubmitButton;
        Ref<TextLabel> promoCodeFeedbackText;
        Ref<Button> youtubeButton;
        Ref<Button> telegramButton;
        Ref<Button> tiktokButton;
        Ref<Button> closeSettingsButton;
        Ref<Slider> volumeSlider;
    };

    SettingsManager(Controls controls, SocialLinks links) : controls(std::move(controls)), links(std::move(links)) {}

    void ToggleSettings();

private:
    static constexpr auto PROMO_CODE_USED_PREFIX = "PromoCode_Used_";
    static constexpr auto VOLUME_KEY = "GameVolume";

    void OnCreated() override;
    void Start() override;

    void WireControls();
    void ApplyStoredVolume();
    void OnVolumeSliderChanged(float value);

    void ConvertInputToUppercase(const std::string& currentText);
    void OnPromoCodeSubmit();
    void RedeemPromoCode(const std::string& code, int32_t amount);
    void ShowPromoCodeFeedback(const std::string& message, Color color);
    void ClearPromoCodeInput();
    void ClearPromoCodeFeedback();

    void OpenYouTube() { OpenLink("YouTube", links.youtube); }
    void OpenTelegram() { OpenLink("Telegram", links.telegram); }
    void OpenTikTok() { OpenLink("TikTok", links.tiktok); }
    void OpenLink(std::string_view site, const std::string& url);

    Controls controls;
    SocialLinks links;
    Ref<GameManager> gameManager;
    // No code holds an I, which Turkish upper-casing would make impossible to type.
    std::map<std::string, int32_t> availablePromoCodes{
        {"WELCOME", 10}, {"BOSS33", 10}, {"THUNDER", 10}, {"POWERUP", 10}, {"BEANS", 10}};
};

}  // namespace clicker
