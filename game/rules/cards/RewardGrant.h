// RewardGrant.h — handing a reward list to the player: everything is granted before any of
// it is shown, so a window closed early loses nothing.
//
//   RewardList shown = ExpandChestEntries(mission.rewards, data.Chests);   // what the details window lists
//   std::vector<Reward> got = GrantRewards(player, shown);                 // then the popup walks `got`
//
// GrantRewards expands the list (ExpandRewards: concrete rewards in order, then the cards
// drawn from the player's random source) and grants each concrete reward to the current
// planet (PlanetSave::GiveReward). The kinds a planet does not hold — chests and time-rewind
// items — go to the inventory, to be opened or used later; an exchange reward grants
// nothing.
#pragma once

#include <vector>

#include "game/config/Reward.h"

namespace zaridid {

struct ChestsData;
class PlayerData;

// Every entry of kind Chest replaced by the rewards of the chest it names (one level, not
// recursively); an unknown chest id keeps its entry. Other entries are shared, not copied.
RewardList ExpandChestEntries(const RewardList& rewards, const ChestsData& chests);
// The first chest a Chest entry of the list names; 0 when none does.
int FirstChestId(const RewardList& rewards);

// Expands and grants the list; the concrete rewards granted, in the order granted. Nothing
// (and nothing granted) without a current planet.
std::vector<Reward> GrantRewards(PlayerData& player, const RewardList& rewards);
// Grants one concrete reward as GrantRewards does.
void GrantReward(PlayerData& player, const Reward& reward);

}  // namespace zaridid
