// Keeps the label on its own object in the current language.
#pragma once

#include "platform/ui/text_label.h"

namespace clicker {

class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string translationKey = {}) : translationKey(std::move(translationKey)) {}

    const std::string& TranslationKey() const { return translationKey; }
    void SetTranslationKey(const std::string& key);
    void UpdateText();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;
    void OnDisabled() override;

    void TrySubscribeAndApplyText();
    void ReportWhatIsMissing() const;

    // While this is empty, UpdateText leaves the label as it is.
    std::string translationKey;
    Ref<TextLabel> labelText;
    // True from the Add in TrySubscribeAndApplyText until the matching Remove in OnDisabled; the
    // two must change it together with the event.
    bool isSubscribed = false;
};

}  // namespace clicker
