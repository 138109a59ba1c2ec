/*
 * Ties a button's click to a language change: the button is looked up once at creation, the
 * handler is attached on enabling and detached on disabling or destruction, and a click passes
 * targetLanguage to the LocalizationManager.
 */
#include "localization/language_button_binder.h"

#include "localization/localization_manager.h"
#include "platform/scene_node.h"

namespace clicker {

void LanguageButtonBinder::OnCreated() {
    button = Node().Get<Button>();
    if (!button) {
        Logger().Error("LanguageButtonBinder на объекте {} требует компонент Button!", Node().Name());
        // With no button the component turns itself off, and the other methods skip their work.
        SetEnabled(false);
    }
}

void LanguageButtonBinder::OnEnabled() {
    if (button) {
        // Removed first, so that enabling twice does not leave two handlers on one click.
        button->onClick.Remove(*this, &LanguageButtonBinder::OnLanguageButtonClick);
        button->onClick.Add(*this, &LanguageButtonBinder::OnLanguageButtonClick);
        Logger().Info("LanguageButtonBinder: Кнопка {} привязана.", Node().Name());
    }
}

void LanguageButtonBinder::Unbind() {
    if (button) {
        button->onClick.Remove(*this, &LanguageButtonBinder::OnLanguageButtonClick);
        Logger().Info("LanguageButtonBinder: Кнопка {} отвязана.", Node().Name());
    }
}

void LanguageButtonBinder::OnLanguageButtonClick() {
    Logger().Info("LanguageButtonBinder: Кнопка {} нажата. Попытка сменить язык на {}.", Node().Name(),
                  NameOf(targetLanguage));
    // Checked at each click, so the manager need not exist when the button is bound.
    if (!LocalizationManager::Instance) {
        Logger().Error("LanguageButtonBinder: LocalizationManager.Instance не доступен при клике на кнопку!");
        return;
    }
    LocalizationManager::Instance->SetLanguage(targetLanguage);
}

}  // namespace clicker
