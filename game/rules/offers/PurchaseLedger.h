// PurchaseLedger.h — every confirmed real-money purchase granted exactly once, across kills.
//
//   PurchaseLedger ledger{player, data.AppStore, [&] { return saver.SaveLocal(); }, &offersConfig};
//   ledger.Grant(receipt, receipts);     // a purchase the store has just confirmed
//   ledger.GrantPending(receipts);       // at start, once the save has loaded
//
// Grant records the receipt id in the player's GrantedReceipts and hands out the product
// (ProductGrant::Apply) with the saves the rewards would make held back, then raises the
// change and writes one save that holds both; only when that save is on disk is the receipt
// acknowledged in the store's file. A receipt the save already holds is only acknowledged.
// So whatever moment the game dies at, the store's file and the save together say what was
// granted: a pending receipt missing from the save is granted at the next start, one in it
// is not. The id list keeps the last PlayerConfig::kGrantedReceiptsKept ids; a receipt stays
// pending only until the next good save, so no more than that are ever unacknowledged.
#pragma once

#include <functional>

#include "game/rules/offers/PurchaseService.h"

namespace zaridid {

class IOffersConfig;
class PlayerData;
class StoreReceipts;
struct AppStoreData;

struct PurchaseLedger {
    PlayerData& player;
    const AppStoreData& catalogue;
    // Writes the save now; true only when it is on disk.
    std::function<bool()> save;
    // The timed offers: a product that is an offer gives its contents in the same save.
    const IOffersConfig* offers = nullptr;

    enum class Result {
        Granted,         // given now, saved and acknowledged
        GrantedUnsaved,  // given now; the save failed, so the receipt stays pending
        AlreadyGranted,  // the save held it: acknowledged only
        Unknown,         // a product nobody can give (left pending for a later version)
    };
    Result Grant(const Receipt& receipt, StoreReceipts& receipts);
    // Grants every receipt the store still holds, oldest first.
    void GrantPending(StoreReceipts& receipts);
};

}  // namespace zaridid
