#include "game/rules/offers/ProductGrant.h"

#include "game/config/AppStoreData.h"
#include "game/model/PlayerData.h"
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

namespace {
bool ApplyCatalogueProduct(PlayerData& player, const AppStoreData& store, const std::string& productId) {
    const AppStoreProduct* product = store.GetAppStoreProductById(productId);
    if (!product || !player.PlanetsSave.CurrentPlanet()) return false;
    for (const Reward& reward : product->rewards) GrantReward(player, reward);
    player.NoAds = 1;
    return true;
}
}  // namespace

bool GrantCatalogueProduct(PlayerData& player, const AppStoreData& store, const std::string& productId) {
    if (!ApplyCatalogueProduct(player, store, productId)) return false;
    Commit(player);
    return true;
}

bool Apply(PlayerData& player, const AppStoreData& store, const std::string& productId) {
    if (productId == kDoubleIncome) {
        player.PlayerConfig.DoubleIncome = 1;
        return true;
    }
    return ApplyCatalogueProduct(player, store, productId);
}

}  // namespace zaridid::ProductGrant
