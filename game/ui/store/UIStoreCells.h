// UIStoreCells.h — the cells of the store's groups: chests, the video chest and video gems,
// gem packs for real money, time warps, experience packs and packs bought with gems.
//
//   UIStoreChestCell::Build(grid, "Chest_3", 3);                        // opens chest 3 at its price
//   UIStoreFreeChestCell::Build(grid, "AdsChest", 5, video);            // chest 5 for a video
//   UIStoreFreeHardMoneyCell::Build(grid, "FreeGems", BigInt(10), video);
//   AppStoreButton::Build(grid, "Gems_small", "zaridid.gems_small");    // a catalogue product
//   UIStoreRewindCell::Build(grid, "Rewind_1", {3600, 40, RewardType::RewindTimeBronse, 1});
//   UIStoreScienceCell::Build(grid, "Xp_1", BigInt(50), BigInt(250));   // 250 experience for 50 gems
//   InGameProductButton::Build(grid, "Coins_small", "soft_pack_small");
//
// Every cell is a card of the same shape (UIStoreCell: "Icon", "Name", "Description" and the
// button "Buy" with its "Label" and price "Icon") and refreshes what it shows when what it
// reads changes (inventory, cool-downs, the catalogue); it writes a text only when it
// changed. What pressing a cell does:
//   chest        the reward details window in purchase mode at the chest's store price (an
//                inventory chest opens first, free of charge); OnStoreChestButtonClicked;
//   video chest  the same window with a video price: the video hands it out when the free
//                chest's cool-down is over; the button counts the cool-down down ("m:ss");
//   video gems   a video (placement free_chest) on the same cool-down with its own time stamp;
//                when watched, the stamp restarts and the gems are added;
//   gem pack     the purchase of its catalogue product (the store grants it once per
//                receipt); the cell shows the product's first reward;
//   time warp    uses one held warp of its kind, else pays its gem price once, then grants
//                the production of its duration at once; short of gems: the not-enough window;
//   experience   pays its gem price once and hands the experience out through the reward
//                popup (an interstitial may follow); short: the not-enough window;
//   gems pack    an in-game product: pays its price, then gives each of its rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class IRewardedVideo;
struct ChestData;

class UIStoreCell : public engine::Component {
public:
    static constexpr float kWidth = 324, kHeight = 470;

    engine::Button* Button() const { return button_.Get(); }
    // The tutorial and the store turn every cell off at once.
    void SetInteractable(bool interactable);

protected:
    // The cell's card under `parent`; `T` is the cell kind added to it.
    template <class T>
    static T& Make(engine::GameObject& parent, std::string name, const std::string& icon);
    // The button's caption and the small picture in front of it ("" for none).
    void SetButton(const std::string& text, const std::string& priceIcon);
    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
    void SetIcon(const std::string& sprite);
    // The reward's picture, once the sprite provider exists (cells are built before it).
    void SetRewardIcon(RewardType type, int id);
    virtual void OnPressed() = 0;
    // The tutorial's or the store's wish; a cell may also turn its button off by itself.
    bool enabled_ = true;

private:
    static engine::GameObject& Card(engine::GameObject& parent, std::string name, const std::string& icon);
    engine::Handle<engine::Button> button_;
    engine::Handle<engine::Text> label_, name_, description_;
    engine::Handle<engine::Image> icon_, priceIcon_;
    std::string shownButton_, shownPriceIcon_ = "-", shownName_, shownDescription_;
    bool rewardIconSet_ = false;
};

class UIStoreChestCell : public UIStoreCell {
public:
    // `price` replaces the chest's store price (the tutorial's free chest is 0 gems).
    static UIStoreChestCell& Build(engine::GameObject& parent, std::string name, int chestId);
    static UIStoreChestCell& Build(engine::GameObject& parent, std::string name, int chestId, const InGamePrice& price);

    int ChestId() const { return chestId_; }
    // The price the details window is opened with (the chest's store price unless replaced).
    InGamePrice Price() const;
    engine::Event<> OnStoreChestButtonClicked;

protected:
    void Update(float dt) override;
    void OnPressed() override;
    const ChestData* Chest() const;
    int chestId_ = 0;
    // Unset until the chest table is read: the chest's store price then.
    std::optional<InGamePrice> price_;
};

class UIStoreFreeChestCell : public UIStoreChestCell {
public:
    static UIStoreFreeChestCell& Build(engine::GameObject& parent, std::string name, int chestId);

protected:
    void Update(float dt) override;
};

class UIStoreFreeHardMoneyCell : public UIStoreCell {
public:
    static UIStoreFreeHardMoneyCell& Build(engine::GameObject& parent, std::string name, BigInt amount,
                                           IRewardedVideo* video);
    const BigInt& Amount() const { return amount_; }

protected:
    void Update(float dt) override;
    void OnPressed() override;

private:
    BigInt amount_;
    IRewardedVideo* video_ = nullptr;
};

class AppStoreButton : public UIStoreCell {
public:
    static AppStoreButton& Build(engine::GameObject& parent, std::string name, std::string productId);
    const std::string& ProductId() const { return productId_; }
    // Set the player's no-ads flag when the product is granted (the catalogue grant does too).
    bool triggerNoAds = true;

protected:
    void OnEnable() override { Refresh(); }
    void OnPressed() override;

private:
    void Refresh();
    std::string productId_;
};

struct RewindCellData {
    int64_t durationSec = 0;
    int hardPrice = 0;
    RewardType inventoryType = RewardType::RewindTimeBronse;
    int itemId = 0;
};

class UIStoreRewindCell : public UIStoreCell {
public:
    static UIStoreRewindCell& Build(engine::GameObject& parent, std::string name, const RewindCellData& data);
    // "2 hours" and the like: whole days, else hours, else minutes; "" below a minute.
    static std::string Description(int64_t durationSec);
    const RewindCellData& Data() const { return data_; }
    // Raised after a warp was applied (the list restarts its particles).
    engine::Event<> OnRewind;

protected:
    void Update(float dt) override;
    void OnPressed() override;

private:
    RewindCellData data_;
};

class UIStoreScienceCell : public UIStoreCell {
public:
    static UIStoreScienceCell& Build(engine::GameObject& parent, std::string name, BigInt hardPrice,
                                     BigInt experience);

protected:
    void OnPressed() override;

private:
    BigInt hardPrice_, experience_;
};

class InGameProductButton : public UIStoreCell {
public:
    static InGameProductButton& Build(engine::GameObject& parent, std::string name, std::string productId);

protected:
    void OnEnable() override;
    void OnPressed() override;

private:
    std::string productId_;
};

}  // namespace zaridid
