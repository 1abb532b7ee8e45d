#include "game/ui/UICore.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/core/Core.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIGame.h"
#include "game/ui/UILoader.h"

namespace zaridid {

void UICore::PreInit(IEventBroadcaster<UIEvent>* eventBroadcaster) {
    engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject());
    broadcaster_ = eventBroadcaster;
    loader = gameObject().GetComponentInChildren<UILoader>(true);
    game = gameObject().GetComponentInChildren<UIGame>(true);
}

void UICore::Init() {
    allUI.clear();
    gameObject().GetComponentsInChildren(allUI, true);
    for (UIBase* w : allUI) w->Init();
    backUIs.clear();
    for (UIBase* w : allUI)
        if (w->HideWithBackButton) backUIs.push_back(w);
    std::stable_sort(allUI.begin(), allUI.end(), [](UIBase* a, UIBase* b) {
        return a->gameObject().SiblingIndex() < b->gameObject().SiblingIndex();
    });
}

void UICore::SetState(UIState state) {
    state_ = state;
    updateUI();
    onStateChanged.Raise(state);
}

void UICore::updateUI() {
    if (loader) loader->SetActive(state_ == UIState::Loading);
    bool gameShown = state_ == UIState::Game || state_ == UIState::BankSoft || state_ == UIState::BankHard ||
                     state_ == UIState::Boosters;
    if (game) game->SetActive(gameShown);
    if (gameplayWindow) gameplayWindow->SetActive(game && game->IsActiveAndEnabled());
}

bool UICore::IsPopupShowing() const {
    // Only the loader exists among the popups so far; the others join as they are built.
    const UIBase* popups[] = {loader};
    return std::any_of(std::begin(popups), std::end(popups), [](const UIBase* w) { return w && w->Active(); });
}

bool UICore::IsMapVisibale() const { return gameplayWindow && gameplayWindow->Active(); }

void UICore::Update(float) {
    if (!engine::Input::Get().BackPressed()) return;
    if (backUIs.empty() || !Core::UI()) return;
    for (auto it = backUIs.rbegin(); it != backUIs.rend(); ++it) {
        if (*it && (*it)->Active()) {
            (*it)->BackAction();
            return;
        }
    }
    if (quit) quit->Show();
}

}  // namespace zaridid
