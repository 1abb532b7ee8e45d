// UICore.h — the UI root: every window, the coarse UI state, the back key.
//
//   Core::UI()->SetState(UIState::Game);
//   if (!Core::UI()->IsPopupShowing()) { ... }
//
// Lives in the Preload scene and survives every later load. Windows are found under it
// (inactive ones too) at PreInit; Init prepares each window once, in hierarchy order.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/UIDispatcher.h"

namespace zaridid {

class UIBase;
class UILoader;
class UIGame;

enum class UIState { Loading = 0, Game = 1, BankSoft = 2, BankHard = 3, Boosters = 4, Map = 5 };

class UICore : public engine::Component {
public:
    UILoader* loader = nullptr;
    UIGame* game = nullptr;
    UIBase* gameplayWindow = nullptr;
    UIBase* quit = nullptr;
    std::vector<UIBase*> allUI;
    std::vector<UIBase*> backUIs;
    engine::Event<UIState> onStateChanged;

    UIState state() const { return state_; }

    void PreInit(IEventBroadcaster<UIEvent>* eventBroadcaster);
    void Init();
    void PreLobbyInit() {}
    void SetState(UIState state);
    bool IsPopupShowing() const;
    bool IsMapVisibale() const;

protected:
    void Update(float dt) override;

private:
    void updateUI();
    IEventBroadcaster<UIEvent>* broadcaster_ = nullptr;
    UIState state_ = UIState::Loading;
};

}  // namespace zaridid
