/*
 * A refresh runs from Start and again on each language change while the component is subscribed,
 * and both go through UpdateButtons. It reads the labels once, then hands them to UpdatePanel for
 * each panel in turn. The number in a panel's name ties it to a boss, and the game manager's
 * unlockedBosses decides which of the two looks it gets. A panel that can't be handled is logged
 * and passed over, and the rest still get their update.
 */
#include "battle/boss_button_manager.h"

#include "localization/localization_manager.h"
#include "platform/text.h"
#include "platform/world.h"

namespace clicker {
namespace {

constexpr int32_t NO_NUMBER = -1;

// The last pair of parentheses counts. In "BossPanel (7)" open is 10 and close is 12, so one
// character from position 11 is parsed, giving 7.
int32_t BossNumberIn(std::string_view panelName) {
    const size_t open = panelName.rfind('(');
    const size_t close = panelName.rfind(')');
    // With no '(' at all, open is npos, the largest size_t, so open > close rejects that case as
    // well as a ')' that comes before the '('.
    if (close == std::string_view::npos || open > close) {
        return NO_NUMBER;
    }
    return ParseInt32(panelName.substr(open + 1, close - open - 1)).value_or(NO_NUMBER);
}

}  // namespace

void BossButtonManager::OnEnabled() {
    Logger().Info("BossButtonManager: Включен.");
    TrySubscribeToLocalization();
}

void BossButtonManager::OnDisabled() {
    Logger().Info("BossButtonManager: Выключен.");
    TryUnsubscribeFromLocalization();
}

void BossButtonManager::Start() {
    Logger().Info("BossButtonManager: Start начат.");
    if (!gameManager) {
        gameManager = GetWorld().Find<GameManager>();
        if (!gameManager) {
            Logger().Error("BossButtonManager: GameManager не найден в Start! Невозможно обновить кнопки.");
            SetEnabled(false);
            return;
        }
        Logger().Info("BossButtonManager: GameManager найден.");
    }
    UpdateButtons();
    Logger().Info("BossButtonManager: Start завершен.");
}

// The flag keeps the handler from being added twice, which would refresh the panels twice for each
// language change.
void BossButtonManager::TrySubscribeToLocalization() {
    if (!LocalizationManager::Instance) {
        Logger().Warning("BossButtonManager: LocalizationManager.Instance не доступен для подписки.");
    } else if (!isSubscribedToLocalization) {
        LocalizationManager::Instance->OnLanguageChanged.Add(*this, &BossButtonManager::UpdateButtons);
        isSubscribedToLocalization = true;
        Logger().Info("BossButtonManager: Успешно подписался на OnLanguageChanged.");
    }
}

void BossButtonManager::TryUnsubscribeFromLocalization() {
    if (isSubscribedToLocalization && LocalizationManager::Instance) {
        LocalizationManager::Instance->OnLanguageChanged.Remove(*this, &BossButtonManager::UpdateButtons);
        isSubscribedToLocalization = false;
        Logger().Info("BossButtonManager: Успешно отписался от OnLanguageChanged.");
    }
}

void BossButtonManager::UpdateButtons() {
    // Needed here as well as in Start, since a language change or an outside caller can come in on
    // its own.
    if (!gameManager) {
        Logger().Error("BossButtonManager: GameManager не найден в UpdateButtons! Невозможно обновить кнопки.");
        return;
    }
    if (bossPanels.empty()) {
        Logger().Warning(
            "BossButtonManager: Массив bossPanels не назначен или пустой! Нет панелей для обновления на этой сцене.");
        return;
    }
    Logger().Info("BossButtonManager: Обновляю {} панелей на сцене '{}'. Текущий разблокированный босс: {}",
                  bossPanels.size(), Node().SceneName(), gameManager->unlockedBosses);
    // Read once, so that all panels of a refresh get the same labels.
    const Texts texts = ReadTexts();
    for (size_t slot = 0; slot < bossPanels.size(); ++slot) {
        if (bossPanels[slot]) {
            UpdatePanel(*bossPanels[slot], texts);
        } else {
            Logger().Error("BossButtonManager: Слот {} в массиве bossPanels пустой! Пропускаем.", slot);
        }
    }
    Logger().Info("BossButtonManager: UpdateButtons завершен.");
}

BossButtonManager::Texts BossButtonManager::ReadTexts() const {
    if (!LocalizationManager::Instance) {
        return {"Закрыт", "Награда"};
    }
    Texts texts{LocalizationManager::Instance->GetTranslation("boss_status_closed"),
                LocalizationManager::Instance->GetTranslation("boss_reward_label")};
    Logger().Info("BossButtonManager: Получены переводы. ClosedLabel: '{}', RewardLabel: '{}'.", texts.closed,
                  texts.reward);
    return texts;
}

// The number, the button and the label are all checked before anything is written, so a panel that
// fails one of these checks keeps the look it had.
void BossButtonManager::UpdatePanel(SceneNode& panel, const Texts& texts) {
    const int32_t bossNumber = BossNumberIn(panel.Name());
    if (bossNumber == NO_NUMBER) {
        Logger().Error(
            "BossButtonManager: Не удалось определить номер босса из имени панели '{}'. "
            "Ожидается формат 'BossPanel (Номер)'. Пропускаем панель.",
            panel.Name());
        return;
    }
    auto* button = panel.GetInSubtree<Button>();
    if (button == nullptr) {
        Logger().Error("BossButtonManager: Не удалось найти Button в BossPanel ({}) в панели '{}'.", bossNumber,
                       panel.Name());
        return;
    }
    auto* label = panel.GetInSubtree<TextLabel>();
    if (label == nullptr) {
        Logger().Error(
            "BossButtonManager: Не удалось найти TextLabel (для награды/статуса) в BossPanel ({}) в панели '{}'.",
            bossNumber, panel.Name());
        return;
    }

    // With unlockedBosses at 3, panels 1 to 3 are open and panel 4 is closed.
    const bool isUnlocked = bossNumber <= gameManager->unlockedBosses;
    if (isUnlocked) {
        ShowReward(bossNumber, texts, *button, *label);
    } else {
        button->interactable = false;
        label->text = texts.closed;
    }
    // The cover carries the boss number in its own name, as "ImageBlock (7)" inside "BossPanel
    // (7)". It and the icon below are optional: a panel without them is updated with no message.
    if (SceneNode* block = panel.FindChild(fmt::format("ImageBlock ({})", bossNumber))) {
        block->SetActive(!isUnlocked);
    }
    if (SceneNode* icon = panel.FindChild("StrengthIcon")) {
        icon->SetActive(isUnlocked);
        if (isUnlocked) {
            PaintStrengthIcon(*icon, bossNumber);
        }
    }
}

// An unlocked number may still have no entry in the boss table. The button is then not
// interactable and the label shows an error in place of the reward.
void BossButtonManager::ShowReward(int32_t bossNumber, const Texts& texts, Button& button, TextLabel& label) const {
    const BossData* boss = gameManager->FindBoss(bossNumber);
    button.interactable = boss != nullptr;
    if (boss == nullptr) {
        Logger().Error(
            "BossButtonManager: Недопустимый номер босса {} при получении награды из массива bossData ({})! "
            "Проверьте настройку панелей и массива bossData.",
            bossNumber, gameManager->bossData.size());
        label.text = "Ошибка данных босса";
        return;
    }
    label.text = fmt::format("{}: +{}", texts.reward, WithThousands(boss->strengthReward));
}

void BossButtonManager::PaintStrengthIcon(const SceneNode& icon, int32_t bossNumber) const {
    // The emptiness test has to come first, because front() on an empty vector is undefined
    // behaviour.
    const Image* source = strengthRewardIcons.empty() ? nullptr : strengthRewardIcons.front().Get();
    if (source == nullptr || source->picture.empty()) {
        Logger().Warning(
            "BossButtonManager: Иконка силы в массиве strengthRewardIcons[0] не назначена или массив пуст! "
            "Невозможно обновить спрайт иконки для Босса {}.",
            bossNumber);
    } else if (auto* image = icon.Get<Image>()) {
        image->picture = source->picture;
    } else {
        Logger().Warning("BossButtonManager: Image компонент не найден на StrengthIcon Transform в панели '{}'.",
                         icon.Parent()->Name());
    }
}

}  // namespace clicker
