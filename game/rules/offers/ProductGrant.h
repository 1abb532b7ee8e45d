// ProductGrant.h — what a bought product gives the player, on disk before the game goes on.
//
//   store.Buy(ProductGrant::kDoubleIncome, OnlyOnce([&player](bool bought) {
//       if (bought) ProductGrant::GrantDoubleIncome(player);
//   }));
//   ProductGrant::GrantCatalogueProduct(player, data.AppStore, ProductGrant::kNoAdsOffer);
//
// A catalogue product hands each of its rewards to the current planet (chests and time
// warps to the inventory, as every reward list is granted) and makes the player
// advertisement-free. The double income is a flag of its own: the ads booster is in force for
// good; the product's catalogue rewards are not part of it. Either grant counts as a change
// of the player (Version + 1, OnChanged) and writes the save at once, as every change bought
// with real money does. Call each once per purchase (the store's answer through OnlyOnce).
// A purchase with a receipt is granted by the PurchaseLedger instead, through Apply, which
// changes the player only and leaves the one save to the ledger.
#pragma once

#include <string>

namespace zaridid {

class PlayerData;
struct AppStoreData;

namespace ProductGrant {

inline constexpr const char* kDoubleIncome = "velmorash.doubleincome";
// The advertisement-free offer of the first-interstitial popup.
inline constexpr const char* kNoAdsOffer = "interstitialoffer";

// PlayerConfig.DoubleIncome = 1.
void GrantDoubleIncome(PlayerData& player);
// The product's rewards, then NoAds = 1; false, with nothing granted, for an id the
// catalogue does not have or without a current planet.
bool GrantCatalogueProduct(PlayerData& player, const AppStoreData& store, const std::string& productId);
// What GrantDoubleIncome or GrantCatalogueProduct give for `productId` (the double income
// by its id, any other by the catalogue), without the change's event or save; false, with
// nothing granted, where GrantCatalogueProduct would be false.
bool Apply(PlayerData& player, const AppStoreData& store, const std::string& productId);

}  // namespace ProductGrant

}  // namespace zaridid
