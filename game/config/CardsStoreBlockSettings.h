// CardsStoreBlockSettings.h — "Data/CardsStoreBlock": the slots of the card store block and
// the length of one offer period.
//
//   const auto& block = Core::GameData()->CardsStoreBlockSettings;
//   for (const CardStoreItemData& slot : block.items) ...;   // file order; sort by priority to fill
//
// Only the settings; drawing a slot's card and buying it are the card store's rules.
#pragma once

#include <vector>

#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

// One slot of the block.
struct CardStoreItemData {
    int id = 0;
    // Copies given, parallel to possibleRarity.
    std::vector<int> count;
    int order = 0;
    int priority = 0;
    std::vector<Rarity> possibleRarity;
    bool onlyMissingCards = false;
    // type Ads → an advertisement, MoneyReal → the product inAppId, otherwise experience.
    InGamePrice price;

    static const FieldTable<CardStoreItemData>& JsonFields();
    // A copy count for every possible rarity, none negative.
    void AfterRead(ReadContext& ctx);
};

struct CardsStoreBlockSettings {
    int updatePeriodSec = 0;
    std::vector<CardStoreItemData> items;

    static const FieldTable<CardsStoreBlockSettings>& JsonFields();
    // A period of at least a second.
    void AfterRead(ReadContext& ctx);
};

}  // namespace zaridid
