#include "game/rules/economy/Prices.h"

#include <cmath>

#include "game/config/GameplayData.h"
#include "game/model/PlayerData.h"

namespace zaridid {

InGamePrice MakeInGamePrice(int id, ProductType type, const BigInt& value) {
    InGamePrice p;
    const bool namesNoResource = type == ProductType::MoneySoft || type == ProductType::MoneyExperience ||
                                 type == ProductType::MoneyHard || type == ProductType::Ads;
    p.resourceId = namesNoResource ? 0 : id;
    p.type = type;
    p.value = value;
    p.valueStr = value.ToString();
    return p;
}

int64_t ExchangePrice(double rate, int64_t amount) {
    if (amount <= 0 || !(rate > 0)) return 0;
    const double exact = rate * double(amount);
    // Relative slack far below one unit for any amount a price can have, far above the
    // rounding error of one multiplication.
    return int64_t(std::ceil(exact - exact * 1e-12));
}

ResourceExchange ResourceExchange::For(ProductType resourceType, int64_t value, const GameplayData& gameplay) {
    ResourceExchange ex;
    ex.resourceType = resourceType;
    // A shortfall below 0 is an opener's mistake; it must neither pay out nor take experience.
    ex.value = value > 0 ? value : 0;
    ex.price = resourceType == ProductType::MoneyExperience
                   ? BigInt(ExchangePrice(gameplay.hardToExpExchangeRate.Rate(), ex.value))
                   : BigInt(ex.value);
    return ex;
}

bool ResourceExchange::Affordable(const PlayerData& player) const {
    return player.EnoughMoney(MoneyType::Hard, price);
}

void ResourceExchange::Pay(PlayerData& player) const {
    // A cost component never costs less than 1 a unit, so a free exchange must not pay at all.
    if (price > BigInt(0)) player.SpendMoney({MakeInGamePrice(0, ProductType::MoneyHard, price)}, BigInt(1), BigInt(1));
    player.AddMoney(MoneyType::Experience, BigInt(value), true);
}

}  // namespace zaridid
