// InstertialRewards.h — "Data/InstertialRewards": weighted reward lists around interstitial
// advertisements. The file must be readable; no rule consults the lists.
//
//   for (const InstertialReward& r : Core::GameData()->InstertialRewards.rewardsForChoose)
//       r.GetWeight();
#pragma once

#include <vector>

#include "game/config/IWeighted.h"
#include "game/config/Reward.h"

namespace zaridid {

// A concrete reward with a weight for the weighted choice.
class InstertialReward : public Reward, public IWeighted {
public:
    int weight = 0;

    int GetWeight() const override { return weight; }
    int GetReverseWeight() const override { return ReverseWeight; }
    void SetReverseWeight(int value) override { ReverseWeight = value; }
    int ReverseWeight = 0;

    static const FieldTable<InstertialReward>& JsonFields();
};

struct InstertialRewards {
    std::vector<InstertialReward> rewardsX2Unactive;
    std::vector<InstertialReward> rewardsX2Active;
    std::vector<InstertialReward> rewardsForChoose;

    static const FieldTable<InstertialRewards>& JsonFields();
};

}  // namespace zaridid
