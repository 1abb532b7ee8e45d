// PurchaseService.h — the store that takes the player's money for a product, by product id.
//
//   store.Buy("interstitialoffer", OnlyOnce([&, granted = store.GrantsOnReceipt()](bool bought) {
//       if (bought && !granted) ProductGrant::GrantCatalogueProduct(player, data.AppStore, "interstitialoffer");
//   }));
//
// The store answers every Buy exactly once: true when the player paid, false when the
// purchase was cancelled, failed, refused (one purchase at a time) or waits for approval
// (granted later, when it confirms, with nobody waiting). The answer may come
// later, from a window the player taps, never from a thread. What a product gives is not the
// store's business: a store without receipts leaves the grant to the caller (ProductGrant) on
// a true answer. A store that keeps receipts (GrantsOnReceipt) has each confirmed purchase
// granted exactly once through the PurchaseLedger before it answers true, so the caller only
// shows it. On desktop and in tests the store is the test-purchase dialog
// (game/ui/store/UITestPurchase) over the StandInStore, which charges nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace zaridid {

class PurchaseService {
public:
    using Done = std::function<void(bool bought)>;
    virtual ~PurchaseService() = default;
    virtual void Buy(const std::string& productId, Done done) = 0;
    // True when a true answer means the product has been granted already (see above).
    virtual bool GrantsOnReceipt() const { return false; }
};

// A confirmed purchase as the store keeps it until the game acknowledges it: an id unique
// over every purchase of the device, and the product.
struct Receipt {
    std::string id;
    std::string productId;
    bool operator==(const Receipt&) const = default;
};

// How the player (or the developer's settings) ends a purchase. A pending one (a payment
// waiting for approval) answers false now and confirms later, when nobody may be waiting.
enum class PurchaseOutcome { Confirm, Cancel, Fail, Pending };

// `done` for the first answer only: a store that answers twice cannot grant twice.
inline PurchaseService::Done OnlyOnce(PurchaseService::Done done) {
    return [done = std::move(done), answered = std::make_shared<bool>(false)](bool bought) {
        if (std::exchange(*answered, true)) return;
        if (done) done(bought);
    };
}

}  // namespace zaridid
