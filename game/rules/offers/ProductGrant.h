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
//
// A timed offer is a catalogue product whose id is the offer's uid. Given the offers
// configuration, its grant also hands out the offer's own contents (GrantOfferContents) in
// the same change, so the receipt, the money and the contents reach the disk together: a
// purchase interrupted at any point is never half given, nor given twice.
#pragma once

#include <string>

namespace zaridid {

class IOffersConfig;
class PlayerData;
struct AppStoreData;
struct OfferInfo;

namespace ProductGrant {

inline constexpr const char* kDoubleIncome = "velmorash.doubleincome";
// The advertisement-free offer of the first-interstitial popup.
inline constexpr const char* kNoAdsOffer = "interstitialoffer";

// PlayerConfig.DoubleIncome = 1.
void GrantDoubleIncome(PlayerData& player);
// The product's rewards, then NoAds = 1, then the contents of the offer of that uid when
// `offers` has one; false, with nothing granted, for an id the catalogue does not have or
// without a current planet.
bool GrantCatalogueProduct(PlayerData& player, const AppStoreData& store, const std::string& productId,
                           const IOffersConfig* offers = nullptr);
// What GrantDoubleIncome or GrantCatalogueProduct give for `productId` (the double income
// by its id, any other by the catalogue), without the change's event or save; false, with
// nothing granted, where GrantCatalogueProduct would be false.
bool Apply(PlayerData& player, const AppStoreData& store, const std::string& productId,
           const IOffersConfig* offers = nullptr);
// An offer's own contents: chests and time warps to the inventory, experience added to the
// current planet at once (the display catches up with the flight). Other kinds are the
// catalogue product's business and give nothing here.
void GrantOfferContents(PlayerData& player, const OfferInfo& offer);

}  // namespace ProductGrant

}  // namespace zaridid
