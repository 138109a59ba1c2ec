/*
 * Fills a text label with the translation of its key and refills it when the language changes.
 * Enabling and starting both lead to TrySubscribeAndApplyText, which gives up while there is no
 * manager and otherwise subscribes UpdateText and runs it once. The isSubscribed flag lets the two
 * attempts end in a single subscription. Disabling removes it, so enabling again subscribes afresh
 * and picks up a language change made in between.
 */
#include "localization/localized_text.h"

#include "localization/localization_manager.h"

namespace clicker {

void LocalizedText::OnCreated() {
    Logger().Info("LocalizedText: Объект {} создан.", Node().Name());
    labelText = Node().Get<TextLabel>();
    if (!labelText) {
        Logger().Error("LocalizedText requires a TextLabel component!");
        // UpdateText still tests the label, since SetTranslationKey can be called from outside
        // while the component is disabled.
        SetEnabled(false);
    }
}

void LocalizedText::OnEnabled() {
    Logger().Info("LocalizedText: Объект {} включен.", Node().Name());
    TrySubscribeAndApplyText();
}

void LocalizedText::Start() {
    // A second try, for a label that was enabled before the manager was created.
    Logger().Info("LocalizedText: Объект {} запущен. Ключ: '{}'.", Node().Name(), translationKey);
    TrySubscribeAndApplyText();
}

void LocalizedText::OnDisabled() {
    Logger().Info("LocalizedText: Объект {} выключен.", Node().Name());
    // The flag is tested because a label can be disabled before either attempt has found a
    // manager.
    if (LocalizationManager::Instance && isSubscribed) {
        LocalizationManager::Instance->OnLanguageChanged.Remove(*this, &LocalizedText::UpdateText);
        isSubscribed = false;
    }
}

void LocalizedText::TrySubscribeAndApplyText() {
    if (!LocalizationManager::Instance) {
        Logger().Warning(
            "LocalizedText: LocalizationManager.Instance не доступен для {} в TrySubscribeAndApplyText. "
            "Повторная попытка при вызове события.",
            Node().Name());
        return;
    }
    if (isSubscribed) {
        return;
    }
    LocalizationManager::Instance->OnLanguageChanged.Add(*this, &LocalizedText::UpdateText);
    isSubscribed = true;
    Logger().Info("LocalizedText: Объект {} успешно подписался на OnLanguageChanged.", Node().Name());
    // The event may not be raised again until the language is next changed, so the present
    // language is applied here.
    UpdateText();
    Logger().Info("LocalizedText: Объект {} заполнен после подписки.", Node().Name());
}

void LocalizedText::SetTranslationKey(const std::string& key) {
    Logger().Info("LocalizedText: SetTranslationKey вызван для объекта {}. Новый ключ: '{}'.", Node().Name(), key);
    translationKey = key;
    // The new key takes effect without waiting for the event. An empty key leaves the old text on
    // the label, because UpdateText returns before it writes.
    UpdateText();
}

void LocalizedText::UpdateText() {
    Logger().Info("LocalizedText: UpdateText вызван для объекта {}. Ключ: '{}'.", Node().Name(), translationKey);
    if (!labelText || !LocalizationManager::Instance || translationKey.empty()) {
        ReportWhatIsMissing();
        return;
    }
    labelText->text = LocalizationManager::Instance->GetTranslation(translationKey);
    Logger().Info("LocalizedText: Объект {} текст обновлен. Ключ: '{}', Перевод: '{}'.", Node().Name(), translationKey,
                  labelText->text);
}

// Repeats the three tests of UpdateText one by one, so a single call can log several causes: an
// empty key with no manager gives two warnings and then the closing one.
void LocalizedText::ReportWhatIsMissing() const {
    const std::string& name = Node().Name();
    if (!labelText) {
        Logger().Error("LocalizedText: labelText равен null для {} в UpdateText.", name);
    }
    if (!LocalizationManager::Instance) {
        Logger().Warning("LocalizedText: LocalizationManager.Instance равен null для {} в UpdateText.", name);
    }
    if (translationKey.empty()) {
        Logger().Warning("LocalizedText: translationKey пустой для {} в UpdateText.", name);
    }
    Logger().Warning("LocalizedText: Условия для обновления текста не выполнены для {}.", name);
}

}  // namespace clicker
