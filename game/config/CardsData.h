// CardsData.h — "Data/Cards": the card table.
//
//   const CardData* card = Core::GameData()->Cards.GetCardById(12);    // nothing when unknown
//   for (const CardData& c : Core::GameData()->Cards.cards) ...;       // table order
//
// Read once at start-up. Init() is the card link pass: it attaches every row to the `cards`
// map of each manufacture and stage resource it upgrades, so the economy asks an item for
// its card instead of walking the table. Card saves, upgrade prices, descriptions and the
// effect multipliers are the cards' rules, not this file's.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

struct StageResourcesData;
struct ManufacturesData;

// What a card improves.
struct CardUpgradeData {
    ProductType upgradableItemType{};  // Manufacture or StageResource
    int upgradableItemId = 0;
    CardUpgradeType upgradeType{};

    static const FieldTable<CardUpgradeData>& JsonFields();
};

struct CardData {
    int id = 0;
    std::string name;
    CardUpgradeData upgrade;
    zaridid::Rarity rarity = zaridid::Rarity::Common;
    int order = 0;
    int openOnLevel = 1;

    static const FieldTable<CardData>& JsonFields();
};

struct CardsData {
    std::vector<CardData> cards;
    // Computed: card id → index in `cards`. Two rows with one id are a ConfigError.
    std::unordered_map<int, size_t> cardsById;

    // Nothing for an id that is not in the table.
    const CardData* GetCardById(int id) const;

    // The card link pass, rows in table order (a later row of the same kind for the same item
    // replaces the earlier one):
    //   Manufacture target  → that manufacture (an id not in Data/Manufactures is a ConfigError);
    //   StageResource target → that stage resource when it exists, and then
    //     IncreasedProductIncome, PriceDiscount          → each manufacture the stage lists,
    //     AllIndustriesAutomatization, AllIndustriesDiscount → every manufacture of every stage,
    //     AllExchangeBoost                                → every stage resource.
    // The rows must outlive the maps: both live in GameData for the whole run.
    void Init(StageResourcesData& stages, ManufacturesData& manufactures) const;

    static const FieldTable<CardsData>& JsonFields();
    void AfterRead(ReadContext& ctx);
    // Rebuilds cardsById; `resource` names the file in the error.
    void BuildIndex(const std::string& resource = "Data/Cards");
};

}  // namespace zaridid
