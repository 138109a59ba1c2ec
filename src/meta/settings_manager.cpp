/*
 * Runs the settings panel: showing and hiding it, the volume slider, the links and the promo
 * codes. Start hides the panel, connects the controls and applies the stored volume; after that
 * the work is driven by the controls' events. Redeeming a code needs the GameManager found on
 * creation, and leaves a mark in the preferences that later attempts are tested against.
 */
#include "meta/settings_manager.h"

#include "meta/toggle_panel.h"
#include "platform/world.h"

namespace clicker {
namespace {

constexpr Color RED = Color::Hex(0xFF0000);
constexpr Color YELLOW = Color::Hex(0xFFEB04);
constexpr Color GREEN = Color::Hex(0x00FF00);

}  // namespace

void SettingsManager::OnCreated() {
    gameManager = GetWorld().Find<GameManager>();
    // Only logged here, since the volume and the links work without it; OnPromoCodeSubmit tests it
    // again.
    if (!gameManager) {
        Logger().Error("GameManager не найден!");
    }
}

void SettingsManager::Start() {
    // Both nodes start hidden, whatever state the scene gives them.
    for (const Ref<SceneNode>& node : {controls.settingsPanel, controls.darkenBackground}) {
        if (node) {
            node->SetActive(false);
        }
    }
    WireControls();
    ClearPromoCodeFeedback();
    ApplyStoredVolume();
}

void SettingsManager::WireControls() {
    // The event is passed as a pointer to member, so one helper serves buttons and the text input
    // alike. Listeners already present are removed first, which leaves the given operation as the
    // only one; an unassigned control is skipped.
    const auto takeOver = [this](const auto& control, auto event, auto operation) {
        if (control) {
            ((*control).*event).RemoveAll();
            ((*control).*event).Add(*this, operation);
        }
    };
    takeOver(controls.closeSettingsButton, &Button::onClick, &SettingsManager::ToggleSettings);
    takeOver(controls.promoCodeSubmitButton, &Button::onClick, &SettingsManager::OnPromoCodeSubmit);
    takeOver(controls.promoCodeInput, &TextInput::onTextChanged, &SettingsManager::ConvertInputToUppercase);
    takeOver(controls.youtubeButton, &Button::onClick, &SettingsManager::OpenYouTube);
    takeOver(controls.telegramButton, &Button::onClick, &SettingsManager::OpenTelegram);
    takeOver(controls.tiktokButton, &Button::onClick, &SettingsManager::OpenTikTok);
}

void SettingsManager::ToggleSettings() {
    if (TogglePanel(controls.settingsPanel, controls.darkenBackground)) {
        ClearPromoCodeInput();
        ClearPromoCodeFeedback();
    }
}

void SettingsManager::ApplyStoredVolume() {
    if (!controls.volumeSlider) {
        Logger().Warning("SettingsManager: Ссылка на VolumeSlider не назначена в инспекторе!");
        return;
    }
    // With nothing stored the volume is 1.
    const float stored = Store().GetFloat(VOLUME_KEY, 1);
    Logger().Info("SettingsManager: Загружена громкость: {}", Device().culture.FormatNumber(stored));
    GetWorld().SetVolume(stored);
    // Read back instead of reusing the stored number, so the slider shows the volume that the
    // world really holds.
    const float volume = GetWorld().Volume();
    Logger().Info("SettingsManager: Общая громкость: {}", Device().culture.FormatNumber(volume));

    // The listener comes last, so that showing the volume does not write it.
    Slider& slider = *controls.volumeSlider;
    slider.SetValue(volume);
    slider.onValueChanged.RemoveAll();
    slider.onValueChanged.Add(*this, &SettingsManager::OnVolumeSliderChanged);
    Logger().Info("SettingsManager: Ползунок громкости подключен.");
}

void SettingsManager::OnVolumeSliderChanged(float value) {
    GetWorld().SetVolume(value);
    Store().SetFloat(VOLUME_KEY, value);
    Logger().Info("SettingsManager: Громкость изменена ползунком: {}. Сохранено.",
                  Device().culture.FormatNumber(value));
}

void SettingsManager::ConvertInputToUppercase(const std::string& currentText) {
    // An empty text, such as ClearPromoCodeInput leaves, needs no conversion.
    if (!controls.promoCodeInput || currentText.empty()) {
        return;
    }
    const std::string upper = Device().culture.ToUpper(currentText);
    // Writing only when the text differs ends the chain if SetText raises onTextChanged again:
    // "ab" is replaced by "AB", and the next call finds both equal. The caret is moved only after
    // such a replacement.
    if (controls.promoCodeInput->Text() != upper) {
        controls.promoCodeInput->SetText(upper);
        controls.promoCodeInput->MoveCaretToEnd();
    }
}

void SettingsManager::OnPromoCodeSubmit() {
    if (!gameManager) {
        Logger().Error("GameManager не назначен! Невозможно обработать промокод.");
        return;
    }
    // A missing input field counts as an empty code. An empty code that is not in the table is
    // refused like any other, but not logged.
    const std::string code = controls.promoCodeInput ? controls.promoCodeInput->Text() : "";
    const auto offer = availablePromoCodes.find(code);
    if (offer == availablePromoCodes.end()) {
        ShowPromoCodeFeedback("Invalid promo code", RED);
        if (!code.empty()) {
            Logger().Info("Введен неверный промокод: '{}'", code);
        }
    } else if (Store().GetInt(PROMO_CODE_USED_PREFIX + code) != 0) {
        // RedeemPromoCode writes 1 as the mark, and here every value other than 0 counts as used.
        ShowPromoCodeFeedback("Promo code already used", YELLOW);
        Logger().Info("Промокод '{}' уже использован.", code);
    } else {
        RedeemPromoCode(code, offer->second);
    }
}

void SettingsManager::RedeemPromoCode(const std::string& code, int32_t amount) {
    // The coins and the mark are stored together, so no crash can pay one code twice.
    const Preferences::Batch batch(Store());
    gameManager->ChangeCoins(amount);
    // The key is the prefix followed by the code itself and must match the one that
    // OnPromoCodeSubmit reads, or the mark would not be found.
    Store().SetInt(PROMO_CODE_USED_PREFIX + code, 1);
    Store().Save();
    ShowPromoCodeFeedback(fmt::format("You received {} coins", amount), GREEN);
    Logger().Info("Промокод '{}' использован. Получено {} монет.", code, amount);
    // Only the input is cleared; the feedback stays, so that the amount can still be read.
    ClearPromoCodeInput();
}

// Without a feedback label the message is dropped, and the outcome of the code does not depend on
// it.
void SettingsManager::ShowPromoCodeFeedback(const std::string& message, Color color) {
    if (controls.promoCodeFeedbackText) {
        controls.promoCodeFeedbackText->color = color;
        controls.promoCodeFeedbackText->text = message;
    }
}

void SettingsManager::ClearPromoCodeInput() {
    if (controls.promoCodeInput) {
        controls.promoCodeInput->SetText("");
    }
}

void SettingsManager::ClearPromoCodeFeedback() {
    if (controls.promoCodeFeedbackText) {
        controls.promoCodeFeedbackText->text.clear();
    }
}

// The site name serves only the log, and nothing is logged when the host reports that the link was
// not opened.
void SettingsManager::OpenLink(std::string_view site, const std::string& url) {
    if (Device().host.OpenLink(url)) {
        Logger().Info("Открыта ссылка на {}.", site);
    }
}

}  // namespace clicker
