/*
 * Reads the chests, finds them by id and answers questions about the cards inside them. The index
 * is built after reading and again by the link pass, and it holds positions in the vector, so it
 * has to be rebuilt whenever the chests change.
 */
#include "game/config/ChestsData.h"

#include <cmath>

#include "game/config/RewardSettings.h"
#include "game/config/JsonRead.h"

namespace zaridid {

// Goes by the reward's declared type, while CardsInChest goes by its class. Null entries are
// skipped in both.
bool ChestData::GotCardRewards() const {
    for (const auto& r : rewards)
        if (r && r->GetRewardType() == zaridid::RewardType::CardsRangeByRarity) return true;
    return false;
}

// Each template is rounded up before adding, so values 1.2 and 2.5 give 2 + 3 = 5, not the 4 that
// rounding the sum would give. A chest without card templates gives 0.
int ChestData::CardsInChest() const {
    int total = 0;
    for (const auto& r : rewards)
        if (const auto* cards = dynamic_cast<const CardRewardSettings*>(r.get()))
            total += static_cast<int>(std::ceil(cards->value));
    return total;
}

const FieldTable<ChestData>& ChestData::JsonFields() {
    static const FieldTable<ChestData> t{{"id", &ChestData::id},
                                         {"name", &ChestData::name},
                                         {"rarity", &ChestData::rarity},
                                         {"storePrice", &ChestData::storePrice},
                                         {"rewards", &ChestData::rewards}};
    return t;
}

const FieldTable<ChestItem>& ChestItem::JsonFields() {
    static const FieldTable<ChestItem> t{
        Reward::JsonFields(), {{"weight", &ChestItem::weight}, {"ReverseWeight", &ChestItem::ReverseWeight}}};
    return t;
}

const ChestData* ChestsData::GetChestById(int id) const {
    auto it = chestsById.find(id);
    return it == chestsById.end() ? nullptr : &chests[it->second];
}

void ChestsData::AfterRead(ReadContext& ctx) { BuildIndex(ctx.Resource()); }

// The first repeated id stops the build with the position of the later chest in the error.
void ChestsData::BuildIndex(const std::string& resource) {
    chestsById.clear();
    for (size_t i = 0; i < chests.size(); ++i)
        if (!chestsById.emplace(chests[i].id, i).second)
            throw ConfigError(resource, "chests[" + std::to_string(i) + "].id",
                              "the chest id " + std::to_string(chests[i].id) + " is given twice");
}

const FieldTable<ChestsData>& ChestsData::JsonFields() {
    static const FieldTable<ChestsData> t{{"chests", &ChestsData::chests}};
    return t;
}

}  // namespace zaridid
