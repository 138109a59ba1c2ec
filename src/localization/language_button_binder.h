// Switches the language when the button on its own object is clicked.
#pragma once

#include "localization/language.h"
#include "platform/ui/button.h"

namespace clicker {

class LanguageButtonBinder final : public Component {
public:
    // Какой язык должна установить эта кнопка.
    Language targetLanguage = Language::English;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { Unbind(); }
    void OnDestroyed() override { Unbind(); }

    void Unbind();
    void OnLanguageButtonClick();

    Ref<Button> button;
};

}  // namespace clicker
