/*
 * Holds the UI root together: it finds the windows, shows them according to the coarse state and
 * routes the back key. PreInit must fill the slots first, because state changes, popup checks and
 * the back key all read windows through them. Init then prepares the windows and collects those
 * the back key may close. An empty slot gives a null window, which the code here treats as not
 * shown.
 */
#include "game/ui/tutorial/TutorialPanel.h"
#include "game/ui/UICore.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "game/startup/Core.h"
#include "game/rules/ads/PeriodicAds.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIGame.h"
#include "game/ui/UILoader.h"

namespace zaridid {

// Null when there is no screens root or when it is not a UICore, so callers have to check.
UICore* Core::UI() { return dynamic_cast<UICore*>(Core::Screens()); }

void UICore::LoadingComplete() {
    if (loader) loader->SetComplete();
}

namespace {
bool Shown(const UIBase* w) { return w && w->Active(); }

// Goes depth first: an object's own members come before those of its children, and this is the
// order in which BindTo runs.
void CollectMembers(engine::GameObject& obj, std::vector<UIRootMember*>& out) {
    for (auto& c : obj.Components())
        if (auto* m = dynamic_cast<UIRootMember*>(c.get())) out.push_back(m);
    for (auto& ch : obj.Children()) CollectMembers(*ch, out);
}
}  // namespace

void UICore::PreInit(IEventBroadcaster<UIEvent>* eventBroadcaster) {
    engine::Engine::Get().Scenes().DontDestroyOnLoad(&gameObject());
    broadcaster_ = eventBroadcaster;
    if (!size) size = &gameObject();
    // These two slots are filled ahead of the BindTo round, so any member's BindTo can already
    // rely on them.
    if (auto* w = gameObject().GetComponentInChildren<UILoader>(true)) loader.Set(w);
    if (auto* w = gameObject().GetComponentInChildren<UIGame>(true)) game.Set(w);
    std::vector<UIRootMember*> members;
    CollectMembers(gameObject(), members);
    for (UIRootMember* m : members) m->BindTo(*this);
}

void UICore::Init() {
    allUI.clear();
    gameObject().GetComponentsInChildren(allUI, true);
    for (UIBase* w : allUI) w->Init();
    backUIs.clear();
    backHandles_.clear();
    for (UIBase* w : allUI)
        if (w->HideWithBackButton) {
            backUIs.push_back(w);
            backHandles_.push_back(w);
        }
    // Only allUI is sorted, after the Init calls and the back list have used the order found.
    // SiblingIndex counts within one parent, so windows under different parents can tie, for
    // example both at 0; the stable sort keeps such ties in the order found.
    std::stable_sort(allUI.begin(), allUI.end(), [](UIBase* a, UIBase* b) {
        return a->gameObject().SiblingIndex() < b->gameObject().SiblingIndex();
    });
}

// Windows are switched before listeners hear of the state. Setting the same state again is not
// filtered out: the event is raised once more.
void UICore::SetState(UIState state) {
    state_ = state;
    updateUI();
    onStateChanged.Raise(state);
}

void UICore::updateUI() {
    if (UIBase* w = loader.Window()) w->SetActive(state_ == UIState::Loading);
    // The bank and booster states keep the game window up. Map is not among them, so
    // SetState(UIState::Map) hides both the loader and the game window.
    bool gameShown = state_ == UIState::Game || state_ == UIState::BankSoft || state_ == UIState::BankHard ||
                     state_ == UIState::Boosters;
    UIBase* main = game.Window();
    if (main) main->SetActive(gameShown);
    // Comes after the main window is switched, since it follows whether that window is really
    // active in the hierarchy, not just the state.
    if (UIBase* w = gameplayWindow.Window()) w->SetActive(main && main->IsActiveAndEnabled());
}

bool UICore::IsPopupShowing() const {
    // A window counts as a popup only if it is listed here, so a new popup needs its own entry.
    // The loader is listed too, so loading also reads as a popup showing.
    const UIBase* popups[] = {settings.Window(),
                              settingsWindow.Window(),
                              saveTransfer.Window(),
                              reset.Window(),
                              moneyBox.Window(),
                              rewardedResourcesPopup.Window(),
                              rewardDetailsPopup.Window(),
                              rewardPopup.Window(),
                              manufactureDetailsPopup.Window(),
                              cardDetailsPopup.Window(),
                              resourceExchangePopup.Window(),
                              firstInterstitialOfferPopup.Window(),
                              nextLevelPopup.Window(),
                              rankLevelUpWindow.Window(),
                              cardLevelUpWindow.Window(),
                              gdpr.Window(),
                              rateus.Window(),
                              loader.Window(),
                              quit.Window(),
                              instagramReward.Window(),
                              adsLoading.Window(),
                              adWindow.Window(),
                              testPurchase.Window()};
    return std::any_of(std::begin(popups), std::end(popups), Shown);
}

bool UICore::IsMapVisibale() const {
    // One of the two pages must be open, and none of the three reward and level-up windows may be
    // up.
    bool page = Shown(gameplayWindow.Window()) || Shown(softUpgrades.Window());
    return page && !Shown(rewardPopup.Window()) && !Shown(rankLevelUpWindow.Window()) &&
           !Shown(cardLevelUpWindow.Window());
}

void UICore::BackKey() {
    if (backHandles_.empty() || !Core::UI()) return;
    // Walks from the last window found to the first and stops at the first active one, so one
    // press closes at most one window. Handles of destroyed windows read as null and are skipped.
    for (auto it = backHandles_.rbegin(); it != backHandles_.rend(); ++it) {
        if (UIBase* w = it->Get(); w && w->Active()) {
            w->BackAction();
            return;
        }
    }
    if (UIBase* q = quit.Window()) q->Show();
}

void UICore::Update(float) {
    if (engine::Input::Get().BackPressed()) BackKey();
}

}  // namespace zaridid

namespace zaridid {

bool UICore::TutorialShowing() const {
    if (const TutorialPanel* panel = tutorial.Get()) return panel->Running();
    const UIBase* t = tutorial.Window();
    return t && t->Active();
}

void UICore::OpenFirstInterstitialPopup() {
    if (UIBase* popup = firstInterstitialOfferPopup.Window()) {
        popup->Show();
        return;
    }
    // Without the offer popup the first interstitial is an ordinary one.
    if (PeriodicAds* ads = Core::PeriodicAds()) ads->ShowInterstitial("firstInterstitialOffer");
}

}  // namespace zaridid
