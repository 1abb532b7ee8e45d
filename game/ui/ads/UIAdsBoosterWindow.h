// UIAdsBoosterWindow.h — the page of the Ads tab: the production booster, started for free
// once in the tutorial and afterwards by a rewarded video, and the double-income product that
// keeps it on for good. AdsTabBadge is the tab's "1" that calls the player back to it.
//
//   UIAdsBoosterWindow& booster = UIAdsBoosterWindow::Build(game);   // the page and its tab
//   booster.SetFreeButtonActive(true);                 // the tutorial's one free start
//   booster.OnBoosterButonClick.Add([](UIAdsBoosterButtonType t) { ... });
//   engine::Vec2 hand = booster.GetFreeButtonPoint({0, 1}, 1);       // middle of its top edge
//
// The booster runs adsWindowBoostSec seconds on the game clock from its start (second
// adsWindowBoostSec itself still counts). While it runs the bar counts down "{m} min : {ss}
// sec" and the watch button is in its normal state; once it has run out the button is active
// and a tap asks for a video (placement ads_window_booster, no item) — a tap while it runs
// asks for nothing. Either way the tap raises OnBoosterButonClick(Ads). The free button and
// the watch button take the same place: exactly one of them is shown. A start (free, or a
// video that paid) bursts sparks with the chest-drop sound. With the double income owned the
// bar reads "offer_infection_acceleration_forever", the buttons are off and the offer reads
// "offer_infection_acceleration_x2_bought".
//
// Hooks for the window's owner (tests set their own): `showRewarded` asks for a video and
// runs `paid` once when it pays (unset: the ads loading window); `store` sells the double
// income (unset: the test-purchase dialog of UICore).
//
// Object paths (below the UI root, in the main screen):
//   UI/Game/AdsPage/AdsBooster                         the page (this component)
//   UI/Game/AdsPage/AdsBooster/Header/Title            "boost_title"
//   UI/Game/AdsPage/AdsBooster/Header/Icon, Multiplier the rocket and "x{multiplier}"
//   UI/Game/AdsPage/AdsBooster/Header/Description      "boost_desc"
//   UI/Game/AdsPage/AdsBooster/Header/TimeLeft         the time bar ("Caption": the time left)
//   UI/Game/AdsPage/AdsBooster/Watch                   "ad_watch_text" (AdvancedButton)
//   UI/Game/AdsPage/AdsBooster/Free                    "ui_free"
//   UI/Game/AdsPage/AdsBooster/Offer/Description       "boost_offer_desc"
//   UI/Game/AdsPage/AdsBooster/Offer/Button            "offer_infection_acceleration_x2"
//   UI/Game/TabBar/Ads                                 the tab ("Badge": its "1")
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

class RewardedAdsBtn;

class AdvancedButton;
class PlayerData;
class PurchaseService;
class TabBar;
class UIGame;

enum class UIAdsBoosterButtonType { Free = 0, Ads = 1, Offer = 2 };

class UIAdsBoosterWindow : public UIBase {
public:
    // The page under the main screen and its tab, first in the bar (left of Upgrade).
    static UIAdsBoosterWindow& Build(UIGame& game);

    std::function<void(std::function<void()> paid)> showRewarded;
    PurchaseService* store = nullptr;
    engine::Event<UIAdsBoosterButtonType> OnBoosterButonClick;

    void Show() override;
    // Shows the free button and hides the watch button, or the reverse.
    void SetFreeButtonActive(bool active);
    // The free button's centre moved by (edge.x × width, edge.y × height) / multiplier, with
    // edge.y upwards: (0, 0.5) with 1 is the middle of its top edge. Pixels, as the UI drew.
    engine::Vec2 GetFreeButtonPoint(engine::Vec2 edge, float multiplier) const;

    void HandleFreeButtonClick();
    void HandleAdsButtonClick();
    void HandleOfferClick();

    void BindTo(UICore& ui) override;

protected:
    // The countdown, unless the double income makes the booster permanent.
    void Update(float dt) override;

private:
    // The offer, and with the double income the permanent look of bar and buttons.
    void RefreshOffer();
    void RefreshTimer();
    void StartBooster();
    void PlayEffect();
    PurchaseService* Store() const;

    engine::Handle<engine::GameObject> free_;
    engine::Handle<AdvancedButton> watch_;
    engine::Handle<RewardedAdsBtn> watchCooldown_;
    engine::Handle<engine::Button> offer_;
    engine::Handle<engine::Text> offerText_;
    engine::Handle<engine::Image> timeFill_;
    engine::Handle<engine::Text> timeText_;
    engine::Handle<engine::ParticleBurst> ps_;
    engine::Handle<engine::GameObject> icon_;
    engine::Handle<engine::Text> multiplier_;
    // What the bar shows now (-1: nothing yet), so texts change only with the second.
    int64_t shownRemaining_ = -1;
    int shownDoubleIncome_ = -1;
    bool purchasing_ = false;
};

// The Ads tab's badge, on the tab bar. It is wanted when the player data comes up with no
// booster running, again when a booster comes within timeAdsTimerFinished seconds of its end
// (once per start), and no longer once the tab is opened; it never shows with the double
// income.
class AdsTabBadge : public engine::Component {
public:
    static AdsTabBadge& Attach(TabBar& bar);

    bool Wanted() const { return wanted_; }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // Subscribes to the registry's player data, and to a new one should it be replaced.
    void Follow();
    void OnInitialized();
    void Refresh();

    engine::Handle<TabBar> bar_;
    // Compared with the registry's, never reached unless it is still the registry's.
    PlayerData* player_ = nullptr;
    bool wanted_ = false;
    int shown_ = -1;
    engine::EventToken initToken_ = 0, tabToken_ = 0;
};

}  // namespace zaridid
