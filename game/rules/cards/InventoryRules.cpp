/*
 * Keeps the list of consumables, where an entry is identified by its id and type together. Lookups
 * stop at the first match, so AddItem stacks where the item allows it and Migration folds
 * duplicates together. AddItem, RemoveItem and UpdateItemCount raise InventoryChanged once the
 * list is in its final state, so listeners can read it; Migration raises nothing.
 */
#include "game/rules/cards/InventoryRules.h"

#include <algorithm>

namespace zaridid {

namespace {

// The pointer leads into the vector's storage, so it must not be used after an append or an erase.
Reward* Find(PlayerInventory& inventory, int uid, RewardType type) {
    for (Reward& r : inventory._consumables)
        if (r.id == uid && r.GetRewardType() == type) return &r;
    return nullptr;
}

void Changed(PlayerInventory& inventory) { InventoryChanged().Raise(inventory); }

}  // namespace

engine::Event<PlayerInventory&>& InventoryChanged() {
    // A function-local static is built on the first call, so listeners can be added during
    // start-up whatever the initialisation order.
    static engine::Event<PlayerInventory&> event;
    return event;
}

void AddItem(PlayerInventory& inventory, const IReward& consumable) {
    if (consumable.GetRewardType() == RewardType::MoneyExperience) return;
    Reward* same = Find(inventory, consumable.GetId(), consumable.GetRewardType());
    // An item that cannot stack gets its own entry even when one with the same id and type exists;
    // GetItemCount then reports the first entry alone.
    if (same && consumable.CanStack())
        same->SetCount(same->Count() + consumable.Count());
    else
        inventory._consumables.emplace_back(consumable.GetId(), consumable.GetRewardType(), consumable.Count());
    Changed(inventory);
}

void RemoveItem(PlayerInventory& inventory, int uid, RewardType rewardType) {
    auto& list = inventory._consumables;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Reward& r) { return r.id == uid && r.GetRewardType() == rewardType; }),
               list.end());
    Changed(inventory);
}

void UpdateItemCount(PlayerInventory& inventory, int uid, RewardType rewardType, const BigInt& count) {
    Reward* entry = Find(inventory, uid, rewardType);
    if (!entry) return;
    if (count <= BigInt(0)) {
        // Subtracting data() turns the pointer into an index for the iterator. After the erase
        // `entry` no longer refers to this item.
        inventory._consumables.erase(inventory._consumables.begin() + (entry - inventory._consumables.data()));
    } else {
        entry->SetCount(count);
    }
    Changed(inventory);
}

BigInt GetItemCount(const PlayerInventory& inventory, int uid, RewardType rewardType) {
    for (const Reward& r : inventory._consumables)
        if (r.id == uid && r.GetRewardType() == rewardType) return r.Count();
    return BigInt(0);
}

void Migration(PlayerInventory& inventory) {
    // One rule per entry: a Gold 2 that became 3 is not looked at again as anything else.
    for (Reward& r : inventory._consumables) {
        if (r.id == 2 && r.GetRewardType() == RewardType::RewindTimeGold)
            r.id = 3;
        else if (r.id == 0 && r.GetRewardType() == RewardType::RewindTimeSilver)
            r.id = 2;
    }
    // A save that held an old and a new number of one rewind now lists it twice, and
    // lookups only ever see the first entry: the second one's count joins it.
    std::vector<Reward> merged;
    // Gold entries 2 with count 1 and 3 with count 4 both carry id 3 by now and become one entry
    // of 5, at the place of the first. Entries of other types that share id and type are joined
    // too, without asking CanStack.
    for (Reward& r : inventory._consumables) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const Reward& m) { return m.id == r.id && m.GetRewardType() == r.GetRewardType(); });
        if (same != merged.end()) same->SetCount(same->Count() + r.Count());
        else merged.push_back(std::move(r));
    }
    inventory._consumables = std::move(merged);
}

}  // namespace zaridid
