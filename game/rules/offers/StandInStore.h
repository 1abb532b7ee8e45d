// StandInStore.h — the store of this build: it charges nothing, keeps a receipt for every
// confirmed purchase (StoreReceipts) and has it granted through the PurchaseLedger.
//
//   StandInStore store(DataFolder::File(StandInStore::kReceiptsFile));
//   store.deliver = [&](const Receipt& r, StoreReceipts& file) { return ledger.Grant(r, file); };
//   store.Buy("zaridid.gems_tiny", OnlyOnce(done));            // answers with `outcome`
//   store.Complete("zaridid.gems_tiny", PurchaseOutcome::Cancel, done);   // as the dialog does
//   store.ApproveDeferred();                                   // the pending ones confirm
//
// Confirm writes the receipt, delivers it and answers true: the player has paid, and the
// product is granted already wherever the game could grant it (otherwise the receipt stays
// pending for the next start). A receipt that could not be written is a failed purchase,
// charged nothing. Cancel and
// Fail answer false. Pending answers false now and keeps the product until ApproveDeferred,
// which confirms it as above with nobody waiting; deferred purchases live in memory only.
// The developer's settings file (kSettingsFile in the data folder, {"outcome": "fail"} or
// "pending") turns every confirm into that outcome, so the dialog shows the player only Buy
// and Cancel.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/offers/PurchaseLedger.h"
#include "game/rules/offers/PurchaseService.h"
#include "game/rules/offers/StoreReceipts.h"

namespace zaridid {

class StandInStore : public PurchaseService {
public:
    static constexpr const char* kReceiptsFile = "store_receipts.json";
    static constexpr const char* kSettingsFile = "test_store.json";

    explicit StandInStore(std::string receiptsPath, std::string settingsPath = "");

    // Grants a confirmed receipt; unset, nothing is granted and the receipt stays pending.
    std::function<PurchaseLedger::Result(const Receipt&, StoreReceipts&)> deliver;
    // How Buy ends a purchase without asking anybody (headless runs, tests).
    PurchaseOutcome outcome = PurchaseOutcome::Confirm;

    void Buy(const std::string& productId, Done done) override { Complete(productId, outcome, std::move(done)); }
    bool GrantsOnReceipt() const override { return true; }

    void Complete(const std::string& productId, PurchaseOutcome chosen, Done done);
    void ApproveDeferred();

    StoreReceipts& Receipts() { return receipts_; }
    const std::vector<std::string>& Deferred() const { return deferred_; }

    // The outcome the settings file at `path` forces on a confirm; nothing when it is
    // missing, not a regular file, or names none of fail and pending.
    static std::optional<PurchaseOutcome> ReadDeveloperOutcome(const std::string& path);

private:
    // True once the receipt is on disk.
    bool Confirm(const std::string& productId);

    StoreReceipts receipts_;
    std::string settingsPath_;
    std::vector<std::string> deferred_;
};

}  // namespace zaridid
