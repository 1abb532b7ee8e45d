// InventoryRules.h — the consumables inventory's operations: chests and time-rewind items
// the player owns but has not used yet.
//
//   AddItem(player.PlayerInventory, Reward(4, RewardType::Chest, BigInt(1)));   // stacks by (type, id)
//   BigInt chests = GetItemCount(player.PlayerInventory, 4, RewardType::Chest);
//   UpdateItemCount(inv, 4, RewardType::Chest, BigInt(0));                     // 0 removes the entry
//   InventoryChanged().Add([](PlayerInventory& inv) { ... });
//
// The saved record (PlayerInventory) is a plain list; these are its rules. InventoryChanged
// is raised after every change, with the inventory that changed; one event serves every
// inventory since the game holds exactly one (the player data's).
#pragma once

#include "engine/core/Event.h"
#include "game/config/Reward.h"
#include "game/model/PlayerRecords.h"

namespace zaridid {

engine::Event<PlayerInventory&>& InventoryChanged();

// Experience is never stored (ignored, no event). Otherwise adds to the entry of the same
// type and id when the item stacks, else appends a new entry.
void AddItem(PlayerInventory& inventory, const IReward& consumable);
// Removes every entry of that id and type; raises the event even when none was there.
void RemoveItem(PlayerInventory& inventory, int uid, RewardType rewardType);
// Sets the first matching entry's count, removing it at 0 or below; nothing (no event)
// when there is no such entry.
void UpdateItemCount(PlayerInventory& inventory, int uid, RewardType rewardType, const BigInt& count);
// The first matching entry's count, or 0.
BigInt GetItemCount(const PlayerInventory& inventory, int uid, RewardType rewardType);
// Renumbers rewind-time entries of the old save format (Gold 2 → 3, then Silver 0 → 2).
void Migration(PlayerInventory& inventory);

}  // namespace zaridid
