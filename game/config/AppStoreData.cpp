/*
 * Binds the JSON keys of the store records to their members and finds products by id. A JSON load
 * uses the field tables to fill an AppStoreData, and the two lookups then run one shared linear
 * search over the vectors that the load filled.
 */
#include "game/config/AppStoreData.h"

#include "game/config/JsonRead.h"

namespace zaridid {

namespace {
// The result points into `list` itself, so it is valid only while that vector is neither changed
// nor destroyed. An empty list gives null. With the ids a, b, b, a search for b returns the second
// element and never reaches the third.
template <class T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
    for (const T& item : list)
        if (item.id == id) return &item;
    return nullptr;
}
}  // namespace

const FieldTable<AppStoreProduct>& AppStoreProduct::JsonFields() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program ends.
    static const FieldTable<AppStoreProduct> t{{"id", &AppStoreProduct::id}, {"rewards", &AppStoreProduct::rewards}};
    return t;
}

const FieldTable<InGameProduct>& InGameProduct::JsonFields() {
    static const FieldTable<InGameProduct> t{
        {"id", &InGameProduct::id}, {"price", &InGameProduct::price}, {"rewards", &InGameProduct::rewards}};
    return t;
}

const FieldTable<BoosterData>& BoosterData::JsonFields() {
    static const FieldTable<BoosterData> t{{"price", &BoosterData::price},
                                           {"durationSeconds", &BoosterData::durationSeconds}};
    return t;
}

const FieldTable<VipData>& VipData::JsonFields() {
    static const FieldTable<VipData> t{{"hardMoneyBonus", &VipData::hardMoneyBonus},
                                       {"softMoneyIncomeBonus", &VipData::softMoneyIncomeBonus},
                                       {"hardMoneyDailyBonus", &VipData::hardMoneyDailyBonus}};
    return t;
}

const AppStoreProduct* AppStoreData::GetAppStoreProductById(const std::string& id) const {
    return FindById(inAppProducts, id);
}

const InGameProduct* AppStoreData::GetInGameProductById(const std::string& id) const {
    return FindById(inGameProducts, id);
}

const FieldTable<AppStoreData>& AppStoreData::JsonFields() {
    static const FieldTable<AppStoreData> t{{"inAppProducts", &AppStoreData::inAppProducts},
                                            {"inGameProducts", &AppStoreData::inGameProducts},
                                            {"hardAdsBonusReward", &AppStoreData::hardAdsBonusReward},
                                            {"boosters", &AppStoreData::boosters},
                                            {"vip", &AppStoreData::vip}};
    return t;
}

}  // namespace zaridid
