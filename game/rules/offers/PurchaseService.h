// PurchaseService.h — the store that takes the player's money for a product, by product id.
//
//   store.Buy("interstitialoffer", OnlyOnce([&player, &data](bool bought) {
//       if (bought) ProductGrant::GrantCatalogueProduct(player, data.AppStore, "interstitialoffer");
//   }));
//
// The store answers every Buy exactly once: true when the player paid, false when the
// purchase was cancelled, failed or refused (one purchase at a time). The answer may come
// later, from a window the player taps, never from a thread. What a product gives is not the
// store's business: the caller grants it (ProductGrant) on a true answer. On desktop and in
// tests the store is the test-purchase dialog (game/ui/store/UITestPurchase), which charges
// nothing.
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
};

// `done` for the first answer only: a store that answers twice cannot grant twice.
inline PurchaseService::Done OnlyOnce(PurchaseService::Done done) {
    return [done = std::move(done), answered = std::make_shared<bool>(false)](bool bought) {
        if (std::exchange(*answered, true)) return;
        if (done) done(bought);
    };
}

}  // namespace zaridid
