// CardStoreItemSave.h — one slot of the card store as the planet saves it.
//
//   CardStoreItemSave item(3);  item.cardId = 12;  item.count = 5;
//
// Only the saved state lives here; drawing the slot's card and buying it belong to the card
// store.
#pragma once

namespace zaridid {

struct CardStoreItemSave {
    CardStoreItemSave() = default;
    explicit CardStoreItemSave(int itemId) : id(itemId) {}

    int id = 0;
    int cardId = 0;
    int count = 0;
    bool isBought = false;
};

}  // namespace zaridid
