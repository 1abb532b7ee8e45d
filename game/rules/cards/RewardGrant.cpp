/*
 * Turns a reward list into changes on the player. GrantRewards expands the whole list first and
 * then passes each result to GrantReward, which sends it to the inventory or the current planet by
 * type. ExpandChestEntries is a separate step for the caller, as GrantRewards does not run it.
 */
#include "game/rules/cards/RewardGrant.h"

#include "game/config/ChestsData.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/cards/RewardModel.h"

namespace zaridid {

RewardList ExpandChestEntries(const RewardList& rewards, const ChestsData& chests) {
    RewardList out;
    for (const auto& item : rewards) {
        if (!item) continue;
        const ChestData* chest = item->GetRewardType() == RewardType::Chest ? chests.GetChestById(item->GetId()) : nullptr;
        if (!chest) {
            out.push_back(item);
            continue;
        }
        for (const auto& inner : chest->rewards) out.push_back(inner);
    }
    return out;
}

int FirstChestId(const RewardList& rewards) {
    for (const auto& item : rewards)
        if (item && item->GetRewardType() == RewardType::Chest) return item->GetId();
    return 0;
}

void GrantReward(PlayerData& player, const Reward& reward) {
    PlanetSave* planet = player.PlanetsSave.CurrentPlanet();
    if (!planet) return;
    switch (reward.GetRewardType()) {
        case RewardType::Chest:
        case RewardType::RewindTimeBronse:
        case RewardType::RewindTimeSilver:
        case RewardType::RewindTimeGold:
            // AddItem does not check the count, so without this test a count of 0 would leave an
            // empty entry and a negative one would lower a stack.
            if (reward.Count().Sign() > 0) AddItem(player.PlayerInventory, reward);
            break;
        default:
            planet->GiveReward(reward, false);
            break;
    }
}

std::vector<Reward> GrantRewards(PlayerData& player, const RewardList& rewards) {
    // Checked before expanding, so no random draws are used up when nothing can be granted.
    if (!player.PlanetsSave.CurrentPlanet()) return {};
    std::vector<Reward> granted = ExpandRewards(rewards, player);
    for (const Reward& reward : granted) GrantReward(player, reward);
    return granted;
}

}  // namespace zaridid
