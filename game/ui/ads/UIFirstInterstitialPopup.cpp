/*
 * Counts the interstitial, looks the offer up in the catalogue and waits for the player's answer.
 * Refusals run through Close(true), which plays the interstitial, and a completed purchase through
 * Close(false), which does not. Both share open_, so one showing gives at most one answer. The
 * store may reply after the popup is gone, so the purchase callback works from a handle and
 * captured values.
 */
#include "game/ui/ads/UIFirstInterstitialPopup.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/PeriodicAds.h"
#include "game/rules/offers/ProductGrant.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/store/UITestPurchase.h"

namespace zaridid {

using engine::GameObject;
using popups::Localized;

namespace {
constexpr const char* kInterstitialItem = "firstInterstitialOffer";

// Null until the player data is initialized, so callers check it before use.
PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player && player->Initialized() ? player->PlanetsSave.CurrentPlanet() : nullptr;
}
}  // namespace

std::string UIFirstInterstitialPopup::RewardText(float fontSize, const std::string& count) {
    // Two decimals guarantee a dot, which stops the loop below from eating zeros of the whole
    // part: 40 gives "30.00", then "30.", then "30", while 50 gives "37.50" and ends as "37.5".
    std::string size = fmt::format("{:.2f}", double(fontSize) * 0.75);
    while (size.back() == '0') size.pop_back();
    if (size.back() == '.') size.pop_back();
    return fmt::format("<size={0}>x</size>{1}", size, count);
}

void UIFirstInterstitialPopup::BindTo(UICore& ui) { ui.firstInterstitialOfferPopup.Set(this); }

void UIFirstInterstitialPopup::Show() {
    // A repeated call on an open popup must not count a second interstitial.
    if (Active()) return;
    if (PlanetSave* planet = CurrentPlanet()) ++planet->numberOfInterstitialsShown;
    const GameData* data = Core::GameData();
    // Without the product the popup still opens: the reward has no count and the buy button is
    // disabled, leaving only the refusal.
    product = data ? data->GetAppStoreProductById(ProductGrant::kNoAdsOffer) : nullptr;
    std::string count;
    if (product && !product->rewards.empty()) {
        const Reward& first = product->rewards.front();
        // The reward's own text wins over its number when it has one.
        count = first.valueStr.empty() ? first.Count().ToString() : first.valueStr;
    }
    rewardCountText->SetText(RewardText(rewardCountText->fontSize, count));
    buyOfferText->SetText(Localized("offer_noads_accept_btn"));
    buyOfferButton->SetInteractable(product != nullptr);
    open_ = true;
    UIBase::Show();
}

void UIFirstInterstitialPopup::Close(bool declined) {
    // Cleared before hiding, so a further Close for the same showing hides again but neither logs
    // nor plays the interstitial.
    const bool wasOpen = std::exchange(open_, false);
    UIBase::Hide();
    if (!wasOpen) return;
    engine::Log::Debug("Removing all listeners!");
    if (!declined) return;
    // The owner's hook replaces the default interstitial, it does not add to it.
    if (showInterstitial) {
        showInterstitial();
    } else if (PeriodicAds* ads = Core::PeriodicAds()) {
        ads->ShowInterstitial(kInterstitialItem);
    }
}

PurchaseService* UIFirstInterstitialPopup::Store() const {
    if (store) return store;
    UICore* ui = Core::UI();
    return ui ? ui->testPurchase.Get() : nullptr;
}

void UIFirstInterstitialPopup::OnBuy() {
    PurchaseService* shop = Store();
    // purchasing_ holds off further taps until the store has answered the first.
    if (!open_ || purchasing_ || !product || !shop) return;
    purchasing_ = true;
    engine::Handle<UIFirstInterstitialPopup> self = this;
    // The id and the receipt rule are captured by value now, so the reply needs neither the popup
    // nor its product pointer.
    shop->Buy(product->id, OnlyOnce([self, id = product->id, granted = shop->GrantsOnReceipt()](bool bought) {
        UIFirstInterstitialPopup* w = self.Get();
        // Cleared before the result is looked at, so after a failed purchase the player can try
        // again; the popup then stays open with both choices.
        if (w) w->purchasing_ = false;
        PlayerData* player = Core::Player();
        const GameData* data = Core::GameData();
        if (!bought || !player || !data) return;
        // Paid for is paid for: granted even should the popup be gone (by the receipt's
        // ledger when the store keeps receipts).
        if (!granted && !ProductGrant::GrantCatalogueProduct(*player, data->AppStore, id)) return;
        if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::StoreBuy);
        // If the player closed the popup while the store was busy, open_ is already false and this
        // only hides.
        if (w) w->Close(false);
    }));
}

UIFirstInterstitialPopup& UIFirstInterstitialPopup::Build(GameObject& root) {
    using namespace engine;
    auto popup = Widgets::PopupFrame(root, "FirstInterstitial", Localized("noads_title"), {940, 1180});
    GameObject& content = *popup.content;

    Text& desc = Widgets::Label(content, "Description", Localized("noads_desc"), 46, "text_secondary");
    desc.wrap = true;
    desc.autoSize = true;
    desc.minFontSize = 32;
    desc.gameObject().rect.SetFixed({0.5f, 0}, {0, 85}, {800, 150});

    GameObject& reward = Widgets::Panel(content, "Reward", Skin::PanelInner);
    reward.rect.SetFixed({0.5f, 0}, {0, 380}, {760, 330});
    Widgets::Glow(reward, {0.5f, 0}, {0, 130}, {380, 380}, Palette::Get("spore_magenta").WithAlpha(0.5f));
    Widgets::Picture(reward, "Icon", "Sprites/Icons/hard_big", {0.5f, 0}, {0, 130}, {190, 190});
    Text& count = Widgets::Label(reward, "Count", "", 96, "text_primary");
    count.bold = true;
    count.gameObject().rect.SetFixed({0.5f, 1}, {0, -62}, {700, 110});

    auto& buy = Widgets::TextButton(content, "Buy", Localized("offer_noads_accept_btn"), ButtonStyle::Accent, 58);
    buy.gameObject().rect.SetFixed({0.5f, 1}, {0, -255}, {640, Widgets::kButtonHeight});
    auto& watch = Widgets::TextButton(content, "Watch", Localized("ad_watch_text"), ButtonStyle::Secondary, 50);
    watch.gameObject().rect.SetFixed({0.5f, 1}, {0, -85}, {520, Widgets::kButtonHeight});
    for (Button* b : {&buy, &watch}) {
        // Both captions are localized and may run long, so they may shrink down to size 32 to fit
        // their button.
        Text& label = *b->gameObject().Find("Label")->GetComponent<Text>();
        label.autoSize = true;
        label.minFontSize = 32;
    }

    auto& w = Widgets::AttachPopup<UIFirstInterstitialPopup>(popup);
    w.watchAdsButton = &watch;
    // Show and Close use these pointers without a null check where they set texts, so they must be
    // filled before the first Show.
    w.buyOfferButton = &buy;
    w.rewardCountText = &count;
    w.buyOfferText = buy.gameObject().Find("Label")->GetComponent<Text>();
    buy.onClick.Add([ptr = &w] { ptr->OnBuy(); });
    watch.onClick.Add([ptr = &w] { ptr->OnWatch(); });
    return w;
}

}  // namespace zaridid
