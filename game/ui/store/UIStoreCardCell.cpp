/*
 * Shows one slot of the card store and sells it for experience, for a watched video or for real
 * money. The slot's offer lives in the planet's save and may change while a popup, a video or a
 * purchase is under way, so each press copies the offer and its callback looks the slot up again
 * by id. Callbacks hold the cell by handle and refresh it only if it still exists, so a sale
 * completes without it. What is drawn comes from Show, which UpdateData and Refresh both use.
 */
#include "game/ui/store/UIStoreCardCell.h"

#include <cstdint>

#include "engine/ui/Image.h"
#include "game/config/CardsData.h"
#include "game/config/GameData.h"
#include "game/model/PlayerData.h"
#include "game/rules/ads/RewardedVideoStandIn.h"
#include "game/rules/cards/CardStoreRules.h"
#include "game/rules/offers/ProductGrant.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/services/AudioManager.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/ads/RewardedAdsBtn.h"
#include "game/ui/cards/UICardCell.h"
#include "game/ui/popups/PopupText.h"
#include "game/ui/popups/UIResourceExchangePopup.h"
#include "game/ui/rewards/UIRewardPopup.h"
#include "game/ui/store/UITestPurchase.h"

namespace zaridid {

using engine::GameObject;

namespace {

// Right under the card's progress bar, which ends 433 from the cell's top.
constexpr float kCountTop = 440;
constexpr float kCountHeight = 64;
constexpr engine::Vec2 kButtonSize{UICardCell::kWidth - 8, 136};
// Puts the button's lower edge exactly on the cell's; PlaceBottom adds half of the 136 because it
// positions by the centre.
constexpr float kButtonTop = UIStoreCardCell::kHeight - kButtonSize.y;
constexpr float kIconSide = 72;

PlanetSave* CurrentPlanet() {
    PlayerData* player = Core::Player();
    return player ? player->PlanetsSave.CurrentPlanet() : nullptr;
}

void ShowRewards(const RewardList& rewards, bool interstitial) {
    if (UICore* ui = Core::UI())
        if (UIRewardPopup* popup = ui->rewardPopup.Get()) popup->Show(rewards, interstitial, {});
}

// Marks the slot bought when it still offers `cardId` and is not bought yet.
void MarkBought(int slotId, int cardId) {
    PlanetSave* planet = CurrentPlanet();
    CardStoreItemSave* save = planet ? planet->GetCardSaveItemById(slotId) : nullptr;
    // A slot that moved on to another card during a video or a purchase is left alone, so the new
    // card stays for sale. Calling this twice for the same card changes nothing more.
    if (save && !save->isBought && save->cardId == cardId) save->isBought = true;
}

// The three buttons and the sold-out panel share this one place, which works because Show
// activates just one of them.
void PlaceBottom(GameObject& obj) {
    obj.rect.SetFixed({0.5f, 0}, {0, kButtonTop + kButtonSize.y / 2}, kButtonSize);
}

// A button of the cell: an optional icon at its left, its caption beside it.
engine::Button& SlotButton(GameObject& cell, const char* name, const char* icon, ButtonStyle style,
                           engine::Text** label) {
    engine::Button& button = Widgets::TextButton(cell, name, "", style, 50);
    PlaceBottom(button.gameObject());
    engine::Text& caption = *button.gameObject().Find("Label")->GetComponent<engine::Text>();
    caption.autoSize = true;
    caption.minFontSize = 26;
    if (icon) {
        GameObject& iconObj = button.gameObject().CreateChild("Icon");
        iconObj.rect.SetFixed({0, 0.5f}, {28 + kIconSide / 2, -4}, {kIconSide, kIconSide});
        auto& image = iconObj.AddComponent<engine::Image>();
        image.sprite = icon;
        image.preserveAspect = true;
        image.raycastTarget = false;
        // The icon covers 28 to 100 from the left, so the caption starts at 106, a gap of 6.
        // Without an icon the caption keeps the place TextButton gave it.
        caption.gameObject().rect.Stretch(28 + kIconSide + 6, 0, 24, 12);
    }
    *label = &caption;
    return button;
}

}  // namespace

UIStoreCardCell& UIStoreCardCell::Build(GameObject& parent, int slotId, IRewardedVideo* video) {
    GameObject& obj = parent.CreateChild("Slot_" + std::to_string(slotId));
    obj.rect.SetFixed({0, 0}, {kWidth / 2, kHeight / 2}, {kWidth, kHeight});
    auto& cell = obj.AddComponent<UIStoreCardCell>();
    cell.slotId_ = slotId;
    cell.video_ = video;

    cell.card_ = &UICardCell::Build(obj, "Card");
    cell.card_->HideNewPanel = true;
    cell.count_ = &Widgets::Label(obj, "Count", "", 52, "accent_lime");
    cell.count_->bold = true;
    cell.count_->gameObject().rect.SetFixed({0.5f, 0}, {0, kCountTop + kCountHeight / 2}, {kWidth, kCountHeight});

    cell.buy_ = &SlotButton(obj, "Buy", "Sprites/Icons/experience", ButtonStyle::Secondary, &cell.buyLabel_);
    cell.buy_->onClick.Add([c = &cell] { c->OnBuy(); });
    // This caption is fixed, so a local pointer is enough; the other two buttons' captions are
    // kept in members because Show writes the prices into them.
    engine::Text* videoLabel = nullptr;
    cell.videoButton_ = &SlotButton(obj, "Video", "Sprites/Icons/ads", ButtonStyle::Accent, &videoLabel);
    videoLabel->SetText(popups::Localized("ad_watch_text"));
    cell.videoCoolDown_ = &RewardedAdsBtn::Attach(*cell.videoButton_);
    cell.videoButton_->onClick.Add([c = &cell] { c->OnVideo(); });
    cell.product_ = &SlotButton(obj, "Product", nullptr, ButtonStyle::Primary, &cell.productLabel_);
    cell.product_->onClick.Add([c = &cell] { c->OnProduct(); });

    GameObject& bought = Widgets::Panel(obj, "Bought", Skin::PanelInner);
    PlaceBottom(bought);
    engine::Text& soldOut = Widgets::Label(bought, "Label", popups::Localized("store_sold_out"), 46, "text_secondary");
    soldOut.bold = true;
    soldOut.autoSize = true;
    soldOut.minFontSize = 26;
    soldOut.gameObject().rect.Stretch(16, 0, 16, 0);
    cell.bought_ = &bought;
    return cell;
}

void UIStoreCardCell::UpdateData(const CardStoreItemData& data, const CardStoreItemSave& save) {
    // Has to be stored before Show, which reads the price type and value from data_.
    data_ = data;
    Show(save);
}

void UIStoreCardCell::Refresh() {
    // Without a save the cell keeps what it showed last.
    if (const CardStoreItemSave* save = Save()) Show(*save);
}

void UIStoreCardCell::Show(const CardStoreItemSave& save) {
    // Kept as a copy, so GetRewards has something to answer from when the save can't be found.
    shown_ = save;
    card_->UpdateData(save.cardId, true, true, true);
    count_->SetText("x" + std::to_string(save.count));
    const ProductType type = data_.price.type;
    // Together with isBought this picks exactly one of the four bottom objects. An unsold slot
    // priced in Ads shows only the video button, one in MoneyReal only the product button, any
    // other type the experience button; once bought, only the sold-out panel remains.
    const bool video = type == ProductType::Ads, product = type == ProductType::MoneyReal;
    buy_->gameObject().SetActive(!save.isBought && !video && !product);
    videoButton_->gameObject().SetActive(!save.isBought && video);
    // Without a video service the button is still visible but can't be used.
    videoCoolDown_->interactable = video_ != nullptr;
    product_->gameObject().SetActive(!save.isBought && product);
    bought_->SetActive(save.isBought);
    buyLabel_->SetText(data_.price.value.ToString());
    productLabel_->SetText(data_.price.value.ToString());
}

RewardList UIStoreCardCell::GetRewards() const {
    const CardStoreItemSave* save = Save();
    return CardStoreRules::GetRewards(save ? *save : shown_);
}

// Looks the slot up on every call instead of keeping a pointer, so it follows the current planet.
// Null when there is no player, no planet or no such slot.
CardStoreItemSave* UIStoreCardCell::Save() const {
    PlanetSave* planet = CurrentPlanet();
    return planet ? planet->GetCardSaveItemById(slotId_) : nullptr;
}

void UIStoreCardCell::OnBuy() {
    PlayerData* player = Core::Player();
    CardStoreItemSave* save = Save();
    if (!player || !save || save->isBought) return;
    // Copied because the exchange callback below may run after the cell is gone or has been given
    // other data.
    const InGamePrice price = data_.price;
    if (CardStoreRules::BuyWithExperience(*player, *save, price)) {
        if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::StoreBuy);
        ShowRewards(CardStoreRules::GetRewards(*save), true);
        Refresh();
        return;
    }
    UICore* ui = Core::UI();
    UIResourceExchangePopup* exchange = ui ? ui->resourceExchangePopup.Get() : nullptr;
    if (!exchange) return;
    // What the player lacks: a price of 500 against 320 in hand asks the exchange for 180.
    const BigInt shortfall = price.value - player->MoneyExperience();
    // Zero or less means the purchase failed for a reason other than missing experience, so an
    // exchange would not help. The upper bound keeps the conversion to int32_t below from
    // overflowing.
    if (shortfall.Sign() <= 0 || shortfall > BigInt(INT32_MAX)) return;
    exchange->Show(ProductType::MoneyExperience, int32_t(shortfall));
    // The exchanged experience is the player's either way; the card is bought only while the
    // slot still offers it.
    exchange->OnExchangeSuccessfull = [self = engine::Handle<UIStoreCardCell>(this), slotId = slotId_,
                                       offered = *save, price] {
        // Player, planet and slot are fetched afresh, since time has passed since the press. The
        // purchase is then tried again in full at the price seen at the press, and a refusal ends
        // here without a reward popup.
        PlayerData* player = Core::Player();
        PlanetSave* planet = CurrentPlanet();
        CardStoreItemSave* now = planet ? planet->GetCardSaveItemById(slotId) : nullptr;
        if (!player || !now || now->cardId != offered.cardId) return;
        if (!CardStoreRules::BuyWithExperience(*player, *now, price)) return;
        if (AudioManager* audio = Core::Audio()) audio->PlayUI(UISoundType::StoreBuy);
        ShowRewards(CardStoreRules::GetRewards(offered), true);
        if (UIStoreCardCell* cell = self.Get()) cell->Refresh();
    };
}

void UIStoreCardCell::OnVideo() {
    CardStoreItemSave* save = Save();
    // IsPlaying turns away a second press while a video is already running.
    if (!video_ || !save || save->isBought || video_->IsPlaying()) return;
    video_->ShowRewarded(AdsPlacement::free_card, std::to_string(slotId_),
                         [self = engine::Handle<UIStoreCardCell>(this), slotId = slotId_,
                          offered = *save](RewardedOutcome outcome) {
                             // Any other outcome leaves the slot unsold, so the player can try
                             // again.
                             if (outcome != RewardedOutcome::Rewarded) return;
                             MarkBought(slotId, offered.cardId);
                             if (UIStoreCardCell* cell = self.Get()) cell->Refresh();
                             // Watched for what the slot offered at the press.
                             ShowRewards(CardStoreRules::GetRewards(offered), true);
                         });
}

void UIStoreCardCell::OnProduct() {
    UICore* ui = Core::UI();
    PurchaseService* store = ui ? ui->testPurchase.Get() : nullptr;
    CardStoreItemSave* save = Save();
    if (!store || !save || save->isBought || data_.price.inAppId.empty()) return;
    // Everything the callback needs is copied at the press, including whether the store itself
    // grants the product on receipt.
    store->Buy(data_.price.inAppId,
               OnlyOnce([self = engine::Handle<UIStoreCardCell>(this), slotId = slotId_, offered = *save,
                         product = data_.price.inAppId, granted = store->GrantsOnReceipt()](bool bought) {
                   PlayerData* player = Core::Player();
                   const GameData* data = Core::GameData();
                   if (!bought || !player || !data) return;
                   // When the store has already granted the product, granting it here would give
                   // it twice, so the call is skipped. If the grant is needed and fails, the slot
                   // stays unsold and no reward is shown.
                   if (!granted && !ProductGrant::GrantCatalogueProduct(*player, data->AppStore, product)) return;
                   MarkBought(slotId, offered.cardId);
                   if (UIStoreCardCell* cell = self.Get()) cell->Refresh();
                   // Paid for is paid for: the copies the slot offered, saved at once like the product.
                   ShowRewards(CardStoreRules::GetRewards(offered), false);
                   // Comes last so that the save includes the bought mark and whatever the steps
                   // above gave the player.
                   player->SaveNow();
               }));
}

}  // namespace zaridid
