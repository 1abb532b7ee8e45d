/*
 * Plans a spin from the slot set that covers its number. PlanSpin draws the main symbol first,
 * because it decides between a combo and mixed reels, then settles the landing symbols and the
 * prize, and draws the teasing symbols last. The picks share one random source, so adding or
 * reordering draws changes what a given seed produces.
 */
#include "game/rules/slots/SlotPicks.h"

#include <algorithm>

#include "game/rules/cards/WeightedRandomization.h"

namespace zaridid {

namespace {
// The cast takes off only the const that SetForSpin adds: slots arrives here as non-const, and the
// three pickers below can share one search.
SlotSet* MutableSet(SlotsData& slots, int spinNumber) { return const_cast<SlotSet*>(SetForSpin(slots, spinNumber)); }

SlotItem ItemOr(const SlotSetWeightedItem* item) { return item ? item->itemType : SlotItem::MoneySoft1; }
}  // namespace

const SlotSet* SetForSpin(const SlotsData& slots, int spinNumber) {
    if (slots.sets.empty()) return nullptr;
    // With the ranges 1 to 10 and 10 to 20, spin 10 takes the first set, while 0 and 21 match
    // neither and get the last.
    for (const SlotSet& set : slots.sets)
        if (set.conditions.spinsMin <= spinNumber && spinNumber <= set.conditions.spinsMax) return &set;
    return &slots.sets.back();
}

const SlotSetWeightedItem* GetMainRandom(SlotsData& slots, int spinNumber, engine::Random& rng) {
    SlotSet* set = MutableSet(slots, spinNumber);
    return set ? WeightedRandomization::Choose(set->mainRandom, rng) : nullptr;
}

const SlotSetWeightedItem* GetNoComboRandom(SlotsData& slots, int spinNumber, engine::Random& rng) {
    SlotSet* set = MutableSet(slots, spinNumber);
    return set ? WeightedRandomization::Choose(set->nocomboRandom, rng) : nullptr;
}

const SlotSetWeightedItem* GetTeaseringItem(SlotsData& slots, int spinNumber, engine::Random& rng) {
    SlotSet* set = MutableSet(slots, spinNumber);
    return set ? WeightedRandomization::Choose(set->teaseringRandom, rng) : nullptr;
}

std::optional<SlotSetWeightedItem> GetNoComboRandomExcept(const SlotsData& slots, int spinNumber, SlotItem except,
                                                          engine::Random& rng) {
    const SlotSet* set = SetForSpin(slots, spinNumber);
    if (!set) return std::nullopt;
    std::vector<SlotSetWeightedItem> rest = set->nocomboRandom;
    std::erase_if(rest, [except](const SlotSetWeightedItem& item) { return item.itemType == except; });
    const SlotSetWeightedItem* chosen = WeightedRandomization::Choose(rest, rng);
    if (!chosen) return std::nullopt;
    // The choice was made from the local list, which ends with this call, so the item is returned
    // by value and not as a pointer.
    return *chosen;
}

SpinPlan PlanSpin(SlotsData& slots, int spinNumber, engine::Random& rng) {
    SpinPlan plan;
    const SlotSetWeightedItem* main = GetMainRandom(slots, spinNumber, rng);
    const SlotItem symbol = ItemOr(main);
    constexpr int last = SpinPlan::kReels - 1;
    plan.combo = main && main->HasCombo();
    if (plan.combo) {
        plan.landing.fill(symbol);
        // A combo of Spin leaves prize null, so a null prize alone does not mean that nothing was
        // won.
        if (symbol == SlotItem::Spin) plan.spinsWon = SpinPlan::kSpinsForSpinCombo;
        else plan.prize = slots.GetComboRewardForItem(symbol);
    } else {
        plan.landing[0] = symbol;
        // With three reels this runs once, for reel 1. Its draw may repeat the main symbol, which
        // is why the last reel draws from a list without it.
        for (int reel = 1; reel < last; ++reel) plan.landing[reel] = ItemOr(GetNoComboRandom(slots, spinNumber, rng));
        std::optional<SlotSetWeightedItem> other = GetNoComboRandomExcept(slots, spinNumber, symbol, rng);
        plan.landing[last] = other ? other->itemType : ItemOr(nullptr);
        plan.prize = slots.GetNoComboRewardForItem(symbol);
    }
    for (int reel = 0; reel < SpinPlan::kReels; ++reel)
        plan.teasing[reel] = ItemOr(GetTeaseringItem(slots, spinNumber, rng));
    // Must follow the loop, which would overwrite it. The last reel's ordinary teasing draw has
    // been made by then and is discarded, so Teasering does not change the number of draws.
    if (!plan.combo && main && main->Teasering()) plan.teasing[last] = symbol;
    return plan;
}

}  // namespace zaridid
