/*
 * Reads the card table and ties each row to the items it improves. Reading fills the rows and
 * AfterRead indexes them by id, so a repeated id already fails the load. Init is a separate, later
 * pass that needs the stage and manufacture tables ready and hands them pointers to the rows.
 * Those pointers go to elements of the vector, so rows must not be added, removed or reordered
 * afterwards.
 */
#include "game/config/CardsData.h"

#include "game/config/JsonRead.h"
#include "game/config/ManufacturesData.h"
#include "game/config/StageResourcesData.h"

namespace zaridid {

namespace {
constexpr const char* kResource = "Data/Cards";

// Listed ids with no manufacture are skipped here, while a card that targets an unknown
// manufacture directly stops the load. The address of card is stored, so pass the table's own row
// and not a local copy.
void AttachToListedManufactures(const StageResourceData& stage, ManufacturesData& manufactures, const CardData& card) {
    for (int id : stage.manufactures)
        if (ManufactureData* m = manufactures.GetManufactureById(id)) m->cards.Set(card.upgrade.upgradeType, &card);
}
}  // namespace

const FieldTable<CardUpgradeData>& CardUpgradeData::JsonFields() {
    static const FieldTable<CardUpgradeData> t{{"upgradableItemType", &CardUpgradeData::upgradableItemType},
                                               {"upgradableItemId", &CardUpgradeData::upgradableItemId},
                                               {"upgradeType", &CardUpgradeData::upgradeType}};
    return t;
}

const FieldTable<CardData>& CardData::JsonFields() {
    static const FieldTable<CardData> t{{"id", &CardData::id},         {"name", &CardData::name},
                                        {"upgrade", &CardData::upgrade}, {"rarity", &CardData::rarity},
                                        {"order", &CardData::order},     {"openOnLevel", &CardData::openOnLevel}};
    return t;
}

const CardData* CardsData::GetCardById(int id) const {
    auto it = cardsById.find(id);
    return it == cardsById.end() ? nullptr : &cards[it->second];
}

void CardsData::AfterRead(ReadContext& ctx) { BuildIndex(ctx.Resource()); }

void CardsData::BuildIndex(const std::string& resource) {
    // Clearing first lets the index be built again over the same rows. emplace refuses a key it
    // already holds, so ids 4, 7, 4 fail at cards[2].id.
    cardsById.clear();
    for (size_t i = 0; i < cards.size(); ++i)
        if (!cardsById.emplace(cards[i].id, i).second)
            throw ConfigError(resource, "cards[" + std::to_string(i) + "].id",
                              "the card id " + std::to_string(cards[i].id) + " is given twice");
}

void CardsData::Init(StageResourcesData& stages, ManufacturesData& manufactures) const {
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardData& card = cards[i];
        const CardUpgradeType kind = card.upgrade.upgradeType;
        if (card.upgrade.upgradableItemType == ProductType::Manufacture) {
            ManufactureData* m = manufactures.GetManufactureById(card.upgrade.upgradableItemId);
            if (!m)
                throw ConfigError(kResource, "cards[" + std::to_string(i) + "].upgrade.upgradableItemId",
                                  "manufacture " + std::to_string(card.upgrade.upgradableItemId) +
                                      " is not in Data/Manufactures");
            m->cards.Set(kind, &card);
            continue;
        }
        // Only stage resource targets go on from here; a row of another type is linked to nothing.
        if (card.upgrade.upgradableItemType != ProductType::StageResource) continue;
        StageResourceData* stage = stages.GetStageResourceById(card.upgrade.upgradableItemId);
        // An unknown stage is tolerated, and the switch still runs: an AllExchangeBoost card
        // naming a missing stage reaches every existing stage all the same.
        if (stage) stage->cards.Set(kind, &card);
        switch (kind) {
            case CardUpgradeType::IncreasedProductIncome:
            case CardUpgradeType::PriceDiscount:
                if (stage) AttachToListedManufactures(*stage, manufactures, card);
                break;
            case CardUpgradeType::AllIndustriesAutomatization:
            case CardUpgradeType::AllIndustriesDiscount:
                // Manufactures are reached through the stages' lists, so one that no stage lists
                // does not get the card.
                for (const StageResourceData& s : stages.resources) AttachToListedManufactures(s, manufactures, card);
                break;
            case CardUpgradeType::AllExchangeBoost:
                for (StageResourceData& s : stages.resources) s.cards.Set(kind, &card);
                break;
            default: break;
        }
    }
}

const FieldTable<CardsData>& CardsData::JsonFields() {
    static const FieldTable<CardsData> t{{"cards", &CardsData::cards}};
    return t;
}

}  // namespace zaridid
