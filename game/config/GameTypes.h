// GameTypes.h — the enumerations and price records shared by the configuration, the model
// and the screens.
//
//   InGamePrice p;  p.type = ProductType::StageResource;  p.value = 5000;
//   ExchangeRate r{ProductType::MoneyHard, ProductType::MoneyExperience, 250.0};  r.Rate();
//   if (const CardData* card = manufacture.cards.Get(CardUpgradeType::Automatization)) ...
//
// Enumeration numbers are the ones stored in configuration and save files, so they never
// change. Paying a price is the player data's business, not this header's.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/config/JsonFwd.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

enum class MoneyType { Soft = 0, Experience = 1, Hard = 2, Spins = 3 };

enum class ProductType {
    Manufacture = 1,
    StageResource = 2,
    MoneySoft = 3,
    MoneyExperience = 4,
    MoneyHard = 5,
    Exchange = 6,
    Card = 7,
    Chest = 8,
    MoneyReal = 9,
    Ads = 10
};

enum class StageResourceType { Stage_1 = 1, Stage_2 = 2, Stage_3 = 3, Stage_4 = 4, Stage_5 = 5 };

enum class Rarity { Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

enum class CardUpgradeType {
    Automatization = 1,
    ExchangeBoost = 2,
    IncreasedProductIncome = 3,
    PriceDiscount = 4,
    AllIndustriesAutomatization = 5,
    AllExchangeBoost = 6,
    AllIndustriesDiscount = 7
};

enum class GoalType { Own = 1, Collect = 2, Spend = 3, Upgrade = 4, UnlockStage = 5 };

enum class RewardType {
    Manufacture = 1,
    Resource = 2,
    MoneySoft = 3,
    MoneyExperienceRandom = 4,
    MoneyHard = 5,
    Exchange = 6,
    CardsRangeByRarity = 7,
    Chest = 8,
    MoneyExperience = 9,
    CardById = 10,
    RewindTimeBronse = 11,
    RewindTimeSilver = 12,
    RewindTimeGold = 13
};

// The context a caller passes with a money payment; the payment itself ignores it.
enum class GameCategory { upgrade = 0, monster = 1, coins = 2, planet = 3, booster = 4, empty = 5, slots = 6, game_event = 7 };

enum class GameScreen {
    game = 0,
    monsters = 1,
    upgrades = 2,
    boosters = 3,
    collection = 4,
    map = 5,
    missions = 6,
    empty = 7,
    vip = 8,
    slots = 9
};

enum class AdsPlacement { periodic = 0, money_box = 1, free_chest = 2, ads_window_booster = 3, map_bubble = 4, free_card = 5 };

// The symbols of the slot machine's reels; the settings asset gives each one an icon.
enum class SlotItem { MoneySoft1 = 0, MoneySoft2 = 1, Spin = 2, MoneyHard = 3, Creature1 = 4, Creature2 = 5 };

// One component of a cost list. `value` is filled from `valueStr` after reading.
struct InGamePrice {
    int resourceId = 0;
    ProductType type{};
    std::string valueStr = "0";
    std::string inAppId;
    BigInt value;

    static const FieldTable<InGamePrice>& JsonFields();
    void AfterRead(ReadContext& ctx);
    // Refreshes the text from the amount, for writers.
    void BeforeWrite() { valueStr = value.ToString(); }
};

// A money price. `priceValue` is filled from `priceValueStr` after reading.
struct Price {
    MoneyType priceType{};
    std::string priceValueStr;
    BigInt priceValue;

    static const FieldTable<Price>& JsonFields();
    void AfterRead(ReadContext& ctx);
    void BeforeWrite() { priceValueStr = priceValue.ToString(); }
};

struct ExchangeRate {
    ProductType fromType{};
    ProductType toType{};
    double rate = 0;

    // 1 between equal types whatever `rate` says: nothing is exchanged for itself.
    double Rate() const { return fromType == toType ? 1.0 : rate; }

    static const FieldTable<ExchangeRate>& JsonFields();
};

struct CardData;

// The `cards` map of a manufacture or stage resource: which card row applies to it for
// each CardUpgradeType. The economy asks it on every cycle, so it is a fixed array indexed
// by the type's number rather than a tree; the rows live in GameData's card table.
class CardMap {
public:
    // Nothing when no card of that kind applies (or the number is not a CardUpgradeType).
    const CardData* Get(CardUpgradeType type) const {
        size_t i = Slot(type);
        return i < slots_.size() ? slots_[i] : nullptr;
    }
    bool Contains(CardUpgradeType type) const { return Get(type) != nullptr; }
    // A later card of the same kind replaces the earlier one.
    void Set(CardUpgradeType type, const CardData* card) {
        size_t i = Slot(type);
        if (i < slots_.size()) slots_[i] = card;
    }
    // How many kinds have a card.
    size_t Count() const {
        size_t n = 0;
        for (const CardData* c : slots_) n += c != nullptr;
        return n;
    }
    void Clear() { slots_.fill(nullptr); }

private:
    static size_t Slot(CardUpgradeType type) { return size_t(int(type) - 1); }
    std::array<const CardData*, 7> slots_{};
};

}  // namespace zaridid
