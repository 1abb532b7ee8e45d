// GoToStore.h — the one way every window sends the player to the store at a group of it.
//
//   GoToStore::Open(UIStoreGroups::Chests);        // "Find more" of a card, the manufacture details
//   GoToStore::ForProduct(ProductType::MoneyHard);  // a go-to-store button next to a price
//
// Open selects the Store tab and snaps its list to the group (a group that is not shown:
// the list's bottom). ForProduct sends gems and experience to their groups, coins to the
// upgrades page instead, anything else to the top of the store. Both then hide the card
// details, manufacture details and reward details windows when they are open; while no
// store is bound they only hide those windows, so a button that leads to the store never
// leaves a window stuck open.
#pragma once

#include "game/config/GameTypes.h"

namespace zaridid {

// The groups of the store's list, by their id.
enum class UIStoreGroups { Offers = 1, Cards = 2, Chests = 3, HardMoney = 4, TimeRewind = 5, Experience = 6 };

namespace GoToStore {

void Open(UIStoreGroups group);
void ForProduct(ProductType type);

}  // namespace GoToStore

}  // namespace zaridid
