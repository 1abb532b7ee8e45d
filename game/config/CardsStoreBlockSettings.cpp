/*
 * Maps the card store block's settings to JSON and rejects values that break its rules. Each slot
 * is checked on its own by its AfterRead, the block's period by the other one, and both report
 * through the read context under the member's name.
 */
#include "game/config/CardsStoreBlockSettings.h"

#include "game/config/JsonRead.h"

namespace zaridid {

const FieldTable<CardStoreItemData>& CardStoreItemData::JsonFields() {
    using C = CardStoreItemData;
    static const FieldTable<C> t{{"id", &C::id},
                                 {"count", &C::count},
                                 {"order", &C::order},
                                 {"priority", &C::priority},
                                 {"possibleRarity", &C::possibleRarity},
                                 {"onlyMissingCards", &C::onlyMissingCards},
                                 {"price", &C::price}};
    return t;
}

// The lists pair up by position: three rarities need three counts, and two empty lists pass.
void CardStoreItemData::AfterRead(ReadContext& ctx) {
    if (count.size() != possibleRarity.size())
        ctx.FailAt("count", "needs one copy count per entry of possibleRarity");
    // Zero copies are accepted; only a negative count fails.
    for (int c : count)
        if (c < 0) ctx.FailAt("count", "a copy count cannot be negative");
}

// The member's default of 0 is refused too, so a usable period has to come from the data.
void CardsStoreBlockSettings::AfterRead(ReadContext& ctx) {
    if (updatePeriodSec <= 0) ctx.FailAt("updatePeriodSec", "a period of the card store takes at least a second");
}

const FieldTable<CardsStoreBlockSettings>& CardsStoreBlockSettings::JsonFields() {
    static const FieldTable<CardsStoreBlockSettings> t{{"updatePeriodSec", &CardsStoreBlockSettings::updatePeriodSec},
                                                       {"items", &CardsStoreBlockSettings::items}};
    return t;
}

}  // namespace zaridid
