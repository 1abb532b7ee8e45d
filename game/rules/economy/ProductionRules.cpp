/*
 * Derives production figures from card saves, configuration and planet state. Card lookups go
 * through SaveOf into X2 and X10, where a missing card or save gives the neutral factor 1, so
 * callers can multiply without checking. Most functions only read; TryUnlock and ExperienceReady
 * change the manufacture save they are given.
 */
#include "game/rules/economy/ProductionRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/config/CardsData.h"
#include "game/config/GameplayData.h"
#include "game/config/ManufacturesData.h"
#include "game/config/StageResourcesData.h"
#include "game/model/PlanetSave.h"

namespace zaridid::ProductionRules {

namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

const CardSave* SaveOf(const CardData* card, const PlanetSave& planet) {
    return card ? planet.GetCardSaveById(card->id) : nullptr;
}
}  // namespace

int64_t SaturatingMul(int64_t a, int64_t b) {
    // Multipliers are positive; anything else is treated as 1 so no card can reverse output.
    if (a < 1) a = 1;
    if (b < 1) b = 1;
    // Dividing first tests for overflow without causing it: with b = 2, any a above kMax / 2
    // returns kMax.
    return a > kMax / b ? kMax : a * b;
}

int64_t X2(const CardData* card, const PlanetSave& planet) {
    const CardSave* save = SaveOf(card, planet);
    return save ? save->GetX2Multiplier() : 1;
}

BigInt X10(const CardData* card, const PlanetSave& planet) {
    const CardSave* save = SaveOf(card, planet);
    return save ? save->GetX10Multiplier() : BigInt(1);
}

ManufactureDrive Drive(const ManufactureData& data, const ManufactureSave& save, const PlanetSave& planet) {
    ManufactureDrive d;
    // The saved flag counts only when no Automatization card is configured. With one configured,
    // the card's save replaces it, and a missing save means not automated.
    d.automated = save.isAuto;
    if (const CardData* card = data.cards.Get(CardUpgradeType::Automatization)) {
        const CardSave* cs = SaveOf(card, planet);
        d.automated = cs && cs->Value() != 0;
        d.speed = cs ? cs->GetX2Multiplier() : 1;
    }
    if (const CardData* card = data.cards.Get(CardUpgradeType::AllIndustriesAutomatization))
        d.speed = SaturatingMul(d.speed, X2(card, planet));
    // Integer division could reach 0: 10 ticks at speed 4 last 2, while at speed 16 the outer max
    // raises 0 to 1.
    d.cycleTicks = std::max<int64_t>(1, data.GetProductBasicTimeInTicks() / std::max<int64_t>(1, d.speed));
    return d;
}

int64_t StageProductMultiplier(const StageResourceData& data, const PlanetSave& planet) {
    return X2(data.cards.Get(CardUpgradeType::IncreasedProductIncome), planet);
}

BigInt StageSoftIncome(const StageResourceData& data, const StageResourceSave& save, const PlanetSave& planet) {
    if (save.isLocked) return BigInt();
    // With factors 2 and 4, an upgrade income of 5 and goal index 3, the result is 15 × 8 = 120.
    int64_t exchange = SaturatingMul(X2(data.cards.Get(CardUpgradeType::ExchangeBoost), planet),
                                     X2(data.cards.Get(CardUpgradeType::AllExchangeBoost), planet));
    // Two ints multiply exactly in 64 bits; the exchange factor may not, so the rest is BigInt.
    int64_t base = int64_t(data.defaultUpgradeIncome) * int64_t(save.currentGoalIndex);
    if (base <= 0) return BigInt();
    return BigInt(base) * BigInt(exchange);
}

// The two factors multiply rather than add, so 10 and 100 give a divisor of 1000.
BigInt PriceDiscount(const ManufactureData& data, const PlanetSave& planet) {
    return X10(data.cards.Get(CardUpgradeType::PriceDiscount), planet) *
           X10(data.cards.Get(CardUpgradeType::AllIndustriesDiscount), planet);
}

int64_t AdsBoostFactor(const PlanetSave& planet, const GameplayData& gameplay) {
    if (!planet.isAdsWindowBoosterReady()) return 1;
    // The fraction is dropped, so 2.9 boosts by 2. The negated test below also turns NaN into 1,
    // and the 9.0e18 limit keeps the cast within int64_t.
    double m = std::trunc(double(gameplay.adsWindowBoostMultiplier));
    // A booster never lowers production, and a huge factor saturates.
    if (!(m >= 1)) return 1;
    return m >= 9.0e18 ? kMax : int64_t(m);
}

bool TryUnlock(const ManufactureData& data, ManufactureSave& save, PlanetSave& planet) {
    // The empty check must come before front() below. Only that first price component is compared;
    // further ones are ignored.
    if (!save.isLocked || planet.currentLevel < data.unlockAtLevel || data.unlockPrice.empty()) return false;
    const InGamePrice& price = data.unlockPrice.front();
    const IProduct* product = planet.GetProduct(price.resourceId, price.type);
    if (!product || product->Value() < price.value) return false;
    save.isLocked = false;
    if (save.Value().IsZero()) save.SetValue(BigInt(1));
    return true;
}

// The result is a flag, not a count: reached level 5 with experienceLevel 2 still returns 1. The
// reached level is recorded on every call, even when the result is 0.
int ExperienceReady(ManufactureSave& save) {
    int reached = save.GetReachedExperienceLevel();
    save.UpdateMaximumReachedLevel(reached);
    return reached > save.experienceLevel ? 1 : 0;
}

}  // namespace zaridid::ProductionRules
