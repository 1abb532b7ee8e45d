// GoToStore.h — the one way every window sends the player to the store at a group of it.
//
//   GoToStore::Open(UIStoreGroups::Chests);     // "Find more" of a card, the manufacture details
//
// Open hides the card details, manufacture details and reward details windows when they
// are open, then opens the store (UICore::store) at the group. While no store is bound it
// only hides those windows, so a button that leads to the store never leaves a window
// stuck open.
#pragma once

namespace zaridid {

// The groups of the store's list, by their id.
enum class UIStoreGroups { Offers = 1, Cards = 2, Chests = 3, HardMoney = 4, TimeRewind = 5, Experience = 6 };

namespace GoToStore {

void Open(UIStoreGroups group);

}  // namespace GoToStore

}  // namespace zaridid
