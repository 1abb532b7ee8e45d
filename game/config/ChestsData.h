// ChestsData.h — "Data/Chests": every chest, its store price and its contents.
//
//   const ChestData* chest = Core::GameData()->Chests.GetChestById(5);   // nothing when unknown
//   if (chest->GotCardRewards()) shown = chest->CardsInChest();
//
// Read with the reward-type rule: a chest's rewards mix concrete rewards and card and
// experience templates. The opening procedure and the free-chest cool-down are the store's.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "game/config/IWeighted.h"
#include "game/config/Reward.h"
#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

struct ChestData {
    int id = 0;
    std::string name;
    zaridid::Rarity rarity{};
    InGamePrice storePrice;
    // Handed out whole on every opening.
    RewardList rewards;

    // At least one reward is of kind CardsRangeByRarity.
    bool GotCardRewards() const;
    // The sum of the ceiling of `value` over the card templates: the most cards the chest
    // hands out before the consolation card.
    int CardsInChest() const;

    static const FieldTable<ChestData>& JsonFields();
};

// A weighted chest entry. Part of the chest model, but not a known type of the chest
// reading, and nothing picks among chest items.
class ChestItem : public Reward, public IWeighted {
public:
    int weight = 0;
    int ReverseWeight = 0;

    int GetWeight() const override { return weight; }
    int GetReverseWeight() const override { return ReverseWeight; }
    void SetReverseWeight(int value) override { ReverseWeight = value; }

    static const FieldTable<ChestItem>& JsonFields();
};

struct ChestsData {
    std::vector<ChestData> chests;
    // Computed: chest id → index in `chests`. Two chests with one id are a ConfigError.
    std::unordered_map<int, size_t> chestsById;

    // Link pass: rebuilds the lookup.
    void Init() { BuildIndex(); }
    // Nothing when the id is not in the table; every id the data names must be (the data
    // validation test checks it), so a miss here is a configuration fault for the caller.
    const ChestData* GetChestById(int id) const;

    static const FieldTable<ChestsData>& JsonFields();
    void AfterRead(ReadContext& ctx);
    void BuildIndex(const std::string& resource = "Data/Chests");
};

}  // namespace zaridid
