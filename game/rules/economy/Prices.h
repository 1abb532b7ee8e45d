// Prices.h — building cost components in code and the hard-money exchange for a shortfall.
//
//   InGamePrice p = MakeInGamePrice(0, ProductType::MoneyHard, BigInt(40));   // resourceId 0
//   ResourceExchange ex = ResourceExchange::For(ProductType::MoneyExperience, 3, gameplay);
//   if (ex.Affordable(player)) ex.Pay(player);   // gems out, the missing experience in
//
// The payment operations themselves (EnoughMoney, MaxAvailableResources, SpendMoney) are
// PlayerData's. The exchange offer is computed once when the exchange window opens and
// kept until it opens again, so the price the player saw is the price paid.
#pragma once

#include <cstdint>

#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

class PlayerData;
struct GameplayData;

// A cost component; money and ads components name no resource, whatever id is given.
InGamePrice MakeInGamePrice(int id, ProductType type, const BigInt& value);

// ceiling(rate × amount) in whole units, 0 for an amount of 0 or below. The product is
// taken a hair below before rounding up, so 0.1 × 30 costs 3 and not 4 because of the
// binary form of 0.1.
int64_t ExchangePrice(double rate, int64_t amount);

struct ResourceExchange {
    ProductType resourceType{};
    // The amount the exchange adds.
    int64_t value = 0;
    // Its price in hard money.
    BigInt price;

    // Experience costs ceiling(hardToExpExchangeRate × value) gems; any other type costs
    // `value` gems.
    static ResourceExchange For(ProductType resourceType, int64_t value, const GameplayData& gameplay);

    bool Affordable(const PlayerData& player) const;
    // Takes the price as one MoneyHard cost component and adds `value` to experience,
    // the displayed amount included. Does not check: test Affordable first.
    void Pay(PlayerData& player) const;
};

}  // namespace zaridid
