/*
 * Grants store receipts, using the ids kept in the player's configuration to recognise one already
 * handled. The rewards and the receipt id are changed in memory together, then written by one
 * save, and a new receipt is acknowledged to the store only after that save succeeds.
 */
#include "game/rules/offers/PurchaseLedger.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "game/model/PlayerData.h"
#include "game/rules/offers/ProductGrant.h"
#include "game/rules/offers/StoreReceipts.h"

namespace zaridid {

namespace {
bool Holds(const PlayerConfig& config, const std::string& id) {
    const auto& ids = config.GrantedReceipts;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The rewards' own saves (hard money saves at once) would put half a purchase on disk.
class SavesHeld {
public:
    // The context's save hook is emptied for the lifetime of this object and put back by the
    // destructor, so the early return in Grant restores it too.
    explicit SavesHeld(GameContext& context) : context_(context), held_(std::exchange(context.saveNow, nullptr)) {}
    ~SavesHeld() { context_.saveNow = std::move(held_); }
    SavesHeld(const SavesHeld&) = delete;
    SavesHeld& operator=(const SavesHeld&) = delete;

private:
    GameContext& context_;
    std::function<void()> held_;
};
}  // namespace

PurchaseLedger::Result PurchaseLedger::Grant(const Receipt& receipt, StoreReceipts& receipts) {
    PlayerConfig& config = player.PlayerConfig;
    if (Holds(config, receipt.id)) {
        receipts.Acknowledge(receipt.id);
        return Result::AlreadyGranted;
    }
    {
        SavesHeld held(player.Context());
        // A failed grant records no id and acknowledges nothing, so the receipt can be tried
        // again, for example once there is a current planet.
        if (!ProductGrant::Apply(player, catalogue, receipt.productId, offers)) {
            engine::Log::Error("[Store] receipt {} is for {}, which cannot be granted", receipt.id, receipt.productId);
            return Result::Unknown;
        }
        config.GrantedReceipts.push_back(receipt.id);
        const size_t kept = PlayerConfig::kGrantedReceiptsKept;
        // New ids go to the back, so the oldest are dropped: with a limit of 3, a fourth id pushes
        // out the first. The size test keeps end() - kept from reaching before the beginning.
        if (config.GrantedReceipts.size() > kept)
            config.GrantedReceipts.erase(config.GrantedReceipts.begin(), config.GrantedReceipts.end() - kept);
    }
    player.CallOnChanged();
    if (!save || !save()) return Result::GrantedUnsaved;
    receipts.Acknowledge(receipt.id);
    return Result::Granted;
}

void PurchaseLedger::GrantPending(StoreReceipts& receipts) {
    // Results are not looked at, so a receipt that cannot be granted does not hold up those after
    // it.
    for (const Receipt& receipt : receipts.Pending()) Grant(receipt, receipts);
}

}  // namespace zaridid
