/*
 * Binds the slot machine's records to JSON and answers which prize a symbol earns, with or without
 * a combo. The prize lists stay in file order, while Init builds one map per list from symbol to
 * list position. The two getters go only through those maps, so Init has to run after the lists
 * are filled and again after they change.
 */
#include "game/config/SlotsData.h"

#include "game/config/JsonRead.h"

namespace zaridid {

namespace {
void BuildLookup(const std::vector<SlotItemReward>& list, std::map<SlotItem, size_t>& out, const char* member) {
    // Emptying the map first lets Init run repeatedly; otherwise the second run would report each
    // symbol as a duplicate.
    out.clear();
    // emplace leaves an existing key alone and returns false in `second`, which is how a repeat is
    // detected. With the same symbol at positions 0 and 3 of comboRewards, the error names
    // comboRewards[3], the later entry.
    for (size_t i = 0; i < list.size(); ++i)
        if (!out.emplace(list[i].itemType, i).second)
            throw ConfigError("Slots", std::string(member) + "[" + std::to_string(i) + "]",
                              "the symbol " + std::to_string(int(list[i].itemType)) + " is given twice");
}

const SlotItemReward* Find(const std::vector<SlotItemReward>& list, const std::map<SlotItem, size_t>& index,
                           SlotItem item) {
    auto it = index.find(item);
    // The result points into the list itself, so it is valid only until that vector is reallocated
    // or its entries move.
    return it == index.end() ? nullptr : &list[it->second];
}
}  // namespace

const FieldTable<SlotSetConditions>& SlotSetConditions::JsonFields() {
    static const FieldTable<SlotSetConditions> t{{"spinsMin", &SlotSetConditions::spinsMin},
                                                 {"spinsMax", &SlotSetConditions::spinsMax}};
    return t;
}

const FieldTable<SlotSetWeightedItem>& SlotSetWeightedItem::JsonFields() {
    using W = SlotSetWeightedItem;
    static const FieldTable<W> t{{"teasering", &W::teasering}, {"hasCombo", &W::hasCombo},
                                 {"itemType", &W::itemType},   {"weight", &W::weight},
                                 {"ReverseWeight", &W::ReverseWeight}};
    return t;
}

const FieldTable<SlotSet>& SlotSet::JsonFields() {
    static const FieldTable<SlotSet> t{{"conditions", &SlotSet::conditions},
                                       {"mainRandom", &SlotSet::mainRandom},
                                       {"nocomboRandom", &SlotSet::nocomboRandom},
                                       {"teaseringRandom", &SlotSet::teaseringRandom}};
    return t;
}

const FieldTable<SlotItemReward>& SlotItemReward::JsonFields() {
    static const FieldTable<SlotItemReward> t{{"itemType", &SlotItemReward::itemType},
                                              {"reward", &SlotItemReward::reward}};
    return t;
}

void SlotsData::Init() {
    // A repeated symbol in comboRewards throws before the second lookup is touched, so
    // noComboByItem_ then keeps its earlier content.
    BuildLookup(comboRewards, comboByItem_, "comboRewards");
    BuildLookup(noComboRewards, noComboByItem_, "noComboRewards");
}

const SlotItemReward* SlotsData::GetComboRewardForItem(SlotItem item) const {
    // The list and the map must belong together: a position taken from one map means nothing in
    // the other list.
    return Find(comboRewards, comboByItem_, item);
}

const SlotItemReward* SlotsData::GetNoComboRewardForItem(SlotItem item) const {
    return Find(noComboRewards, noComboByItem_, item);
}

const FieldTable<SlotsData>& SlotsData::JsonFields() {
    using S = SlotsData;
    static const FieldTable<S> t{
        {"availableFromCollectionSize", &S::availableFromCollectionSize},
        {"spinsMaxCount", &S::spinsMaxCount},
        {"restorePeriodInSeconds", &S::restorePeriodInSeconds},
        {"restoreSpinsNumberByTime", &S::restoreSpinsNumberByTime},
        {"restoreSpinsNumberByAds", &S::restoreSpinsNumberByAds},
        {"purchaseSpinsNumber", &S::purchaseSpinsNumber},
        {"purchaseSpinsPrice", &S::purchaseSpinsPrice},
        {"sets", &S::sets},
        {"comboRewards", &S::comboRewards},
        {"noComboRewards", &S::noComboRewards},
    };
    return t;
}

}  // namespace zaridid
