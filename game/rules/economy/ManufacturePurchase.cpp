/*
 * Works out how many of a manufacture the player can buy with the chosen quantity button, carries
 * out the purchase, and handles manual production and the experience it earns. MaxAffordable gives
 * the upper limit, Quantity cuts it to the button's choice, and both DescribeBuy and Buy go
 * through these two, so the offer shown and the purchase made agree. After a purchase,
 * StartProduction can run a cycle, but it refuses while experience waits for CollectExperience.
 * The functions keep their state in the player and the saves passed in.
 */
#include "game/rules/economy/ManufacturePurchase.h"

#include <algorithm>

#include "game/config/GameData.h"
#include "game/config/ManufacturesData.h"
#include "game/services/Localization.h"
#include "game/model/ManufactureSave.h"
#include "game/model/PlanetSave.h"
#include "game/model/PlayerData.h"
#include "game/rules/economy/ProductionRules.h"

namespace zaridid {

// Without a Localization the raw key is returned, so the percentage item would read "ui_max".
std::string PercentageItem::Name(const Localization* text) const {
    if (_shouldLocalizeName && text) return text->Get(_name);
    return _name;
}

std::vector<PercentageItem> QuantityChoice::DefaultItems() {
    // The list order is the order the button steps through: index 0 is x10 and index 3 is x1,
    // after which it wraps round.
    return {{10, false, false, "x10"}, {100, false, false, "x100"}, {100, true, true, "ui_max"}, {1, false, false, "x1"}};
}

const PercentageItem* QuantityChoice::Current() const {
    if (items_.empty()) return nullptr;
    // Kept non-negative: the index only grows, but a caller may set it.
    size_t n = items_.size();
    // With 4 items, index 5 gives 1, index -1 gives (4 - 1) % 4 = 3, and -4 gives 0 through the
    // outer modulo. Widening before the negation keeps the smallest int from overflowing.
    size_t i = currentIndex >= 0 ? size_t(currentIndex) % n : (n - size_t(-int64_t(currentIndex)) % n) % n;
    return &items_[i];
}

namespace ManufacturePurchase {

BigInt Quantity(const BigInt& max, const PercentageItem* item) {
    if (!item || max <= BigInt(0)) return BigInt(0);
    if (item->_isPercentage) {
        BigInt q = max * BigInt(int64_t(item->_value)) / BigInt(100);
        // A share that rounds down to nothing still buys one, since at least one is affordable
        // here: 50 percent of 1 gives 1.
        return q == BigInt(0) ? BigInt(1) : q;
    }
    BigInt fixed(int64_t(item->_value));
    // A fixed amount is all or nothing: x10 with 37 affordable gives 10, with 7 it gives 0.
    return max >= fixed ? fixed : BigInt(0);
}

BigInt Discount(const ManufactureData& data, const PlanetSave& planet) {
    return ProductionRules::PriceDiscount(data, planet);
}

BigInt MaxAffordable(const PlayerData& player, const ManufactureData& data, const PlanetSave& planet) {
    // An empty list reads as -1 ("no limit") in the player data; a manufacture without a
    // price is not for sale, so it buys nothing rather than everything.
    if (data.price.empty()) return BigInt(0);
    BigInt max = player.MaxAvailableResources(data.price, Discount(data, planet));
    return max < BigInt(0) ? BigInt(0) : max;
}

BigInt AvailableCount(const PlayerData& player, const ManufactureData& data, const PlanetSave& planet,
                      const PercentageItem* item) {
    return Quantity(MaxAffordable(player, data, planet), item);
}

// The count to display, which is at least 1 even when nothing can be bought: x10 with 7 affordable
// still shows 10, and a percentage with 0 affordable shows 1. This keeps the prices in DescribeBuy
// from being multiplied by zero.
BigInt ShownQuantity(const BigInt& max, const PercentageItem* item) {
    BigInt q = Quantity(max, item);
    if (q > BigInt(0)) return q;
    return item && !item->_isPercentage && item->_value > 1 ? BigInt(int64_t(item->_value)) : BigInt(1);
}

void DescribeBuy(const PlayerData& player, const ManufactureData& data, const PlanetSave& planet,
                 const PercentageItem* item, BuyOffer& offer) {
    BigInt discount = Discount(data, planet);
    BigInt max = MaxAffordable(player, data, planet);
    offer.active = Quantity(max, item) > BigInt(0);
    offer.count = ShownQuantity(max, item);
    // The caller's offer is reused and each part overwritten. The parts point into `data.price`,
    // so the offer must not outlive the configuration.
    offer.parts.resize(data.price.size());
    for (size_t i = 0; i < data.price.size(); ++i) {
        const InGamePrice& p = data.price[i];
        PricePart& part = offer.parts[i];
        part.price = &p;
        part.amount = ShownPrice(p, discount) * offer.count;
        // The payment's own test, one balance at a time.
        part.affordable = player.MaxAvailableResources(p, discount) >= offer.count;
    }
}

BuyResult Buy(PlayerData& player, const ManufactureData& data, ManufactureSave& save, const PlanetSave& planet,
              const PercentageItem* item) {
    BuyResult r;
    BigInt max = MaxAffordable(player, data, planet);
    if (!item) return r;
    // Lets the caller tell "too few for this button" from "cannot afford even one": x10 with 7
    // affordable leaves this true and `bought` at 0.
    r.anyAffordable = max > BigInt(0);
    r.bought = Quantity(max, item);
    if (r.bought == BigInt(0)) return r;
    // Uses the same price list and discount that limited the quantity; if one of the two calls
    // changes, the other has to follow.
    player.SpendMoney(data.price, r.bought, Discount(data, planet));
    save.SetValue(save.Value() + r.bought);
    return r;
}

int PendingExperienceLevels(const ManufactureSave& save) {
    return save.GetReachedExperienceLevel() - save.experienceLevel;
}

bool CanStartProduction(const ManufactureSave& save) {
    // Experience levels not yet collected block a new manual cycle until CollectExperience brings
    // the save up to the reached level.
    return !save.IsProducing() && save.Value() != BigInt(0) && PendingExperienceLevels(save) == 0 && !save.isLocked;
}

int64_t CycleTicks(const ManufactureData& data, const PlanetSave& planet) {
    // The speed comes from the cards alone; the save only decides automation.
    static const ManufactureSave probe;
    return ProductionRules::Drive(data, probe, planet).cycleTicks;
}

// Returns the length of the started cycle in ticks, or 0 when nothing was started and the save is
// untouched.
int64_t StartProduction(const ManufactureData& data, ManufactureSave& save, const PlanetSave& planet, int64_t now) {
    if (!CanStartProduction(save)) return 0;
    int64_t t = ProductionRules::Drive(data, save, planet).cycleTicks;
    save.StartProductCreation(t, now);
    return t;
}

int64_t PendingExperience(const ManufactureData& data, const ManufactureSave& save) {
    int levels = PendingExperienceLevels(save);
    // Widened before multiplying, so the product is formed in 64 bits: 3 levels at 20 each give
    // 60.
    return levels == 0 ? 0 : int64_t(levels) * int64_t(data.experienceRewardPerGoal);
}

int64_t CollectExperience(PlayerData& player, const ManufactureData& data, ManufactureSave& save,
                          PlanetSave& planet) {
    int reached = save.GetReachedExperienceLevel();
    if (reached == save.experienceLevel) return 0;
    // Must come before the save's level is moved up, because PendingExperience reads the gap
    // between the two; afterwards it would be 0. The same update makes a second call pay nothing.
    int64_t x = PendingExperience(data, save);
    save.experienceLevel = reached;
    player.AddMoney(MoneyType::Experience, BigInt(x), false);
    planet.ExpSyncHoldersCount += 1;
    return x;
}

int64_t IncomeFactor(const ManufactureData& data, const PlanetSave& planet) {
    // The card factor comes first; the ads booster is multiplied in only when the planet has a
    // configuration to read it from.
    int64_t f = ProductionRules::X2(data.cards.Get(CardUpgradeType::IncreasedProductIncome), planet);
    if (const GameData* config = planet.Context().data)
        f = ProductionRules::SaturatingMul(f, ProductionRules::AdsBoostFactor(planet, config->Gameplay));
    return f;
}

BigInt CycleYield(const ManufactureData& data, const ManufactureSave& save, const PlanetSave& planet) {
    if (data.products.empty()) return BigInt(0);
    // Counts the first product alone. A basic income of 3 with 50 owned and a factor of 4 gives
    // 600.
    return data.products.front().basicIncome * save.Value() * BigInt(IncomeFactor(data, planet));
}

BigInt ShownPrice(const InGamePrice& price, const BigInt& discount) {
    BigInt shown = price.value;
    // Soft money prices are shown undiscounted. The test against 1 also keeps a zero discount out
    // of the division, and the floor below turns a price of 5 with a discount of 10 into 1 instead
    // of 0.
    if (price.type != ProductType::MoneySoft && discount > BigInt(1)) shown = shown / discount;
    return shown < BigInt(1) ? BigInt(1) : shown;
}

PriceColour ColourOf(const PlayerData& player, const PlanetSave& planet, const InGamePrice& price) {
    // Stays zero for a product the planet does not have and for types without a case, which then
    // come out Red for a price of zero or more.
    BigInt held;
    switch (price.type) {
        // Experience prices are Black whatever the balance, so this returns before the comparison.
        case ProductType::MoneyExperience: return PriceColour::Black;
        case ProductType::MoneySoft: held = player.MoneySoft(); break;
        case ProductType::MoneyHard: held = player.MoneyHard(); break;
        case ProductType::Manufacture:
        case ProductType::StageResource:
            if (const IProduct* p = planet.GetProduct(price.resourceId, price.type)) held = p->Value();
            break;
        default: break;
    }
    return held > price.value ? PriceColour::Green : PriceColour::Red;
}

}  // namespace ManufacturePurchase

}  // namespace zaridid
