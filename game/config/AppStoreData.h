// AppStoreData.h — "Data/AppStore": what each store product grants, the products bought with
// game money, and a few store settings that no rule reads.
//
//   const AppStoreProduct* p = Core::GameData()->GetAppStoreProductById("velmorash.doubleincome");
//   if (p) for (const Reward& r : p->rewards) ...;
//   const InGameProduct* g = Core::GameData()->AppStore.GetInGameProductById("gems_pack_1");
//
// Reward lists here are declared as Reward, so they hold plain concrete rewards (no
// reward-type rule). Lookups compare ids exactly and return the first match in file order.
#pragma once

#include <string>
#include <vector>

#include "game/config/Reward.h"
#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

// A catalogue product: granting it hands out `rewards`.
struct AppStoreProduct {
    std::string id;
    std::vector<Reward> rewards;

    static const FieldTable<AppStoreProduct>& JsonFields();
};

struct InGameProduct {
    std::string id;
    zaridid::Price price;
    std::vector<Reward> rewards;

    static const FieldTable<InGameProduct>& JsonFields();
};

struct BoosterData {
    zaridid::Price price;
    int durationSeconds = 0;

    static const FieldTable<BoosterData>& JsonFields();
};

struct VipData {
    float hardMoneyBonus = 0;
    int softMoneyIncomeBonus = 0;
    int hardMoneyDailyBonus = 0;

    static const FieldTable<VipData>& JsonFields();
};

struct AppStoreData {
    std::vector<AppStoreProduct> inAppProducts;
    std::vector<InGameProduct> inGameProducts;
    // Carried by the file; no rule reads them.
    Reward hardAdsBonusReward;
    std::vector<BoosterData> boosters;
    VipData vip;

    // The first entry whose id equals `id` exactly; nothing when none does.
    const AppStoreProduct* GetAppStoreProductById(const std::string& id) const;
    const InGameProduct* GetInGameProductById(const std::string& id) const;

    static const FieldTable<AppStoreData>& JsonFields();
};

}  // namespace zaridid
