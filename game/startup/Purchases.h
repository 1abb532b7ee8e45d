// Purchases.h — the run's real-money purchases over the registry: the stand-in store's
// files in the data folder, and the ledger over Core's player, configuration and save.
//
//   Purchases::GrantPendingReceipts();            // the start-up, once the save has loaded
//   StandInStore store = Purchases::MakeStore();  // the test-purchase dialog's store
//
// The ledger saves through the save manager and counts a purchase as on disk only when
// that save succeeded; without a player or configuration nothing is granted and the
// receipts stay pending for the next start.
#pragma once

#include "game/rules/offers/StandInStore.h"

namespace zaridid::Purchases {

// A store over the data folder's receipts and settings files, granting through the ledger.
StandInStore MakeStore();
// The ledger's grant of one receipt with Core's player, configuration and save.
PurchaseLedger::Result Grant(const Receipt& receipt, StoreReceipts& receipts);
// Every receipt the store still holds, granted or acknowledged.
void GrantPendingReceipts();

}  // namespace zaridid::Purchases
