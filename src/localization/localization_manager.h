// Owns the choice of language for the whole run, and answers for its texts.
#pragma once

#include <unordered_map>

#include "localization/language.h"
#include "localization/localization_data.h"
#include "platform/component.h"
#include "platform/event.h"

namespace clicker {

class LocalizationManager final : public Component {
public:
    static inline Ref<LocalizationManager> Instance;

    Ref<LocalizationData> englishLocalizationData;
    Ref<LocalizationData> russianLocalizationData;
    // Raised once before the first frame, and after each real change.
    Event<> OnLanguageChanged;

    Language CurrentLanguage() const { return currentLanguage; }
    // Always yields a text, if only MissingKeyText.
    std::string GetTranslation(const std::string& key);
    void SetLanguage(Language newLanguage);

private:
    static constexpr auto LANGUAGE_KEY = "SelectedLanguage";

    void OnCreated() override;
    void Start() override;

    void LoadLanguagePreference();
    void SaveLanguagePreference();
    void LoadTranslations();
    void RefreshStatistics();
    // The other language's table never stands in for a missing one.
    const LocalizationData* CurrentData() const;

    Language currentLanguage = Language::Russian;
    std::unordered_map<std::string, std::string> currentTranslations;
};

}  // namespace clicker
