/*
 * Holds the texts of the chosen language in a hash map and tells listeners when the choice
 * changes. On creation the stored language is read and its table is copied into the map. Lookups
 * go to the map first and fall back to the table on a miss. A change of language stores the
 * choice, rebuilds the map, raises the event and finally has the GameManager redraw its
 * statistics. Everything here follows currentLanguage, so it must be set before the table is
 * chosen.
 */
#include "localization/localization_manager.h"

#include "core/game_manager.h"
#include "platform/world.h"

namespace clicker {

void LocalizationManager::OnCreated() {
    // A second instance removes its own node and returns before it touches Instance, the stored
    // choice or the map, so the first one stays in charge.
    if (Instance && Instance.Get() != this) {
        Logger().Warning("LocalizationManager: Обнаружен дубликат экземпляра. Уничтожаем {}.", Node().Name());
        Node().Destroy();
        return;
    }
    Instance = this;
    Node().KeepAcrossScenes();
    Logger().Info("LocalizationManager: Экземпляр создан.");
    // This has to come before LoadTranslations, which picks its table by the language read here.
    LoadLanguagePreference();
    Logger().Info("LocalizationManager: LoadLanguagePreference завершен. currentLanguage = {}.",
                  NameOf(currentLanguage));
    LoadTranslations();
}

void LocalizationManager::Start() {
    Logger().Info("LocalizationManager: Первое оповещение о языке.");
    OnLanguageChanged.Raise();
    Logger().Info("LocalizationManager: Подписчики оповещены.");
}

std::string LocalizationManager::GetTranslation(const std::string& key) {
    if (const auto known = currentTranslations.find(key); known != currentTranslations.end()) {
        return known->second;
    }
    // The row may have entered the table after the map was built.
    const LocalizationData* data = CurrentData();
    // A missing table gives an empty string, so the test below handles no table, an empty text and
    // the missing-key text in one branch.
    std::string result = data != nullptr ? data->GetTranslation(key, Logger()) : "";
    if (result.empty() || result == MissingKeyText(key)) {
        Logger().Warning("LocalizationManager: Translation key '{}' not found in loaded data for language '{}'!", key,
                         NameOf(currentLanguage));
        return MissingKeyText(key);
    }
    // Only a hit is stored. A missed key is looked up in the table again on the next call, and so
    // is found once its row exists.
    currentTranslations[key] = result;
    Logger().Info("LocalizationManager: Ключ '{}' найден в данных и добавлен в словарь. Возвращаем '{}'", key, result);
    return result;
}

void LocalizationManager::SetLanguage(Language newLanguage) {
    const std::string name = NameOf(newLanguage);
    Logger().Info("LocalizationManager: SetLanguage вызван. Попытка сменить язык на {}. Текущий язык: {}", name,
                  NameOf(currentLanguage));
    // Choosing the current language again stores nothing, rebuilds nothing and raises no event.
    if (newLanguage == currentLanguage) {
        Logger().Info("LocalizationManager: Язык уже {}. Смена не требуется.", name);
        return;
    }
    currentLanguage = newLanguage;
    Logger().Info("LocalizationManager: Язык изменен на {}.", name);
    SaveLanguagePreference();
    LoadTranslations();
    // Raised after the map is rebuilt, because LocalizedText answers by calling GetTranslation at
    // once and would otherwise pick up texts of the old language.
    OnLanguageChanged.Raise();
    RefreshStatistics();
    Logger().Info("LocalizationManager: Метод SetLanguage завершен для языка {}.", name);
}

void LocalizationManager::LoadLanguagePreference() {
    // Russian is the default when nothing is stored.
    currentLanguage = Language{Store().GetInt(LANGUAGE_KEY, static_cast<int32_t>(Language::Russian))};
    Logger().Info("LocalizationManager: Язык {} {}.", NameOf(currentLanguage),
                  Store().HasKey(LANGUAGE_KEY) ? "прочитан из настроек" : "выбран по умолчанию");
}

void LocalizationManager::SaveLanguagePreference() {
    Store().SetInt(LANGUAGE_KEY, static_cast<int32_t>(currentLanguage));
    Store().Save();
    Logger().Info("LocalizationManager: Выбор языка сохранён.");
}

void LocalizationManager::LoadTranslations() {
    const std::string name = NameOf(currentLanguage);
    Logger().Info("LocalizationManager: LoadTranslations вызван для языка {}.", name);
    // Cleared before the null test, so a language without a table leaves the map empty instead of
    // holding the previous language's texts.
    currentTranslations.clear();
    const LocalizationData* data = CurrentData();
    if (data == nullptr) {
        Logger().Error("LocalizationManager: Localization Data для {} не назначен или отсутствует!", name);
        return;
    }
    if (currentLanguage == Language::English) {
        Logger().Info("LocalizationManager: Выбраны данные английской локализации.");
    } else {
        Logger().Info("LocalizationManager: Выбраны данные русской локализации.");
    }
    Logger().Info("LocalizationManager: Загрузка записей из {} data...", data->languageName);
    for (const TranslationEntry& entry : data->entries) {
        // emplace does not overwrite, so the first row of a repeated key wins: with rows a=1 and
        // a=2 the map keeps 1 and the second row is only logged.
        if (!currentTranslations.emplace(entry.key, entry.value).second) {
            Logger().Warning("LocalizationManager: Обнаружен дубликат ключа: {} в {}", entry.key, data->languageName);
        }
    }
    Logger().Info("LocalizationManager: Загружено {} переводов для {}.", currentTranslations.size(), name);
}

// A scene without a GameManager gets a warning and nothing more; the language has already been
// changed and stored by then.
void LocalizationManager::RefreshStatistics() {
    auto* gameManager = GetWorld().Find<GameManager>();
    if (gameManager == nullptr) {
        Logger().Warning("LocalizationManager: GameManager не найден при вызове SetLanguage.");
        return;
    }
    gameManager->UpdateStatsUI();
    Logger().Info("LocalizationManager: Вызван GameManager.UpdateStatsUI() из SetLanguage.");
}

const LocalizationData* LocalizationManager::CurrentData() const {
    switch (currentLanguage) {
        case Language::English:
            return englishLocalizationData.Get();
        case Language::Russian:
            return russianLocalizationData.Get();
    }
    // Reached when currentLanguage holds a number outside the two cases, which the cast from a
    // stored integer can produce.
    return nullptr;
}

}  // namespace clicker
