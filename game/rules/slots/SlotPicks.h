// SlotPicks.h — which symbols a spin of the slot machine lands, teases and pays.
//
//   const SlotSetWeightedItem* main = GetMainRandom(slots, spinNumber, rng);
//   SpinPlan plan = PlanSpin(slots, spinNumber, rng);     // what each of the three reels lands
//
// The picks: the first set of `slots.sets`, in order, whose spinsMin ≤ n ≤ spinsMax (the last
// set when none is), then a weighted choice over its mainRandom, nocomboRandom or
// teaseringRandom; GetNoComboRandomExcept chooses over a copy of nocomboRandom without the
// symbol given (nothing when that empties it). Nothing without sets.
//
// A spin, over kReels reels (the machine's own rule):
// - main = GetMainRandom(n). With HasCombo every reel lands main's symbol: the combo, paid
//   by comboRewards (a combo of Spin symbols pays kSpinsForSpinCombo spins instead).
// - Otherwise reel 0 lands main's symbol, reel 1 GetNoComboRandom(n) and the last reel
//   GetNoComboRandomExcept(n, main's symbol), so three alike never come without a combo;
//   reel 0's symbol is paid by noComboRewards when listed there. With Teasering the last
//   reel shows main's symbol just below the pay line: nearly a combo.
// - Every other teasing symbol is GetTeaseringItem(n). A pick that gives nothing falls
//   back to the first symbol, MoneySoft1.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Random.h"
#include "game/config/SlotsData.h"

namespace zaridid {

const SlotSet* SetForSpin(const SlotsData& slots, int spinNumber);
const SlotSetWeightedItem* GetMainRandom(SlotsData& slots, int spinNumber, engine::Random& rng);
const SlotSetWeightedItem* GetNoComboRandom(SlotsData& slots, int spinNumber, engine::Random& rng);
const SlotSetWeightedItem* GetTeaseringItem(SlotsData& slots, int spinNumber, engine::Random& rng);
std::optional<SlotSetWeightedItem> GetNoComboRandomExcept(const SlotsData& slots, int spinNumber, SlotItem except,
                                                          engine::Random& rng);

struct SpinPlan {
    static constexpr int kReels = 3;
    static constexpr int kSpinsForSpinCombo = 3;

    std::array<SlotItem, kReels> landing{};
    std::array<SlotItem, kReels> teasing{};
    bool combo = false;
    // The prize of the spin, or nothing; spins won (a combo of Spin symbols) are apart.
    const SlotItemReward* prize = nullptr;
    int spinsWon = 0;
};

SpinPlan PlanSpin(SlotsData& slots, int spinNumber, engine::Random& rng);

}  // namespace zaridid
