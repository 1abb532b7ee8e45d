// ManufacturePurchase.h — what a manufacture cell does to the model: how many units the buy
// button buys, paying for them, starting a cycle by hand and collecting experience, plus the
// numbers the cell shows. No UI here, so every rule is testable on a bare planet.
//
//   QuantityChoice quantity;                                   // x1 first, then x10, x100, MAX
//   BigInt n = ManufacturePurchase::AvailableCount(player, data, planet, quantity.Current());
//   BuyResult r = ManufacturePurchase::Buy(player, data, save, planet, quantity.Current());
//   if (ManufacturePurchase::CanStartProduction(save)) ManufacturePurchase::StartProduction(data, save, planet, now);
//   int64_t xp = ManufacturePurchase::CollectExperience(player, data, save, planet);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/numbers/BigInt.h"

namespace zaridid {

struct InGamePrice;
struct ManufactureData;
class ManufactureSave;
class PlanetSave;
class PlayerData;
class Localization;

// One entry of the shared quantity button: a fixed count (x10) or a share of what the
// player can afford (100 = everything).
struct PercentageItem {
    int _value = 1;
    bool _isPercentage = true;
    bool _shouldLocalizeName = false;
    std::string _name;

    // The text of _name in `text` when asked for (and there is a table), else _name itself.
    std::string Name(const Localization* text) const;
};

// The quantity button's state: shared by every cell, kept across stage switches, not saved.
class QuantityChoice {
public:
    static constexpr int kStartIndex = 3;

    // x10, x100, MAX, x1: starting at index 3 a new run buys one at a time, and each press
    // steps up to the next larger amount before wrapping back to x1.
    static std::vector<PercentageItem> DefaultItems();

    QuantityChoice() : QuantityChoice(DefaultItems()) {}
    explicit QuantityChoice(std::vector<PercentageItem> items) : items_(std::move(items)) {}

    void Init() { currentIndex = kStartIndex; }
    // The press of the button; with no items nothing changes.
    void Next() {
        if (!items_.empty()) ++currentIndex;
    }
    // Nothing when there are no items.
    const PercentageItem* Current() const;
    const std::vector<PercentageItem>& Items() const { return items_; }

    int currentIndex = kStartIndex;

private:
    std::vector<PercentageItem> items_;
};

struct BuyResult {
    BigInt bought;
    // Whether anything was affordable (the cell raises OnBuyManufacture then).
    bool anyAffordable = false;
};

namespace ManufacturePurchase {

// Half a second: shorter cycles show the animated bar instead of a progress that would flicker.
inline constexpr int64_t kAnimatedBarTicks = 5'000'000;

// The quantity for an affordable maximum: a share truncated (at least 1 when max > 0), or a
// fixed count when all of it is affordable, else 0. No choice: 0.
BigInt Quantity(const BigInt& max, const PercentageItem* item);
// The divisor of every non-soft price component (PriceDiscount × AllIndustriesDiscount).
BigInt Discount(const ManufactureData& data, const PlanetSave& planet);
// MaxAvailableResources of the price list with the discount; an empty list buys nothing.
BigInt MaxAffordable(const PlayerData& player, const ManufactureData& data, const PlanetSave& planet);
BigInt AvailableCount(const PlayerData& player, const ManufactureData& data, const PlanetSave& planet,
                      const PercentageItem* item);
// The count the buy button shows: what a tap buys when that is above 0; otherwise what the
// choice asks for (a fixed count, or 1 for a share or no choice), so an unaffordable button
// never claims an amount it would not buy.
BigInt ShownQuantity(const BigInt& max, const PercentageItem* item);
// Pays for the quantity and adds it to the count.
BuyResult Buy(PlayerData& player, const ManufactureData& data, ManufactureSave& save, const PlanetSave& planet,
              const PercentageItem* item);

// The produce button: idle, owned, unlocked and no experience waiting.
bool CanStartProduction(const ManufactureSave& save);
// Basic cycle ÷ speed cards (at least one tick); returns the cycle length, or 0 when a start
// is not allowed (a second press must not restart a running cycle).
int64_t StartProduction(const ManufactureData& data, ManufactureSave& save, const PlanetSave& planet, int64_t now);

// Levels reached but not collected yet.
int PendingExperienceLevels(const ManufactureSave& save);
// (reached - current) × experienceRewardPerGoal, 0 when nothing waits.
int64_t PendingExperience(const ManufactureData& data, const ManufactureSave& save);
// Moves the levels into experienceLevel, adds the experience without touching the displayed
// balance and holds the planet's experience display (ExpSyncHoldersCount + 1; the flying
// effect releases it). Returns the experience added (0: nothing happened).
int64_t CollectExperience(PlayerData& player, const ManufactureData& data, ManufactureSave& save,
                          PlanetSave& planet);

// What one delivered cycle yields: the first product's basicIncome × count × income factor.
BigInt CycleYield(const ManufactureData& data, const ManufactureSave& save, const PlanetSave& planet);
// IncreasedProductIncome × the whole part of the ads booster multiplier while it runs.
int64_t IncomeFactor(const ManufactureData& data, const PlanetSave& planet);
// Cycle length with the speed cards (what the bars and the time text use).
int64_t CycleTicks(const ManufactureData& data, const PlanetSave& planet);

// A price component as shown: value ÷ divisor truncated, never below 1 (soft money takes no
// divisor).
BigInt ShownPrice(const InGamePrice& price, const BigInt& discount);
enum class PriceColour { Black, Green, Red };

// One part of a purchase's price: what the shown count costs of one balance (what the
// payment takes), and whether that balance covers it.
struct PricePart {
    const InGamePrice* price = nullptr;
    BigInt amount;
    bool affordable = false;
};
// What the buy button offers now: its count, whether a tap buys that count, and every part
// of the price of that count, in the order of the manufacture's price list.
struct BuyOffer {
    BigInt count;
    bool active = false;
    std::vector<PricePart> parts;
};
// Fills `offer`, reusing the storage of its parts (the cell asks every frame).
void DescribeBuy(const PlayerData& player, const ManufactureData& data, const PlanetSave& planet,
                 const PercentageItem* item, BuyOffer& offer);
// Experience is drawn black; anything else green when the balance of that component (0 for
// types without one) is strictly above the unit value, red otherwise.
PriceColour ColourOf(const PlayerData& player, const PlanetSave& planet, const InGamePrice& price);

}  // namespace ManufacturePurchase

}  // namespace zaridid
