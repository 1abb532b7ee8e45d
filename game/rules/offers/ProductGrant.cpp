/*
 * Changes the player data for a bought product, in two layers. ApplyCatalogueProduct and
 * GrantOfferContents only alter the player, while GrantDoubleIncome and GrantCatalogueProduct
 * follow the change with Commit, which announces and saves it. Apply stops before that step, so
 * its caller has to do both.
 */
#include "game/rules/offers/ProductGrant.h"

#include "game/config/AppStoreData.h"
#include "game/config/OffersConfig.h"
#include "game/model/PlayerData.h"
#include "game/rules/cards/InventoryRules.h"
#include "game/rules/cards/RewardGrant.h"

namespace zaridid::ProductGrant {

namespace {
void Commit(PlayerData& player) {
    player.CallOnChanged();
    player.SaveNow();
}
}  // namespace

void GrantDoubleIncome(PlayerData& player) {
    player.PlayerConfig.DoubleIncome = 1;
    Commit(player);
}

void GrantOfferContents(PlayerData& player, const OfferInfo& offer) {
    for (const RewardInfo& row : offer.Rewards) {
        const Reward reward = row.ToReward();
        switch (reward.GetRewardType()) {
            // These kinds are kept as inventory items to be used later, so nothing is opened or
            // rewound at this point.
            case RewardType::Chest:
            case RewardType::RewindTimeBronse:
            case RewardType::RewindTimeSilver:
            case RewardType::RewindTimeGold: AddItem(player.PlayerInventory, reward); break;
            case RewardType::MoneyExperience: player.AddMoney(MoneyType::Experience, reward.Count(), false); break;
            default: break;
        }
    }
}

namespace {
bool ApplyCatalogueProduct(PlayerData& player, const AppStoreData& store, const std::string& productId,
                           const IOffersConfig* offers) {
    const AppStoreProduct* product = store.GetAppStoreProductById(productId);
    // Both checks come before the first change, so a false result means the player is untouched
    // and the purchase can be tried again.
    if (!product || !player.PlanetsSave.CurrentPlanet()) return false;
    for (const Reward& reward : product->rewards) GrantReward(player, reward);
    player.NoAds = 1;
    // Without an offers configuration, or with no offer of this id, the catalogue rewards are the
    // whole grant. The search stops at the first match, so a uid listed twice gives its contents
    // once.
    if (offers)
        for (const OfferInfo& offer : offers->Offers())
            if (offer.uid == productId) {
                GrantOfferContents(player, offer);
                break;
            }
    return true;
}
}  // namespace

bool GrantCatalogueProduct(PlayerData& player, const AppStoreData& store, const std::string& productId,
                           const IOffersConfig* offers) {
    if (!ApplyCatalogueProduct(player, store, productId, offers)) return false;
    Commit(player);
    return true;
}

bool Apply(PlayerData& player, const AppStoreData& store, const std::string& productId, const IOffersConfig* offers) {
    // Tested before the catalogue is consulted, so this product needs neither a catalogue entry
    // nor a current planet. Setting the flag again changes nothing.
    if (productId == kDoubleIncome) {
        player.PlayerConfig.DoubleIncome = 1;
        return true;
    }
    return ApplyCatalogueProduct(player, store, productId, offers);
}

}  // namespace zaridid::ProductGrant
