// UIStoreCardCell.h — one slot of the card store block: the card on offer, its copies, and the
// one way to pay for it.
//
//   UIStoreCardCell& cell = UIStoreCardCell::Build(grid, slot.id, video);   // "Slot_<id>"
//   cell.UpdateData(slot, save);                   // the slot's definition and this period's save
//   RewardList got = cell.GetRewards();            // one CardById reward: the card, its copies
//
// The card is drawn as the collection draws it (UICardCell: interactive, so a press opens its
// details; no lock or level panels, no "new" tag), with "x{copies}" under it. Below, while the
// slot is not bought, exactly one button by the price's type: Ads → a video ("free_card", the
// slot id as the object id); MoneyReal → the catalogue product price.inAppId through the store
// (Core::UI()->testPurchase); anything else → experience, the price's digits with the
// experience icon. A bought slot shows "Sold out" instead until its period ends.
//
// Buying with experience pays and marks the slot bought; short of experience it opens the
// exchange window for the shortfall and buys when the exchange succeeds, only if the slot still
// offers the same card then (else the player keeps the experience). A video watched to the end
// or a product paid for hands out what the slot offered at the press, and marks the slot bought
// when it still offers that card; a video not watched or a purchase cancelled changes nothing.
// Every purchase ends in the reward popup (which grants the copies), an interstitial allowed
// after it except for a product. The cell keeps no pointer to the save: it finds its slot on
// the current planet by id whenever it acts, so a period that ended meanwhile is seen.
//
// Children (paths below the cell, kWidth × kHeight):
//   Card (a UICardCell), Count "x5"
//   Buy/Icon, Buy/Label       experience price
//   Video/Icon, Video/Label   "ad_watch_text"
//   Product/Label             the product's price digits
//   Bought/Label              "store_sold_out"
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/CardsStoreBlockSettings.h"
#include "game/config/Reward.h"
#include "game/model/CardStoreItemSave.h"

namespace zaridid {

class IRewardedVideo;
class UICardCell;
class RewardedAdsBtn;

class UIStoreCardCell : public engine::Component {
public:
    static constexpr float kWidth = 320, kHeight = 660;
    static UIStoreCardCell& Build(engine::GameObject& parent, int slotId, IRewardedVideo* video);

    // Shows `save` (this period's card of the slot) as the slot `data` sells it.
    void UpdateData(const CardStoreItemData& data, const CardStoreItemSave& save);
    // Re-reads the slot's save on the current planet (after a purchase).
    void Refresh();
    // The card and copies the slot offers now.
    RewardList GetRewards() const;

    void OnBuy();
    void OnVideo();
    void OnProduct();

    int SlotId() const { return slotId_; }
    const CardStoreItemData& Data() const { return data_; }

private:
    // The slot's save on the current planet, or null once its period has been cleared.
    CardStoreItemSave* Save() const;
    void Show(const CardStoreItemSave& save);

    int slotId_ = 0;
    CardStoreItemData data_;
    CardStoreItemSave shown_;
    IRewardedVideo* video_ = nullptr;

    UICardCell* card_ = nullptr;
    engine::Text* count_ = nullptr;
    engine::Button* buy_ = nullptr;
    engine::Text* buyLabel_ = nullptr;
    engine::Button* videoButton_ = nullptr;
    RewardedAdsBtn* videoCoolDown_ = nullptr;
    engine::Button* product_ = nullptr;
    engine::Text* productLabel_ = nullptr;
    engine::GameObject* bought_ = nullptr;
};

}  // namespace zaridid
