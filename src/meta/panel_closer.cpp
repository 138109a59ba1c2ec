/*
 * Deactivates one panel when the button on its own node is clicked, and takes the listener off
 * again when the component is destroyed.
 */
#include "meta/panel_closer.h"

namespace clicker {

void PanelCloser::Start() {
    button = Node().Get<Button>();
    if (button) {
        button->onClick.Add(*this, &PanelCloser::ClosePanel);
    } else {
        Logger().Error("PanelCloser: Компонент Button не найден на этом объекте!");
    }
    if (!panelToClose) {
        Logger().Error("PanelCloser: Ссылка на panelToClose не назначена в инспекторе!");
    }
}

void PanelCloser::OnDestroyed() {
    // The button is empty here if Start found none or has not run.
    if (button) {
        button->onClick.Remove(*this, &PanelCloser::ClosePanel);
    }
}

void PanelCloser::ClosePanel() {
    if (panelToClose) {
        panelToClose->SetActive(false);
        Logger().Info("PanelCloser: Панель {} закрыта.", panelToClose->Name());
    }
}

}  // namespace clicker
