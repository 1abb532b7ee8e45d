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

const FieldTable<CardsStoreBlockSettings>& CardsStoreBlockSettings::JsonFields() {
    static const FieldTable<CardsStoreBlockSettings> t{{"updatePeriodSec", &CardsStoreBlockSettings::updatePeriodSec},
                                                       {"items", &CardsStoreBlockSettings::items}};
    return t;
}

}  // namespace zaridid
