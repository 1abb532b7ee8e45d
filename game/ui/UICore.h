// UICore.h — the UI root: every window, the coarse UI state, the back key.
//
//   Core::UI()->SetState(UIState::Game);
//   if (!Core::UI()->IsPopupShowing()) { ... }
//   Core::UI()->settings->Show();                    // include the window's header to use it
//
// Lives in the Preload scene and survives every later load. PreInit finds the windows
// under it (inactive ones too): each window puts itself into its field from its BindTo
// override (`ui.settings.Set(this);`), so this header names every window without needing
// their headers. A field whose window is not built reads as empty. Init prepares each
// window once, in hierarchy order. The back key (Escape) goes to the last open window
// that may be closed by it, or opens the quit confirmation when none is open.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/ui/UIBase.h"
#include "game/events/UIDispatcher.h"
#include "game/startup/ScreensRoot.h"

namespace zaridid {

class UILoader;
class UIGame;
class UIMap;
class UIGameMiddlePanelController;
class UIRewardDetails;
class UISoftUpgrades;
class UINextLevelWindow;
class UIRankLevelUpWindow;
class UICardsWindow;
class UIAdsBoosterWindow;
class UIStore;
class UICardLevelUpWindow;
class UICardDetailsPopup;
class UIManufactureDetailsPopup;
class UISettingsPopup;
class UISettings;
class UISaveTransfer;
class UIRewardPopup;
class UIMoneyBox;
class UIRewardedResourcesPopup;
class UINotEnoughMoney;
class UIEventOfferPopup;
class UIResourceExchangePopup;
class UIFirstInterstitialPopup;
class HardMoneyBonus;
class TutorialPanel;
class UIRateUs;
class UIGDPR;
class UIQuit;
class UIReset;
class UIInstagramReward;
class UIAdsLoading;
class UITestPurchase;
class UIAdWindow;

enum class UIState { Loading = 0, Game = 1, BankSoft = 2, BankHard = 3, Boosters = 4, Map = 5 };

// One field of UICore: the member as its own type, and as a window for UICore's checks.
// Reads as empty once the member is destroyed.
template <class T>
class WindowSlot {
public:
    T* Get() const { return handle_ ? typed_ : nullptr; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }  // NOLINT: passes along like the pointer it stands for
    explicit operator bool() const { return Get() != nullptr || Window() != nullptr; }
    UIBase* Window() const { return handle_ ? window_ : nullptr; }

    template <class U>
    void Set(U* member) {
        typed_ = member;
        handle_ = static_cast<engine::Component*>(member);
        if constexpr (std::is_base_of_v<UIBase, U>) window_ = member;
        else window_ = nullptr;
    }
    // A stand-in window of another type (tests, placeholders): Get() stays empty.
    void SetWindow(UIBase* window) {
        typed_ = nullptr;
        handle_ = window;
        window_ = window;
    }
    void Clear() { *this = WindowSlot(); }

private:
    engine::Handle<engine::Component> handle_;
    T* typed_ = nullptr;
    UIBase* window_ = nullptr;
};

class UICore : public ScreensRoot {
public:
    engine::GameObject* size = nullptr;  // the UI root's rectangle (this object when unset)
    WindowSlot<UILoader> loader;
    WindowSlot<UIGame> game;
    WindowSlot<UIMap> map;
    WindowSlot<UIGameMiddlePanelController> gameplayWindow;
    WindowSlot<UIRewardDetails> rewardDetailsPopup;
    WindowSlot<UISoftUpgrades> softUpgrades;
    WindowSlot<UINextLevelWindow> nextLevelPopup;
    WindowSlot<UIRankLevelUpWindow> rankLevelUpWindow;
    WindowSlot<UICardsWindow> cardsWindow;
    WindowSlot<UIAdsBoosterWindow> adsBoosterWindow;
    WindowSlot<UIStore> store;
    WindowSlot<UICardLevelUpWindow> cardLevelUpWindow;
    WindowSlot<UICardDetailsPopup> cardDetailsPopup;
    WindowSlot<UIManufactureDetailsPopup> manufactureDetailsPopup;
    WindowSlot<UISettingsPopup> settings;
    WindowSlot<UISettings> settingsWindow;
    WindowSlot<UISaveTransfer> saveTransfer;
    WindowSlot<UIRewardPopup> rewardPopup;
    WindowSlot<UIMoneyBox> moneyBox;
    WindowSlot<UIRewardedResourcesPopup> rewardedResourcesPopup;
    WindowSlot<UINotEnoughMoney> notEnoughHardMoney;
    WindowSlot<UIEventOfferPopup> eventOfferPopup;
    WindowSlot<UIResourceExchangePopup> resourceExchangePopup;
    WindowSlot<UIFirstInterstitialPopup> firstInterstitialOfferPopup;
    WindowSlot<HardMoneyBonus> hardMoneyBonus;
    WindowSlot<TutorialPanel> tutorial;
    WindowSlot<UIRateUs> rateus;
    WindowSlot<UIGDPR> gdpr;
    WindowSlot<UIQuit> quit;
    WindowSlot<UIReset> reset;
    WindowSlot<UIInstagramReward> instagramReward;
    WindowSlot<UIAdsLoading> adsLoading;
    WindowSlot<UITestPurchase> testPurchase;
    WindowSlot<UIAdWindow> adWindow;
    // Every window under the root, and those the back key may close (valid while the
    // windows live: they are made once and never destroyed).
    std::vector<UIBase*> allUI;
    std::vector<UIBase*> backUIs;
    engine::Event<UIState> onStateChanged;

    UIState state() const { return state_; }
    // The dispatcher handed over at PreInit; windows that raise UI events take it in BindTo.
    IEventBroadcaster<UIEvent>* EventBroadcaster() const { return broadcaster_; }

    void PreInit(IEventBroadcaster<UIEvent>* eventBroadcaster) override;
    void Init() override;
    void ShowLoading() override { SetState(UIState::Loading); }
    void LoadingComplete() override;
    void ShowGame() override { SetState(UIState::Game); }
    bool TutorialShowing() const override;
    bool PopupShowing() const override { return IsPopupShowing(); }
    void OpenFirstInterstitialPopup() override;
    void PreLobbyInit() {}
    void SetState(UIState state);
    bool IsPopupShowing() const;
    bool IsMapVisibale() const;
    // What the back key does (also from code, e.g. the developer panel).
    void BackKey();

protected:
    void Update(float dt) override;

private:
    void updateUI();
    // backUIs as handles: the back key never touches a window that is gone.
    std::vector<engine::Handle<UIBase>> backHandles_;
    IEventBroadcaster<UIEvent>* broadcaster_ = nullptr;
    UIState state_ = UIState::Loading;
};

}  // namespace zaridid
