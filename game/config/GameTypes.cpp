/*
 * Binds the price and exchange-rate records to their JSON member names and derives each price's
 * BigInt from its text. The tables list only the text member, so the amount keeps its default
 * until AfterRead runs, after the fields are filled.
 */
#include "game/config/GameTypes.h"

#include "game/config/JsonRead.h"

namespace zaridid {

const FieldTable<InGamePrice>& InGamePrice::JsonFields() {
    static const FieldTable<InGamePrice> table{
        {"resourceId", &InGamePrice::resourceId},
        {"type", &InGamePrice::type},
        {"valueStr", &InGamePrice::valueStr},
        {"inAppId", &InGamePrice::inAppId},
    };
    return table;
}

// Zero passes the sign check, so a price of 0 is accepted while -5 is reported against valueStr.
void InGamePrice::AfterRead(ReadContext& ctx) {
    value = ctx.ParseAmount(valueStr, "valueStr");
    if (value.Sign() < 0) ctx.FailAt("valueStr", "a price cannot be negative");
}

const FieldTable<Price>& Price::JsonFields() {
    static const FieldTable<Price> table{
        {"priceType", &Price::priceType},
        {"priceValueStr", &Price::priceValueStr},
    };
    return table;
}

void Price::AfterRead(ReadContext& ctx) {
    priceValue = ctx.ParseAmount(priceValueStr, "priceValueStr");
    if (priceValue.Sign() < 0) ctx.FailAt("priceValueStr", "a price cannot be negative");
}

// The rate's range is not checked here; GameplayData::AfterRead does that for its own
// hardToExpExchangeRate.
const FieldTable<ExchangeRate>& ExchangeRate::JsonFields() {
    static const FieldTable<ExchangeRate> table{
        {"fromType", &ExchangeRate::fromType},
        {"toType", &ExchangeRate::toType},
        {"rate", &ExchangeRate::rate},
    };
    return table;
}

}  // namespace zaridid
