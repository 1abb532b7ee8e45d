#include "game/startup/Purchases.h"

#include <optional>

#include "engine/platform/DataFolder.h"
#include "game/config/GameData.h"
#include "game/config/OffersConfig.h"
#include "game/model/PlayerData.h"
#include "game/save/UserDataManager.h"
#include "game/startup/Core.h"

namespace zaridid::Purchases {

namespace {
// A missing save manager counts as a failed save, so the ledger is not told that a purchase is on
// disk.
bool SaveNow() {
    Core::Context().SaveNow();
    zaridid::UserDataManager* saver = Core::UserDataManager();
    return saver && saver->LastSaveSucceeded();
}

std::optional<PurchaseLedger> Ledger() {
    PlayerData* player = Core::Player();
    const zaridid::GameData* data = Core::GameData();
    if (!player || !player->Initialized() || !data) return std::nullopt;
    return PurchaseLedger{*player, data->AppStore, SaveNow, Core::OffersConfig()};
}
}  // namespace

StandInStore MakeStore() {
    StandInStore store(engine::DataFolder::File(StandInStore::kReceiptsFile),
                       engine::DataFolder::File(StandInStore::kSettingsFile));
    store.deliver = Grant;
    return store;
}

PurchaseLedger::Result Grant(const Receipt& receipt, StoreReceipts& receipts) {
    std::optional<PurchaseLedger> ledger = Ledger();
    // Unknown here also covers the case where no ledger could be built.
    return ledger ? ledger->Grant(receipt, receipts) : PurchaseLedger::Result::Unknown;
}

void GrantPendingReceipts() {
    StoreReceipts receipts(engine::DataFolder::File(StandInStore::kReceiptsFile));
    if (std::optional<PurchaseLedger> ledger = Ledger()) ledger->GrantPending(receipts);
}

}  // namespace zaridid::Purchases
