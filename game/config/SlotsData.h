// SlotsData.h — the symbol sets and prizes of the slot machine.
//
//   SlotsData& slots = Core::GameData()->Slots;      // no resource fills it: stays empty
//   slots.Init();                                    // throws ConfigError on a repeated symbol
//   const SlotItemReward* prize = slots.GetComboRewardForItem(SlotItem::MoneyHard);
//
// Only the records and their lookups live here; the weighted picks of a spin belong to the
// slot machine.
#pragma once

#include <map>
#include <vector>

#include "game/config/IWeighted.h"
#include "game/config/Reward.h"
#include "game/config/GameTypes.h"
#include "game/config/JsonFwd.h"

namespace zaridid {

// The inclusive range of spin numbers a set applies to.
struct SlotSetConditions {
    int spinsMin = 0;
    int spinsMax = 0;

    static const FieldTable<SlotSetConditions>& JsonFields();
};

class SlotSetWeightedItem : public IWeighted {
public:
    int teasering = 0;  // 1 means true
    int hasCombo = 0;   // 1 means true
    SlotItem itemType{};
    int weight = 0;
    int ReverseWeight = 0;

    bool Teasering() const { return teasering == 1; }
    bool HasCombo() const { return hasCombo == 1; }
    int GetWeight() const override { return weight; }
    int GetReverseWeight() const override { return ReverseWeight; }
    void SetReverseWeight(int value) override { ReverseWeight = value; }

    static const FieldTable<SlotSetWeightedItem>& JsonFields();
};

struct SlotSet {
    SlotSetConditions conditions;
    std::vector<SlotSetWeightedItem> mainRandom;
    std::vector<SlotSetWeightedItem> nocomboRandom;
    std::vector<SlotSetWeightedItem> teaseringRandom;

    static const FieldTable<SlotSet>& JsonFields();
};

struct SlotItemReward {
    SlotItem itemType{};
    zaridid::Reward reward;

    static const FieldTable<SlotItemReward>& JsonFields();
};

class SlotsData {
public:
    int availableFromCollectionSize = 0;
    int spinsMaxCount = 0;
    int restorePeriodInSeconds = 0;
    int restoreSpinsNumberByTime = 0;
    int restoreSpinsNumberByAds = 0;
    int purchaseSpinsNumber = 0;
    zaridid::Price purchaseSpinsPrice;
    std::vector<SlotSet> sets;
    std::vector<SlotItemReward> comboRewards;
    std::vector<SlotItemReward> noComboRewards;

    // Builds the two symbol-to-prize lookups; a symbol listed twice in one list is a ConfigError.
    void Init();
    // Nothing when the symbol has no prize (or Init has not run).
    const SlotItemReward* GetComboRewardForItem(SlotItem item) const;
    const SlotItemReward* GetNoComboRewardForItem(SlotItem item) const;

    static const FieldTable<SlotsData>& JsonFields();

private:
    std::map<SlotItem, size_t> comboByItem_;
    std::map<SlotItem, size_t> noComboByItem_;
};

}  // namespace zaridid
