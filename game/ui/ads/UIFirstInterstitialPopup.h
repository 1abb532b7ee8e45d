// UIFirstInterstitialPopup.h — a planet's first interstitial, offered away: the
// advertisement-free product with its bonus gems, or the advertisement after all.
//
//   Core::UI()->firstInterstitialOfferPopup->Show();   // what the interstitial trigger opens
//
// Showing it counts as the planet's interstitial (numberOfInterstitialsShown + 1), so the
// next trigger shows a real one and the popup comes once per planet. The reward reads
// "<size=72>x</size>250": the catalogue product "interstitialoffer"'s first reward, its "x"
// at three quarters of the text's size. Watch, the close button and the back key play the
// interstitial ("firstInterstitialOffer", which counts it again and starts its cool-down)
// and hide. The offer button buys the product through the store: a purchase grants its
// rewards and the advertisement-free status (ProductGrant), plays the store-buy sound and
// hides without an interstitial. Every hide logs "Removing all listeners!".
//
// Hooks for the window's owner (tests set their own): `showInterstitial` (unset:
// PeriodicAds::ShowInterstitial("firstInterstitialOffer")), `store` (unset: the
// test-purchase dialog of UICore).
//
// Object paths below the root it is built under:
//   FirstInterstitial                              the window (a popup)
//   FirstInterstitial/Frame/Title                  "noads_title"
//   FirstInterstitial/Frame/Close                  the interstitial, then hides
//   FirstInterstitial/Frame/Content/Description    "noads_desc"
//   FirstInterstitial/Frame/Content/Reward/Count   the gems
//   FirstInterstitial/Frame/Content/Buy            "offer_noads_accept_btn"
//   FirstInterstitial/Frame/Content/Watch          "ad_watch_text"
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBase.h"

namespace zaridid {

struct AppStoreProduct;
class PurchaseService;

class UIFirstInterstitialPopup : public UIBase {
public:
    static UIFirstInterstitialPopup& Build(engine::GameObject& root);

    std::function<void()> showInterstitial;
    PurchaseService* store = nullptr;

    engine::Button* watchAdsButton = nullptr;
    engine::Button* buyOfferButton = nullptr;
    engine::Text* rewardCountText = nullptr;
    engine::Text* buyOfferText = nullptr;
    const AppStoreProduct* product = nullptr;

    void Show() override;
    // Every hide but a purchase's is the player's "no": the interstitial follows.
    void Hide() override { Close(true); }
    void BackAction() override { OnWatch(); }
    // Watch and every close: the interstitial, then hide.
    void OnWatch() { Hide(); }
    void OnBuy();

    void BindTo(UICore& ui) override;

    // "<size={0}>x</size>{1}" with the size 0.75 × fontSize, trimmed of trailing zeros.
    static std::string RewardText(float fontSize, const std::string& count);

private:
    void Close(bool declined);
    PurchaseService* Store() const;

    // Shown and neither closed nor bought yet: its hide is the player's "no".
    bool open_ = false;
    bool purchasing_ = false;
};

}  // namespace zaridid
